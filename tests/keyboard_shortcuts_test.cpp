// The keys the user can see: the list of keyboard shortcuts (F1) in the
// user's language, the keys beside the month view's menu entries, and the
// mnemonics of the dialogs' captions in every language.
#include "language_helpers.h"

#include "holiday_list_dialog.h"
#include "ui/click_label.h"
#include "ui/keyboard_shortcuts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <map>
#include <set>
#include <string>

namespace daytab {

namespace {

constexpr CalendarDate kMarch2027 = CalendarDate::fromYmd(2027, 3, 15);

// The letter a caption's "&" marks, in lower case; none when it has none
// ("&&" is an ampersand).
QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

} // namespace

class KeysSeenTest : public InLanguage<WindowTest> {
protected:
    // The lines of the open list of keyboard shortcuts: its groups' titles,
    // and for each line its key and what it does.
    struct Seen {
        QStringList groups;
        std::vector<std::pair<QString, QString>> lines;
        bool keysRightOfWhat = false;   // the key column drawn to the right
    };
    static Seen ReadList(QDialog& dialog)
    {
        Seen seen;
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("KeyboardShortcutsList"));
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            return seen;
        for (int g = 0; g < list->topLevelItemCount(); ++g) {
            const QTreeWidgetItem* group = list->topLevelItem(g);
            seen.groups.append(group->text(0));
            for (int i = 0; i < group->childCount(); ++i)
                seen.lines.emplace_back(group->child(i)->text(0), group->child(i)->text(1));
        }
        const QModelIndex group = list->model()->index(0, 0);
        const QRect keys = list->visualRect(list->model()->index(0, 0, group));
        const QRect what = list->visualRect(list->model()->index(0, 1, group));
        EXPECT_TRUE(keys.isValid() && what.isValid());
        seen.keysRightOfWhat = keys.center().x() > what.center().x();
        return seen;
    }
};

