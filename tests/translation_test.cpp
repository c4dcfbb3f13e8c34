// The window in the user's language and reading direction: the translations
// that are loaded for a locale, the translated captions and their room, and
// the window mirrored in a right-to-left language.
//
// Divisions:
//   Which translation is loaded   by locale and by LANGUAGE
//   Captions                      translated, with their keys, in their room
//   Right to left                 the Arabic window as the English one's mirror
#include "gui_helpers.h"
#include "keyboard_helpers.h"
#include "language_helpers.h"

#include "settings_file.h"
#include "ui/dialog_button_style.h"
#include "date_text.h"
#include "translations.h"
#include "holiday_list_dialog.h"
#include "regions/region_data.h"
#include "ui/region_dialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextLayout>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

namespace daytab {

namespace {

const QString kFolder = QStringLiteral(DAYTAB_TRANSLATIONS_DIR);
constexpr CalendarDate kDecember2026 = CalendarDate::fromYmd(2026, 12, 15);

// A language of Qt's that no shipped catalogue is for: the first, English
// aside, whose code the build does not list.  The C locale when every one is
// shipped.
QLocale LanguageWithoutCatalogue()
{
    const QStringList shipped = ShippedLanguages();
    for (int value = QLocale::C + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = static_cast<QLocale::Language>(value);
        const QLocale locale(language);
        if (language == QLocale::English || locale.language() != language)
            continue;
        const QString code = QLocale::languageToCode(language);
        if (std::none_of(shipped.begin(), shipped.end(),
                         [&code](const QString& name) { return name.section(u'_', 0, 0) == code; }))
            return locale;
    }
    return QLocale::c();
}

const char* const kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

} // namespace

class TranslatedWindowTest : public InLanguage<KeyboardTest> {
protected:
    // Every named control's place in its container, and the container's width.
    struct Place {
        QRect geometry;
        int containerWidth = 0;
    };
    std::map<std::string, Place> places() const
    {
        std::map<std::string, Place> out;
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            // The inside of a hidden frame (the settings file's notice) is
            // laid out only once it shows.
            if (w->objectName().isEmpty() || w->isWindow() || w->parentWidget()->isHidden())
                continue;
            out[w->objectName().toStdString()] = {w->geometry(), w->parentWidget()->width()};
        }
        return out;
    }

    // The month view's pixel a little above the bottom edge of a cell, clear
    // of its text, by its place from the left (1..7) and its row.
    QColor backgroundAt(const QImage& image, int place, int row) const
    {
        return image.pixelColor(pixelAt((place - 1) * 100 + 50, (row - 1) * 100 + 85));
    }

    // The key of a letter of any script, as a keyboard of that script sends
    // it: its key code is the capital letter, its text the small one.
    void pressLetter(char16_t letter, Qt::KeyboardModifiers modifiers) const
    {
        const QChar capital = QChar(letter).toUpper();
        const auto key = static_cast<Qt::Key>(capital.unicode());
        const QString text(QChar(letter).toLower());
        QTest::simulateEvent(window->windowHandle(), true, key, modifiers, text, false);
        QTest::simulateEvent(window->windowHandle(), false, key, modifiers, text, false);
    }

    // The buttons of the question that closing the window with a new
    // holiday asks, sorted; the box is cancelled, so the window stays.
    QStringList closingQuestionButtons()
    {
        pressCell(4, 4);
        clickChoice(1);
        const std::vector<SeenBox> asked = DialogsDuring([this] { window->close(); });
        EXPECT_EQ(asked.size(), 1u);
        QStringList buttons = asked.empty() ? QStringList() : asked[0].buttonTexts;
        buttons.sort();
        return buttons;
    }
    static QStringList Sorted(const std::vector<const char*>& texts)
    {
        QStringList out;
        for (const char* text : texts)
            out.append(QString::fromUtf8(text));
        out.sort();
        return out;
    }

    static QString translated(const char* text)
    {
        return QCoreApplication::translate("daytab::F_Calendar", text);
    }

    // A weekday's name in the month view's header, "Sun", translated.
    static QString translatedWeekday(const char* name)
    {
        return QCoreApplication::translate("daytab::Weekdays", name);
    }
};

// --- Which translation is loaded -------------------------------------------------

TEST(Translations, LoadTheLanguageOfTheLocaleAndItsDirection)
{
    struct Case {
        const char* name;
        QLocale locale;
        const char* language;   // empty: English, nothing loaded
        Qt::LayoutDirection direction;
        const char* done;       // the "Done" button's caption
    };
    const Case cases[] = {
        {"German", QLocale(QLocale::German, QLocale::Germany), "de_DE", Qt::LeftToRight, "Beenden"},
        {"French of Canada: the French one", QLocale(QLocale::French, QLocale::Canada), "fr_FR", Qt::LeftToRight,
         "Quitter"},
        {"Portuguese of Brazil", QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR", Qt::LeftToRight, "Sair"},
        {"Chinese", QLocale(QLocale::Chinese, QLocale::China), "zh_CN", Qt::LeftToRight, "退出"},
        {"Arabic", QLocale(QLocale::Arabic, QLocale::Egypt), "ar_EG", Qt::RightToLeft, "إنهاء"},
        {"Hebrew", QLocale(QLocale::Hebrew, QLocale::Israel), "he_IL", Qt::RightToLeft, "סיום"},
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), "", Qt::LeftToRight, "Done"},
        {"a language with no catalogue", LanguageWithoutCatalogue(), "", Qt::LeftToRight, "Done"},
    };
    ASSERT_NE(cases[std::size(cases) - 1].locale.language(), QLocale::C) << "every language has a catalogue";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const Translations translations(c.locale, kFolder);
            EXPECT_EQ(translations.language(), QString::fromLatin1(c.language));
            // Qt's own translation comes with every shipped language.
            EXPECT_EQ(translations.hasQtTranslation(), *c.language != '\0');
            EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction);
            EXPECT_EQ(QCoreApplication::translate("daytab::F_Calendar", "Done"), QString::fromUtf8(c.done));
        }
        // Gone with the object: English and left to right again.
        EXPECT_EQ(QCoreApplication::translate("daytab::F_Calendar", "Done"), QStringLiteral("Done"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
}

// Run by ctest with LANGUAGE and LC_ALL set (see tests/CMakeLists.txt): the
// program's own choice, from the system locale, takes the first language of
// LANGUAGE that is shipped, and stops at English.
TEST(SystemLocale, ChoosesByTheLanguageVariable)
{
    if (!qEnvironmentVariableIsSet("DAYTAB_EXPECTED_LANGUAGE"))
        GTEST_SKIP() << "run by ctest with LANGUAGE set";
    const Translations translations(QLocale::system(), kFolder);
    EXPECT_EQ(translations.language(), qEnvironmentVariable("DAYTAB_EXPECTED_LANGUAGE"))
        << "LANGUAGE=" << qEnvironmentVariable("LANGUAGE").toStdString();
}

// --- Captions --------------------------------------------------------------------

TEST_F(TranslatedWindowTest, ShowsTheTranslatedCaptions)
{
    struct Caption {
        const char* name;
        const char* text;
    };
    struct Language {
        const char* name;
        QLocale locale;
        std::vector<Caption> captions;
        // The button of the warning, from Qt's own translation, and those of
        // the question about unsaved changes, the program's own words.
        const char* warningButton;
        std::vector<const char*> questionButtons;
    };
    const Language languages[] = {
        {"de_DE",
         QLocale(QLocale::German, QLocale::Germany),
         {{"Command2_0", "Beenden"}, {"Command2_1", "Speichern"}, {"Command2_2", "Laden"},
          {"Frame1", "Markieren als"}, {"Frame2", "Arbeitstagerechner"}, {"Label2_0", "Arbeitstag"},
          {"Label2_1", "Freier Tag"}, {"Label3", "plus"}, {"Label4", "Arbeitstage"}, {"Label1", "Dezember 2026"},
          {"Label6_0", "-->"}},
         "OK",
         {"Speichern", "Verwerfen", "Abbrechen"}},
        {"ja_JP",
         QLocale(QLocale::Japanese, QLocale::Japan),
         {{"Command2_0", "終了"}, {"Command2_1", "保存"}, {"Command2_2", "読み込み"}, {"Frame1", "指定"},
          {"Frame2", "営業日計算"}, {"Label2_0", "営業日(W)"}, {"Label2_1", "休業日(N)"}, {"Label3", "プラス"},
          {"Label4", "営業日"}, {"Label1", "2026年12月"}, {"Label6_0", "-->"}},
         "OK",
         {"保存", "保存しない", "キャンセル"}},
        {"ar_EG",
         QLocale(QLocale::Arabic, QLocale::Egypt),
         {{"Command2_0", "إنهاء"}, {"Command2_1", "حفظ"}, {"Command2_2", "تحميل"}, {"Frame1", "اجعله"},
          {"Frame2", "حاسبة أيام العمل"}, {"Label2_0", "يوم عمل"}, {"Label2_1", "يوم عطلة"}, {"Label3", "زائد"},
          {"Label4", "أيام عمل"}, {"Label1", "ديسمبر ٢٠٢٦"},
          // The arrows point at their choice labels, now to their left.
          {"Label6_0", "<--"}, {"Label6_1", "<--"}},
         "حسنًا",
         {"حفظ", "عدم الحفظ", "إلغاء"}},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        useLocale(language.locale);
        open(kDecember2026);
        EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("DAYTAB"));
        for (const Caption& caption : language.captions) {
            SCOPED_TRACE(caption.name);
            EXPECT_EQ(captionOf(caption.name), QString::fromUtf8(caption.text));
        }
        // Closing with a new holiday asks first, with its buttons in the
        // language.
        EXPECT_EQ(closingQuestionButtons(), Sorted(language.questionButtons));

        // The warning of a full holiday list, with Qt's button in the language.
        changeSettings([&] { state().HolidayCount = state().HolidayCapacity; });
        pressCell(4, 5);
        const std::vector<SeenBox> seen = DialogsDuring([this] { clickChoice(1); });
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, translated("Warning"));
        EXPECT_EQ(seen[0].text, translated("Cannot Add More Holidays"));
        EXPECT_NE(seen[0].text, QStringLiteral("Cannot Add More Holidays"));
        EXPECT_EQ(seen[0].buttonTexts, QStringList{QString::fromUtf8(language.warningButton)});
    }
}