// F1, from wherever the focus is, lists every key in the user's language:
// Qt's names of the keys, the program's captions, the month view's own
// lines; mirrored in a right-to-left language.  Escape closes it.
TEST_F(KeysSeenTest, F1ListsEveryKeyInTheUsersLanguage)
{
    // Hebrew's names of keys keep their Latin part left to right (U+202A).
    const QString ltr = QStringLiteral("\u202a");
    const struct {
        const char* locale;
        bool rightToLeft;
        QStringList groups;
        std::vector<std::pair<QString, QString>> lines;
    } rows[] = {
        {"de_DE",
         false,
         {QStringLiteral("Überall im Fenster"), QStringLiteral("In der Monatsansicht, solange sie den Fokus hat")},
         {{QStringLiteral("Strg+Q"), QStringLiteral("Beenden")},
          {QStringLiteral("Strg+S"), QStringLiteral("Speichern")},
          {QStringLiteral("Strg+O"), QStringLiteral("Laden")},
          {QStringLiteral("Alt+A"), QStringLiteral("Arbeitstag")},
          {QStringLiteral("Strg+L"), QStringLiteral("Feiertagsliste…")},
          {QStringLiteral("F1"), QStringLiteral("Tastenkombinationen")},
          {QStringLiteral("Bild aufwärts, Bild abwärts"), QStringLiteral("Der Monat davor oder danach")},
          {QStringLiteral("Strg+Bild aufwärts, Strg+Bild abwärts"), QStringLiteral("Das Jahr davor oder danach")},
          {QStringLiteral("Pos1, Ende"), QStringLiteral("Der erste oder letzte Tag des Monats")},
          {QStringLiteral("Menü, Umschalt+F10"), QStringLiteral("Öffnet das Menü der Monatsansicht")}}},
        {"he_IL",
         true,
         {QStringLiteral("בכל מקום בחלון"), QStringLiteral("בתצוגת החודש, כשהמיקוד עליה")},
         {{QStringLiteral("Ctrl+") + ltr + QStringLiteral("S"), QStringLiteral("שמירה")},
          {QStringLiteral("Ctrl+") + ltr + QStringLiteral("O"), QStringLiteral("טעינה")},
          {QStringLiteral("Ctrl+") + ltr + QStringLiteral("Q"), QStringLiteral("סיום")},
          {QStringLiteral("Alt+") + ltr + QStringLiteral("ע"), QStringLiteral("יום עבודה")},
          {QStringLiteral("F1"), QStringLiteral("קיצורי מקלדת")},
          {QStringLiteral("PgUp, PgDown"), QStringLiteral("החודש הקודם או הבא")},
          {QStringLiteral("תפריט, Shift+") + ltr + QStringLiteral("F10"), QStringLiteral("פותח את התפריט של תצוגת החודש")}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        useLocale(QLocale(QString::fromLatin1(row.locale)));
        open(kMarch2027);
        for (const char* focus : {"Text1", "Picture2"}) {
            SCOPED_TRACE(focus);
            // Back from the last dialog, the window is the active one again.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            QWidget* target = control(focus);
            target->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(target->hasFocus());
            Seen seen;
            bool closed = false;
            std::vector<std::string> unexpected;
            const std::size_t played = PlayDialogs(
                [&] { QTest::keyClick(target, Qt::Key_F1); },
                {[&](QWidget* top) {
                     auto* dialog = qobject_cast<KeyboardShortcutsDialog*>(top);
                     if (dialog == nullptr)
                         return false;
                     EXPECT_EQ(dialog->isRightToLeft(), row.rightToLeft);
                     EXPECT_EQ(dialog->windowTitle(), row.lines.size() == 10 ? QStringLiteral("Tastenkombinationen")
                                                                            : QStringLiteral("קיצורי מקלדת"));
                     seen = ReadList(*dialog);
                     QTest::keyClick(dialog, Qt::Key_Escape);
                     closed = !dialog->isVisible();
                     return true;
                 }},
                unexpected);
            ASSERT_EQ(played, 1u);
            EXPECT_TRUE(closed);
            EXPECT_TRUE(unexpected.empty());
            EXPECT_EQ(seen.groups, row.groups);
            EXPECT_EQ(seen.keysRightOfWhat, row.rightToLeft);
            for (const auto& line : row.lines)
                EXPECT_NE(std::find(seen.lines.begin(), seen.lines.end(), line), seen.lines.end())
                    << line.first.toStdString() << " | " << line.second.toStdString();
            // Every key of the window is there, none without its name, and
            // no caption keeps its mnemonic's mark.
            for (const QAction* action : window->actions()) {
                for (const QKeySequence& key : action->shortcuts()) {
                    const QString name = key.toString(QKeySequence::NativeText);
                    EXPECT_TRUE(std::any_of(seen.lines.begin(), seen.lines.end(),
                                            [&](const auto& l) { return l.first.contains(name); }))
                        << name.toStdString();
                }
            }
            for (const auto& [keys, what] : seen.lines) {
                EXPECT_FALSE(keys.isEmpty()) << what.toStdString();
                EXPECT_FALSE(what.isEmpty()) << keys.toStdString();
                EXPECT_FALSE(what.contains(u'&')) << what.toStdString();
            }
        }
    }
}

// The month view's menu draws each entry's key at the entry's far end (the
// left in a right-to-left language), in the shortcut's own text; an entry
// without a key has nothing there.
TEST_F(KeysSeenTest, TheMenuShowsEachEntrysKey)
{
    for (const char* locale : {"en_US", "he_IL"}) {
        SCOPED_TRACE(locale);
        useLocale(QLocale(QString::fromLatin1(locale)));
        open(kMarch2027);
        std::map<std::string, std::pair<int, int>> inkAndWanted;   // by entry: the ink's width, the key's width
        std::vector<std::string> unexpected;
        const std::size_t played = PlayDialogs(
            [&] {
                QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                                  picture()->mapTo(window.get(), cellCentre(4, 3)));
            },
            {[&](QWidget* top) {
                auto* menu = qobject_cast<QMenu*>(top);
                if (menu == nullptr)
                    return false;
                const QImage image = menu->grab().toImage();
                const QFontMetrics metrics(menu->font());
                int widest = 0;
                for (const QAction* action : menu->actions())
                    widest = std::max(widest, metrics.horizontalAdvance(
                                                  action->shortcut().toString(QKeySequence::NativeText)));
                const QColor background = image.pixelColor(menu->actionGeometry(menu->actions().first()).topLeft() +
                                                           QPoint(2, 1));
                for (QAction* action : menu->actions()) {
                    if (action->isSeparator() || !action->isVisible())
                        continue;
                    // The room where the keys are drawn, 6 pixels clear of
                    // the entry's edge.
                    QRect row = menu->actionGeometry(action).adjusted(0, 2, 0, -2);
                    const int room = widest + 6;
                    row = menu->isRightToLeft() ? QRect(row.left() + 6, row.top(), room, row.height())
                                                : QRect(row.right() - 6 - room, row.top(), room, row.height());
                    const QRect ink = InkBounds(image, row, background);
                    inkAndWanted[action->objectName().toStdString()] = {
                        ink.width(), metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText))};
                }
                QTest::keyClick(menu, Qt::Key_Escape);
                return true;
            }},
            unexpected);
        ASSERT_EQ(played, 1u);
        EXPECT_TRUE(unexpected.empty());
        for (const char* entry : {"HolidayList", "KeyboardShortcuts"}) {
            SCOPED_TRACE(entry);
            ASSERT_EQ(inkAndWanted.count(entry), 1u);
            const auto [ink, wanted] = inkAndWanted[entry];
            EXPECT_GT(wanted, 0);
            EXPECT_NEAR(ink, wanted, 4);
        }
        for (const char* entry : {"ImportHolidays", "PublicHolidays"}) {
            SCOPED_TRACE(entry);
            ASSERT_EQ(inkAndWanted.count(entry), 1u);
            EXPECT_EQ(inkAndWanted[entry].first, 0);
        }
    }
}