// The choices' keys use a letter of their translated captions: Alt+F for
// the German "Freier Tag", a Cyrillic letter in Russian, the letter the
// Japanese caption shows in brackets.
TEST_F(TranslatedWindowTest, ChoiceKeysFollowTheTranslatedCaptions)
{
    struct Language {
        const char* name;
        QLocale locale;
        char16_t working, nonWorking;   // the letters of the keys
    };
    const Language languages[] = {
        {"German", QLocale(QLocale::German, QLocale::Germany), u'A', u'F'},
        {"Russian", QLocale(QLocale::Russian, QLocale::Russia), u'\u0420', u'\u0412'},
        {"Arabic", QLocale(QLocale::Arabic, QLocale::Egypt), u'\u0639', u'\u0637'},
        {"Hebrew", QLocale(QLocale::Hebrew, QLocale::Israel), u'\u05E2', u'\u05DE'},
        {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), u'W', u'N'},
    };
    const CalendarDate wednesday = CalendarDate::fromYmd(2026, 12, 16);
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        useLocale(language.locale);
        openActive(kDecember2026);
        for (const char16_t letter : {language.working, language.nonWorking})
            EXPECT_TRUE(captionOf(letter == language.working ? "Label2_0" : "Label2_1").contains(QChar(letter)));
        pressCell(window->isRightToLeft() ? 8 - 4 : 4, 4);
        ASSERT_EQ(text(1)->text(), ShortDateText(wednesday));
        pressLetter(language.nonWorking, Qt::AltModifier);
        EXPECT_TRUE(IsHoliday(state(), wednesday));
        EXPECT_TRUE(markerShown(1));
        pressLetter(language.working, Qt::AltModifier);
        EXPECT_FALSE(IsHoliday(state(), wednesday));
        EXPECT_TRUE(markerShown(0));
    }
}

// The month title and the name a screen reader hears for the month view,
// each by its translated pattern, with the month's name as it stands alone:
// in the nominative, not the genitive "мая" of "20 мая 2026".
TEST_F(TranslatedWindowTest, TitlesAndNamesTheMonthByTheTranslatedPatterns)
{
    struct Title {
        const char* name;
        QLocale locale;
        CalendarDate month;
        const char* title;         // above the month view
        const char* description;   // the month view's, for a screen reader
    };
    constexpr CalendarDate kMay2026 = CalendarDate::fromYmd(2026, 5, 20);
    const Title titles[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), kDecember2026, "Dec 2026", "December 2026"},
        {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), kDecember2026, "2026年12月", "2026年12月"},
        {"Chinese", QLocale(QLocale::Chinese, QLocale::China), kDecember2026, "2026年12月", "2026年12月"},
        {"Russian", QLocale(QLocale::Russian, QLocale::Russia), kDecember2026, "дек. 2026", "декабрь 2026"},
        {"Russian May", QLocale(QLocale::Russian, QLocale::Russia), kMay2026, "май 2026", "май 2026"},
        {"Polish May", QLocale(QLocale::Polish, QLocale::Poland), kMay2026, "maj 2026", "maj 2026"},
        {"German", QLocale(QLocale::German, QLocale::Germany), kDecember2026, "Dezember 2026", "Dezember 2026"},
        {"Arabic", QLocale(QLocale::Arabic, QLocale::Egypt), kDecember2026, "ديسمبر ٢٠٢٦", "ديسمبر ٢٠٢٦"},
    };
    for (const Title& t : titles) {
        SCOPED_TRACE(t.name);
        useLocale(t.locale);
        open(t.month);
        EXPECT_EQ(control<QLabel>("Label1")->text(), QString::fromUtf8(t.title));
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(picture());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->text(QAccessible::Description), QString::fromUtf8(t.description));
    }
}

// In every shipped language: the captions, the month titles of a whole year
// and the weekday names of the header fit their boxes.  ctest runs this at
// Qt's scale factor 2 as well.
TEST_F(TranslatedWindowTest, EveryCaptionFitsInEveryLanguage)
{
    const QStringList languages = ShippedLanguages();
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        useLocale(QLocale(language));
        ASSERT_FALSE(translations->language().isEmpty());
        open(kDecember2026);
        expectCaptionsFit();

        const QLabel* title = control<QLabel>("Label1");
        const QFontMetrics titleMetrics(title->font());
        for (int month = 1; month <= 12; ++month) {
            const QString text = MonthTitle(CalendarDate::fromYmd(2050, month, 1));
            EXPECT_LE(titleMetrics.horizontalAdvance(text), labelRoom(title).width()) << text.toStdString();
        }
        // From 20 units in to the cell's far outline.
        const QFontMetrics cellMetrics(picture()->font());
        const int room = pixelAt(100, 0).x() - pixelAt(20, 0).x() - 1;
        for (const char* name : kWeekdayNames)
            EXPECT_LE(cellMetrics.horizontalAdvance(translatedWeekday(name)), room)
                << translatedWeekday(name).toStdString();
    }
}