// The choices "Working Day" and "Non-Working Day" show the letter of their
// Alt key underlined: the pixels that the mark adds lie under that letter of
// the caption, and only there; the caption's text stays the caption.
TEST_F(KeysSeenTest, TheChoicesUnderlineTheirKeysLetter)
{
    for (const char* locale : {"en_US", "de_DE", "ja_JP", "ru_RU"}) {
        SCOPED_TRACE(locale);
        useLocale(QLocale(QString::fromLatin1(locale)));
        open(kMarch2027);
        for (const char* name : {"Label2_0", "Label2_1"}) {
            SCOPED_TRACE(name);
            auto* choice = control<ClickLabel>(name);
            ASSERT_NE(choice, nullptr);
            EXPECT_FALSE(choice->text().contains(u'&'));
            const QAction* key = nullptr;
            for (const QAction* action : window->actions())
                if (action->text() == choice->text())
                    key = action;
            ASSERT_NE(key, nullptr);
            const QString letter = key->shortcut().toString(QKeySequence::PortableText).section(u'+', -1);
            const qsizetype at = choice->text().indexOf(letter, 0, Qt::CaseInsensitive);
            ASSERT_GE(at, 0) << choice->text().toStdString();

            const QImage marked = choice->grab().toImage();
            choice->setKey(QKeySequence());
            const QImage plain = choice->grab().toImage();
            choice->setKey(key->shortcut());
            ASSERT_EQ(marked.size(), plain.size());
            // Below the baseline, down to the descent: new ink under the
            // letter, and none under the other letters (a mark splits the
            // caption's glyph runs, so above the baseline pixels may move).
            const QFontMetrics metrics(choice->font());
            const QRect inside = choice->contentsRect();
            const int baseline = inside.top() + (inside.height() - metrics.height()) / 2 + metrics.ascent();
            const int left = inside.left() + metrics.horizontalAdvance(choice->text().left(at));
            const int right = left + metrics.horizontalAdvance(choice->text().mid(at, 1));
            const QColor paper = plain.pixelColor(inside.right() - 1, inside.top() + 1);
            const auto ink = [&paper](const QImage& image, int x, int y) {
                const QColor c = image.pixelColor(x, y);
                return std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green()) +
                           std::abs(c.blue() - paper.blue()) > 150;
            };
            int under = 0, elsewhere = 0;
            for (int y = baseline; y <= std::min(baseline + metrics.descent(), marked.height() - 1); ++y)
                for (int x = inside.left(); x < inside.right(); ++x)
                    if (ink(marked, x, y) && !ink(plain, x, y))
                        ++(x >= left && x < right ? under : elsewhere);
            EXPECT_GE(under, (right - left) / 2);
            EXPECT_EQ(elsewhere, 0);
        }
    }
}