// The holiday list and its Remove Before question: the title has room in
// the title bar beside the window manager's buttons, and every caption has
// the room it asks for.
TEST_F(TranslatedWindowTest, TheHolidayListsDialogsFitTheirTitlesAndCaptionsInEveryLanguage)
{
    const auto expectFits = [](QWidget& dialog) {
        SCOPED_TRACE(dialog.objectName().toStdString());
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 120)
            << dialog.windowTitle().toStdString();
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
                continue;
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        }
    };
    QStringList languages = ShippedLanguages();
    languages.prepend(QStringLiteral("en_US"));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        useLocale(QLocale(language));
        open(kDecember2026);
        changeSettings([&] { AddHoliday(state(), kDecember2026); });
        std::vector<std::string> unexpected;
        const std::size_t played = PlayDialogs(
            [this] { window->OpenHolidayList(); },
            {[&](QWidget* top) {
                 auto* list = qobject_cast<HolidayListDialog*>(top);
                 if (list == nullptr)
                     return false;
                 expectFits(*list);
                 QMetaObject::invokeMethod(list->findChild<QPushButton*>(QStringLiteral("RemoveHolidaysBefore")),
                                           &QPushButton::click, Qt::QueuedConnection);
                 return true;
             },
             [&](QWidget* top) {
                 if (top->objectName() != QStringLiteral("RemoveBeforeDialog"))
                     return false;
                 expectFits(*top);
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
    }
}

// --- Right to left ------------------------------------------------------------------

TEST_F(TranslatedWindowTest, ArabicWindowIsTheMirrorOfTheEnglishOne)
{
    useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    open(kDecember2026);
    ASSERT_FALSE(window->isRightToLeft());
    const std::map<std::string, Place> leftToRight = places();
    const std::map<int, int> captionMargins = {{1, control<CaptionFrame>("Frame1")->captionRect().left()},
                                               {2, control<CaptionFrame>("Frame2")->captionRect().left()}};

    useLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    open(kDecember2026);
    ASSERT_TRUE(window->isRightToLeft());
    const std::map<std::string, Place> rightToLeft = places();
    ASSERT_EQ(rightToLeft.size(), leftToRight.size());
    ASSERT_GE(rightToLeft.size(), 22u);
    for (const auto& [name, ltr] : leftToRight) {
        SCOPED_TRACE(name);
        ASSERT_EQ(rightToLeft.count(name), 1u);
        const Place& rtl = rightToLeft.at(name);
        EXPECT_EQ(rtl.containerWidth, ltr.containerWidth);
        const QRect& g = ltr.geometry;
        EXPECT_EQ(rtl.geometry, QRect(ltr.containerWidth - g.x() - g.width(), g.y(), g.width(), g.height()));
    }
    // "<<" stands at the right, where reading starts.
    EXPECT_GT(control("Command1_0")->x(), control("Command1_3")->x());
    // The frames' captions keep the same margin from the right end.
    for (const auto& [index, margin] : captionMargins) {
        SCOPED_TRACE(index);
        const CaptionFrame* frame = control<CaptionFrame>(index == 1 ? "Frame1" : "Frame2");
        EXPECT_EQ(frame->width() - 1 - frame->captionRect().right(), margin);
    }
}

TEST_F(TranslatedWindowTest, ArabicMonthViewRunsFromSundayAtTheRight)
{
    // Monday is made a weekend day too, so that the shading is not symmetric.
    const auto draw = [this] {
        open(kDecember2026);
        changeSettings([&] { state().WeekendDays[2] = Flag::kTrue; });
        window->DrawWeekdayHeader();
        window->DrawMonth(state().CurrentMonth);
        return shown();
    };
    useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QImage leftToRight = draw();
    useLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QImage rightToLeft = draw();

    for (int place = 1; place <= 7; ++place)
        for (int row = 1; row <= 7; ++row) {
            SCOPED_TRACE(testing::Message() << "place " << place << ", row " << row);
            EXPECT_EQ(backgroundAt(rightToLeft, place, row), backgroundAt(leftToRight, 8 - place, row));
        }
    EXPECT_EQ(backgroundAt(rightToLeft, 6, 3), kLightGrey);   // Monday, second from the right
    EXPECT_EQ(backgroundAt(rightToLeft, 2, 3), kWhite);       // Friday

    // The header: each weekday's name at the mirror of its English place,
    // ending 20 units before the cell's right edge.
    const QFont font = picture()->font();
    for (int column = 1; column <= 7; ++column) {
        SCOPED_TRACE(kWeekdayNames[column - 1]);
        const int place = 8 - column;
        const QString name = translatedWeekday(kWeekdayNames[column - 1]);
        const QRect drawn = InkBounds(rightToLeft, cellInside(place, 1), kLightGrey);
        const QImage plain = PlainText(name, font, QColor(0, 0, 128), kLightGrey);
        const QRect expected = InkBounds(plain, plain.rect(), kLightGrey);
        ASSERT_FALSE(drawn.isEmpty());
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_NEAR(drawn.width(), expected.width(), 1);
        EXPECT_NEAR(drawn.height(), expected.height(), 1);
        const int end = picture()->toPixel(place * 100 - 20, 0).x();
        const int penEnd = kPlainTextMargin.x() + QFontMetrics(font).horizontalAdvance(name);
        EXPECT_NEAR(drawn.right() - end, expected.right() - penEnd, 1);
        EXPECT_EQ(inkOfCell(rightToLeft, place, 1), Ink::Blue);
    }
}

TEST_F(TranslatedWindowTest, ArabicPressSelectsTheDateShownUnderThePointer)
{
    // December 2026 starts on a Tuesday; the first row holds 29 and 30
    // November, the fifth 27 December to 2 January.
    struct Press {
        const char* name;
        int column, row;   // weekday column (1 = Sunday) and row of the grid
        CalendarDate date;
    };
    const Press presses[] = {
        {"Sunday 29 November, at the right", 1, 2, CalendarDate::fromYmd(2026, 11, 29)},
        {"Tuesday 1 December", 3, 2, CalendarDate::fromYmd(2026, 12, 1)},
        {"Saturday 19 December, at the left", 7, 4, CalendarDate::fromYmd(2026, 12, 19)},
        {"Friday 1 January", 6, 6, CalendarDate::fromYmd(2027, 1, 1)},
    };
    useLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        open(kDecember2026);
        const int place = 8 - p.column;
        pressCell(place, p.row);
        EXPECT_EQ(state().SelectedColumn, p.column);
        EXPECT_EQ(state().SelectedRow, p.row);
        EXPECT_EQ(text(1)->text(), ShortDateText(p.date));
        // The red frame goes around the cell that was pressed, not around the
        // weekday's place in a left-to-right window.
        const QImage image = shown();
        const QRect frame =
            QRect(pixelAt((place - 1) * 100, (p.row - 1) * 100), pixelAt(place * 100, p.row * 100)) & image.rect();
        EXPECT_TRUE(containsColour(image, frame, kRed));
        const QRect other(pixelAt((p.column - 1) * 100, (p.row - 1) * 100), pixelAt(p.column * 100, p.row * 100));
        EXPECT_FALSE(containsColour(image, other.adjusted(2, 2, -2, -2), kRed));
    }
    // The header cell at the right selects Sunday, a weekend day.
    open(kDecember2026);
    pressCell(7, 1);
    EXPECT_EQ(state().SelectedColumn, 1);
    EXPECT_EQ(state().SelectedRow, 1);
    EXPECT_TRUE(markerShown(1));
    EXPECT_FALSE(markerShown(0));
    // A second press on the same cell clears the selection.
    pressCell(7, 1);
    EXPECT_EQ(state().SelectionActive, Flag::kFalse);
}

TEST_F(TranslatedWindowTest, ArabicGridPrintsTheLocalesDigits)
{
    useLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    open(kDecember2026);
    const QImage image = shown();
    // 16 December, a Wednesday in the third week row (the day after today,
    // whose cell carries a mark under its number).
    const QRect drawn = InkBounds(image, cellInside(8 - 4, 4), kWhite);
    const QString digits = QLocale().toString(16);
    ASSERT_EQ(digits, QStringLiteral("١٦"));
    const QImage plain = PlainText(digits, picture()->font(), QColor(0, 0, 0), kWhite);
    const QRect expected = InkBounds(plain, plain.rect(), kWhite);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(image.copy(drawn), plain.copy(expected));
    // The title has the same digits.
    EXPECT_TRUE(control<QLabel>("Label1")->text().endsWith(QStringLiteral("٢٠٢٦")));
}

TEST_F(TranslatedWindowTest, ArabicKeysFollowTheReadingDirection)
{
    useLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    openActive(kDecember2026);
    focusGrid();
    // Today, Tuesday 15 December, is the third place from the right.
    EXPECT_EQ(ringCell(), (Cell{5, 4}));
    // Left goes on to the next day, to the left.
    press({Qt::Key_Left, Qt::NoModifier});
    press({Qt::Key_Left, Qt::NoModifier});
    EXPECT_EQ(ringCell(), (Cell{3, 4}));
    // Space selects the day under the ring: Thursday 17 December.
    press({Qt::Key_Space, Qt::NoModifier});
    EXPECT_EQ(state().SelectedColumn, 5);
    EXPECT_EQ(state().SelectedRow, 4);
    EXPECT_EQ(text(1)->text(), ShortDateText(CalendarDate::fromYmd(2026, 12, 17)));
    // Right goes back a day, to the right.
    press({Qt::Key_Right, Qt::NoModifier});
    EXPECT_EQ(ringCell(), (Cell{4, 4}));
    press({Qt::Key_Right, Qt::NoModifier});
    EXPECT_EQ(ringCell(), (Cell{5, 4}));
}

// The count box starts at 0 in the locale's digits, as the month view's
// numbers are, and that 0 still counts.
TEST_F(TranslatedWindowTest, ArabicCountBoxStartsInTheLocalesDigits)
{
    useLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    open(kDecember2026);
    // Wednesday 16 December, a working day: 0 working days after it is itself.
    pressCell(8 - 4, 4);
    ASSERT_EQ(text(1)->text(), ShortDateText(CalendarDate::fromYmd(2026, 12, 16)));
    EXPECT_EQ(text(2)->text(), QStringLiteral("\u0660"));
    QTest::keyClick(text(2), Qt::Key_Return);
    EXPECT_EQ(text(3)->text(), text(1)->text());

    // What the box shows is the Arabic-Indic zero, a small dot, not the
    // much taller Latin "0".
    const QImage box = text(2)->grab().toImage();
    const QColor base = text(2)->palette().color(QPalette::Base);
    const QRect inner = box.rect().adjusted(3, 3, -3, -3);
    const QRect zero = InkBounds(box, inner, base);
    ASSERT_FALSE(zero.isEmpty());
    const QImage latin = PlainText(QStringLiteral("0"), text(2)->font(), QColor(0, 0, 0), base);
    const QRect latinZero = InkBounds(latin, latin.rect(), base);
    EXPECT_LT(zero.height() * 2, latinZero.height());
}