// In every language, each caption that has a mnemonic in English keeps one,
// it is drawn underlined, and no two captions in one dialog (one page of
// it, with the page tabs) share a letter.
TEST_F(KeysSeenTest, MnemonicsAreKeptUnderlinedAndDistinctInEveryLanguage)
{
    // The mnemonics of one dialog's page as seen, by control.
    using Page = std::map<std::string, QString>;
    const auto pageOf = [](QWidget& dialog) {
        Page page;
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            const std::string name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                page[name + ":" + button->text().toStdString()] = button->text();
            else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                page[name] = label->text();
            else if (auto* tabs = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    page["tab " + std::to_string(i)] = tabs->tabText(i);
        }
        return page;
    };
    const auto expectDistinct = [](const Page& page) {
        std::map<QChar, std::string> letters;
        for (const auto& [name, text] : page) {
            const QChar letter = Mnemonic(text);
            if (letter.isNull())
                continue;
            EXPECT_EQ(letters.count(letter), 0u) << name << " and " << letters[letter] << " share "
                                                 << QString(letter).toStdString();
            letters[letter] = name;
        }
    };
    // Each mnemonic of the holiday list's buttons is drawn: the button with
    // its "&" looks other than the same button without it.
    const auto expectUnderlined = [](QWidget& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (!button->isVisible() || Mnemonic(button->text()).isNull())
                continue;
            const QString text = button->text();
            const QImage marked = button->grab().toImage();
            QString plain = text;
            plain.remove(plain.indexOf(u'&'), 1);
            button->setText(plain);
            const QImage unmarked = button->grab().toImage();
            button->setText(text);
            EXPECT_NE(marked, unmarked) << text.toStdString();
        }
    };

    // The pages seen in one language: the holiday list's two pages and its
    // Remove Before question.
    const auto seenPages = [&](const QString& language) {
        useLocale(QLocale(language));
        open(kMarch2027);
        AddHoliday(state(), kMarch2027);
        std::vector<Page> pages;
        std::vector<std::string> unexpected;
        const std::size_t played = PlayDialogs(
            [this] { window->OpenHolidayList(); },
            {[&](QWidget* top) {
                 auto* list = qobject_cast<HolidayListDialog*>(top);
                 if (list == nullptr)
                     return false;
                 auto* tabs = list->findChild<QTabWidget*>(QStringLiteral("HolidayListPages"));
                 for (int i = 0; i < tabs->count(); ++i) {
                     tabs->setCurrentIndex(i);
                     pages.push_back(pageOf(*list));
                     expectUnderlined(*list);
                 }
                 tabs->setCurrentIndex(0);
                 QMetaObject::invokeMethod(list->findChild<QPushButton*>(QStringLiteral("RemoveHolidaysBefore")),
                                           &QPushButton::click, Qt::QueuedConnection);
                 return true;
             },
             [&](QWidget* top) {
                 if (top->objectName() != QStringLiteral("RemoveBeforeDialog"))
                     return false;
                 pages.push_back(pageOf(*top));
                 qobject_cast<QDialog*>(top)->reject();
                 return true;
             },
             [](QWidget* top) {
                 auto* list = qobject_cast<HolidayListDialog*>(top);
                 if (list == nullptr)
                     return false;
                 list->reject();
                 return true;
             }},
            unexpected);
        EXPECT_EQ(played, 3u);
        EXPECT_TRUE(unexpected.empty());
        return pages;
    };

    const std::vector<Page> english = seenPages(QStringLiteral("en_US"));
    ASSERT_EQ(english.size(), 3u);
    for (const QString& language : ShippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const std::vector<Page> pages = seenPages(language);
        ASSERT_EQ(pages.size(), english.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p);
            expectDistinct(pages[p]);
            // The controls are named alike in every language but the
            // buttons, whose key holds their caption: count them instead.
            const auto marked = [](const Page& page) {
                return std::count_if(page.begin(), page.end(), [](const auto& c) { return !Mnemonic(c.second).isNull(); });
            };
            EXPECT_EQ(marked(pages[p]), marked(english[p]));
        }
    }
}

} // namespace daytab