namespace {

// Whether `part`, which `text` holds once, is shown from left to right in
// the order of its characters when `text` is laid out in `direction`.
bool ShownInItsOrder(const QString& text, const QString& part, const QFont& font, Qt::LayoutDirection direction)
{
    const qsizetype start = text.indexOf(part);
    if (start < 0)
        return false;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    // Where the glyph of each character of `part` is drawn.
    qreal previous = -1;
    for (qsizetype i = start; i < start + part.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(i), 1);
        if (runs.size() != 1 || runs.front().positions().isEmpty())
            return false;
        const qreal x = runs.front().positions().front().x();
        if (x <= previous)
            return false;
        previous = x;
    }
    return true;
}

} // namespace

// A path inside an Arabic sentence keeps its own order: without the
// isolates around it the bidi algorithm moves its first slash to its far end.
TEST_F(TranslatedWindowTest, ArabicMessageShowsThePathInItsOrder)
{
    useLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    open(kDecember2026);
    window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
    const std::vector<SeenBox> seen =
        DialogsDuring([this] { QTest::mouseClick(control<QPushButton>("Command2_2"), Qt::LeftButton); });
    ASSERT_EQ(seen.size(), 1u);
    const QString message = seen[0].text.section(u'\n', 0, 0);
    const QString path = QDir::toNativeSeparators(BuildSettingsFilePath(folder.path()));
    EXPECT_TRUE(message.contains(QChar(0x2068) + path + QChar(0x2069))) << message.toStdString();
    EXPECT_TRUE(ShownInItsOrder(message, path, window->font(), Qt::RightToLeft)) << message.toStdString();
    // The same sentence without the isolates shows the path out of order.
    QString bare = message;
    bare.remove(QChar(0x2068)).remove(QChar(0x2069));
    EXPECT_FALSE(ShownInItsOrder(bare, path, window->font(), Qt::RightToLeft));
}

// Where Qt's catalogue words a standard button for another kind of dialog
// (Polish "Zachowaj", keep, for Save; the Arabic imperatives for Discard and
// Cancel), the question before the program ends carries the program's own.
TEST_F(TranslatedWindowTest, ClosingQuestionCarriesTheProgramsOwnButtonTexts)
{
    struct Language {
        const char* name;
        QLocale locale;
        std::vector<const char*> buttons;
    };
    const Language languages[] = {
        {"Polish", QLocale(QLocale::Polish, QLocale::Poland), {"Zapisz", "Nie zapisuj", "Anuluj"}},
        {"Arabic", QLocale(QLocale::Arabic, QLocale::Egypt), {"حفظ", "عدم الحفظ", "إلغاء"}},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        useLocale(language.locale);
        ASSERT_TRUE(translations->hasQtTranslation());
        open(kDecember2026);
        const QStringList buttons = closingQuestionButtons();
        EXPECT_EQ(buttons, Sorted(language.buttons));
        // Qt's own word for Save is another.
        EXPECT_FALSE(buttons.contains(QCoreApplication::translate("QPlatformTheme", "Save")));
    }
}

// The years in the Public Holidays dialog are written in the locale's own
// digits, as the sentences around them, and without a group separator.
TEST_F(TranslatedWindowTest, RegionDialogWritesItsYearsInTheLocalesDigits)
{
    struct Language {
        const char* name;
        QLocale locale;
        const char* years;   // of DE's data
        const char* year;    // the year shown
    };
    const Language languages[] = {
        {"Arabic", QLocale(QLocale::Arabic, QLocale::Egypt), "١٩٩٠–٢٠٦٠", "٢٠٢٦"},
        {"German", QLocale(QLocale::German, QLocale::Germany), "1990–2060", "2026"},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        useLocale(language.locale);
        const std::optional<RegionCalendar> germany = LoadRegion(u"DE");
        ASSERT_TRUE(germany.has_value());
        RegionDialog dialog(*germany, 2026);
        const auto* years = dialog.findChild<QLabel*>(QStringLiteral("RegionYears"));
        const auto* title = dialog.findChild<QLabel*>(QStringLiteral("RegionPreviewTitle"));
        ASSERT_TRUE(years != nullptr && title != nullptr);
        EXPECT_TRUE(years->text().contains(QString::fromUtf8(language.years))) << years->text().toStdString();
        EXPECT_TRUE(title->text().contains(QString::fromUtf8(language.year))) << title->text().toStdString();
    }
}

// A damaged file's message is two sentences, joined as the language joins
// sentences: with a blank in German, with nothing after the Japanese and
// Chinese full stop.
TEST_F(TranslatedWindowTest, DamagedFileMessageJoinsItsSentencesAsTheLanguageDoes)
{
    struct Language {
        const char* name;
        QLocale locale;
        const char* joiner;
    };
    const Language languages[] = {
        {"German", QLocale(QLocale::German, QLocale::Germany), " "},
        {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), ""},
        {"Chinese", QLocale(QLocale::Chinese, QLocale::China), ""},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        useLocale(language.locale);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile empty(BuildSettingsFilePath(folder.path()));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        open(kDecember2026);
        window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
        const std::vector<SeenBox> seen =
            DialogsDuring([this] { QTest::mouseClick(control<QPushButton>("Command2_2"), Qt::LeftButton); });
        ASSERT_EQ(seen.size(), 1u);
        const QString problem = QCoreApplication::translate("daytab::SettingsFile", "The file is empty.");
        const QString outcome = QCoreApplication::translate(
            "daytab::SettingsFile", "The file was left as it is. You can mend it in a text editor; Save would "
                                    "replace it with the settings the window shows now.");
        ASSERT_NE(problem, QStringLiteral("The file is empty."));
        const QString details = seen[0].text.section(u'\n', 1);
        EXPECT_EQ(details, problem + QString::fromUtf8(language.joiner) + outcome);
        if (*language.joiner == '\0') {
            EXPECT_FALSE(details.contains(u' ')) << details.toStdString();
        }
    }
}

// The settings file and the calculator's answer are the same whatever language
// the window is in.
TEST_F(TranslatedWindowTest, LanguageChangesNeitherTheSettingsFileNorTheAnswer)
{
    const auto run = [this](const QLocale& language) {
        useLocale(language);
        // The dates stay American; only the language differs.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir folder;
        EXPECT_TRUE(folder.isValid());
        open(kDecember2026);
        window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
        changeSettings([&] { AddHoliday(state(), CalendarDate::fromYmd(2026, 12, 24)); });
        changeSettings([&] { AddHoliday(state(), CalendarDate::fromYmd(2026, 12, 25)); });
        changeSettings([&] { state().WeekendDays[6] = Flag::kTrue; });
        text(1)->setText(QStringLiteral("12/1/2026"));
        text(2)->setText(QStringLiteral("20"));
        QTest::keyClick(text(2), Qt::Key_Return);
        const QString answer = text(3)->text();
        window->Command2_Click(1);
        QFile file(BuildSettingsFilePath(folder.path()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return std::make_pair(answer, file.readAll());
    };
    const auto english = run(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_FALSE(english.first.isEmpty());
    ASSERT_FALSE(english.second.isEmpty());
    for (const QLocale& language : {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::German, QLocale::Germany),
                                    QLocale(QLocale::Japanese, QLocale::Japan)}) {
        SCOPED_TRACE(language.name().toStdString());
        const auto translated = run(language);
        ASSERT_FALSE(translations->language().isEmpty());
        EXPECT_EQ(translated.first, english.first);
        EXPECT_EQ(translated.second, english.second);
    }
}

// A style that puts icons on dialog buttons, as the desktop's does under X11
// (the offscreen platform's does not).
class IconButtonsStyle : public QProxyStyle {
public:
    IconButtonsStyle() : QProxyStyle(QStringLiteral("fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// In a right-to-left dialog the style draws an icon button's text against its
// left edge and cuts off its end; the program's style leaves the icons off
// there, and only there.
TEST(DialogButtons, CarryNoIconsInARightToLeftDialog)
{
    struct Row {
        const char* name;
        Qt::LayoutDirection direction;
        bool icon;
    };
    const Row rows[] = {
        {"left to right keeps the icons", Qt::LeftToRight, true},
        {"right to left has none", Qt::RightToLeft, false},
    };
    DialogButtonStyle style(new IconButtonsStyle);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDialogButtonBox box;
        box.setStyle(&style);
        box.setLayoutDirection(row.direction);
        box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        for (const auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel})
            EXPECT_EQ(!box.button(which)->icon().isNull(), row.icon) << box.button(which)->text().toStdString();
    }
}

}  // namespace daytab
