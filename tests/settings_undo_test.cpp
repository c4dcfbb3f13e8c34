// Undo and Redo of the settings in the real window: random marks by mouse
// and keys, weekday toggles, holiday list edits in its dialog and region
// changes, undone one by one and done again with Ctrl+Z, Ctrl+Y and
// Ctrl+Shift+Z, read back from the model and from the drawn month; the
// title's mark at the saved step; the names on the entries; Read, and a Save
// that merged another program's changes.

#include "gui_helpers.h"
#include "holiday_list_dialog.h"
#include "region_data.h"
#include "settings_owner.h"
#include "date_text.h"
#include "message_text.h"
#include "test_printers.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTableView>
#include <QUndoStack>

#include <random>

namespace daytab {

namespace {

class SettingsUndoTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        open(Ymd(2026, 2, 10), SettingsFileFolders{folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    SettingsOwner& owner() const { return *window->findChild<SettingsOwner*>(QStringLiteral("SettingsOwner")); }
    QUndoStack& stack() const { return owner().undoStack(); }
    CalendarSettings settings() const { return CalendarSettingsOf(state()); }
    QAction& action(const char* name) const { return *window->findChild<QAction*>(QString::fromLatin1(name)); }

    // A key as the window system sends it, to whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    // The shade of every date cell of the month on show, row by row.
    std::vector<QColor> shades() const
    {
        std::vector<QColor> all;
        const MonthGridGeometry grid(*picture(), state());
        for (std::int16_t row = 2; row <= 7; ++row)
            for (std::int16_t column = 1; column <= 7; ++column)
                if (const CalendarDate d = grid.dateAt({column, row}); !d.isNull())
                    all.push_back(shadeOf(d));
        return all;
    }

    // Presses the cell, and again when the press cleared a selection
    // there; false for a blank cell, which shows no status.
    bool select(int column, int row) const
    {
        for (int press = 0; press < 2; ++press) {
            pressCell(column, row);
            if (markerShown(0) || markerShown(1))
                return true;
        }
        return false;
    }

    // Makes the selection the other kind of day: by a click on the choice,
    // or by its key.
    void toggleSelection(bool byKey) const
    {
        const int choice = markerShown(0) ? 1 : 0;
        if (byKey)
            press(choice == 1 ? Qt::Key_N : Qt::Key_W, Qt::AltModifier);
        else
            clickChoice(choice);
    }

    // Removes the holiday list's first row in its dialog (Ctrl+L, a click
    // on the row, Delete, Escape).
    void removeFirstListed()
    {
        std::vector<std::string> unexpected;
        const std::size_t played = PlayDialogs(
            [&] { press(Qt::Key_L, Qt::ControlModifier); },
            {[](QWidget* top) {
                auto* dialog = ActiveDialog<HolidayListDialog>(top);
                if (dialog == nullptr)
                    return false;
                auto* table = dialog->findChild<QTableView*>(QStringLiteral("HolidayTable"));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  table->visualRect(table->model()->index(0, 0)).center());
                QTest::keyClick(table, Qt::Key_Delete);
                QTest::keyClick(dialog, Qt::Key_Escape);
                return true;
            }},
            unexpected);
        EXPECT_EQ(played, 1u);
        EXPECT_TRUE(unexpected.empty());
        activate();
    }

    QString filePath() const { return QDir(folder.path()).filePath(QStringLiteral("daytab.dat")); }
    std::vector<SeenBox> click(const char* button, const std::function<void(QMessageBox&)>& answer = {}) const
    {
        const std::vector<SeenBox> seen =
            DialogsDuring([&] { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }, answer);
        activate();
        return seen;
    }
    // The window is the active one again, as the window system makes it
    // once a box on it has closed.
    void activate() const
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    static std::function<void(QMessageBox&)> Answer(const char* name)
    {
        return [name](QMessageBox& box) {
            auto* button = box.findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            QTest::mouseClick(button, Qt::LeftButton);
        };
    }

    QTemporaryDir folder;
};

// One state the window went through: its settings, its drawn shades and the
// name of the step that led there.
struct Seen {
    CalendarSettings settings;
    std::vector<QColor> shades;
    QString step;
};

class RandomChanges : public SettingsUndoTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomChanges, UndoneOneByOneAndRedoneAgain)
{
    constexpr int kSteps = 20, kSaved = 10;
    std::mt19937 random(GetParam());
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<Seen> seen{{settings(), shades(), {}}};
    while (static_cast<int>(seen.size()) <= kSteps) {
        const int kind = pick(0, 9);
        const bool byKey = pick(0, 1) == 1;
        QString step;
        if (kind <= 5) {   // a date
            const int column = pick(1, 7), row = pick(2, 7);
            if (!select(column, row))
                continue;
            const CalendarDate d = MonthGridGeometry(*picture(), state()).dateAt({std::int16_t(column), std::int16_t(row)});
            step = (markerShown(0) ? QStringLiteral("Mark %1 Non-Working") : QStringLiteral("Mark %1 Working"))
                       .arg(Isolated(ShortDateText(d)));
            toggleSelection(byKey);
        } else if (kind <= 7) {   // a weekday
            const int column = pick(1, 7);
            pressCell(column, 1);
            if (!markerShown(0) && !markerShown(1))
                pressCell(column, 1);
            const bool working = markerShown(0);
            if (working && std::count(state().WeekendDays.begin() + 1, state().WeekendDays.end(), Flag::kTrue) >= 6)
                continue;
            const QString weekday = QLocale().standaloneDayName(column == 1 ? 7 : column - 1);
            step = (working ? QStringLiteral("Mark Every %1 Non-Working") : QStringLiteral("Mark Every %1 Working"))
                       .arg(weekday);
            toggleSelection(byKey);
        } else if (kind == 8) {   // the holiday list
            if (state().HolidayCount == 0)
                continue;
            step = QStringLiteral("Edit Holiday List");
            removeFirstListed();
        } else {   // the region, where its dialog would only slow the test
            const char* const codes[] = {"DE-BY", "FR", "US"};
            const QString code = QString::fromLatin1(codes[pick(0, 2)]);
            if (state().Region.code == code.toStdString())
                continue;
            step = QStringLiteral("Region ") + code;
            owner().change(step, [&](CalendarState& s) { s.Region = LoadRegion(code).value(); });
        }
        ASSERT_NE(settings(), seen.back().settings) << step.toStdString();
        seen.push_back({settings(), shades(), step});
        // Each change is one step, named for what it did.
        ASSERT_EQ(stack().count(), static_cast<int>(seen.size()) - 1);
        EXPECT_EQ(action("UndoSettings").text(), QStringLiteral("Undo ") + step);
        if (seen.size() == kSaved + 1) {
            ASSERT_TRUE(click("Command2_1").empty());
            ASSERT_FALSE(window->isWindowModified());
        }
    }
    EXPECT_FALSE(action("RedoSettings").isEnabled());

    const auto expectAt = [&](int i) {
        SCOPED_TRACE(testing::Message() << "at step " << i);
        EXPECT_EQ(settings(), seen[i].settings);
        if (i % 4 == 0) {
            EXPECT_EQ(shades(), seen[i].shades);
        }
        // The title's mark is off wherever the settings are the saved ones.
        EXPECT_EQ(window->isWindowModified(), seen[i].settings != seen[kSaved].settings);
        EXPECT_EQ(stack().isClean(), i == kSaved);
    };
    for (int i = kSteps; i > 0; --i) {
        EXPECT_EQ(action("UndoSettings").text(), QStringLiteral("Undo ") + seen[i].step);
        press(Qt::Key_Z, Qt::ControlModifier);
        expectAt(i - 1);
    }
    // Nothing is left to undo.
    EXPECT_FALSE(action("UndoSettings").isEnabled());
    EXPECT_EQ(action("UndoSettings").text(), QStringLiteral("Undo"));
    press(Qt::Key_Z, Qt::ControlModifier);
    expectAt(0);
    // Ctrl+Y and Ctrl+Shift+Z both redo.
    for (int i = 1; i <= kSteps; ++i) {
        EXPECT_EQ(action("RedoSettings").text(), QStringLiteral("Redo ") + seen[i].step);
        if (i % 2 == 1)
            press(Qt::Key_Y, Qt::ControlModifier);
        else
            press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        expectAt(i);
    }
    EXPECT_FALSE(action("RedoSettings").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomChanges, testing::Values(1u, 7u, 2026u));

// The keys of the start box are its own: Ctrl+Z there takes back the typing,
// not the last mark.
TEST_F(SettingsUndoTest, CtrlZInATextBoxUndoesTheTyping)
{
    ASSERT_TRUE(select(3, 2));   // Tuesday 3 February
    toggleSelection(false);
    ASSERT_TRUE(IsHoliday(state(), Ymd(2026, 2, 3)));
    QTest::mouseClick(text(2), Qt::LeftButton);
    QTest::keyClicks(text(2), QStringLiteral("5"));
    const QString typed = text(2)->text();
    ASSERT_NE(typed, QStringLiteral("0"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(2)->text(), QStringLiteral("0"));
    EXPECT_TRUE(IsHoliday(state(), Ymd(2026, 2, 3)));
    // Out of the box, the same key undoes the mark.
    press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), text(2));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(IsHoliday(state(), Ymd(2026, 2, 3)));
    EXPECT_EQ(shadeOf(Ymd(2026, 2, 3)), kWhite);
}

// The month view's menu has both entries, named for the step in the
// locale's short date, and its Undo entry undoes it.
TEST_F(SettingsUndoTest, TheMenusEntriesSayWhatTheyUndoAndRedo)
{
    const struct {
        const char* name;
        QLocale locale;
        const char* date;
    } rows[] = {
        {"US", QLocale(QLocale::English, QLocale::UnitedStates), "2/12/2026"},
        {"Britain", QLocale(QLocale::English, QLocale::UnitedKingdom), "12/02/2026"},
        {"Germany", QLocale(QLocale::German, QLocale::Germany), "12.02.2026"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QLocale::setDefault(row.locale);
        open(Ymd(2026, 2, 10));
        activate();
        ASSERT_TRUE(select(5, 3));   // Thursday 12 February
        toggleSelection(false);
        const QString step = QStringLiteral("Mark %1 Non-Working").arg(Isolated(QString::fromLatin1(row.date)));
        // The texts and states of the two entries, as the menu shows them,
        // and then the entry named `chosen` clicked.
        const auto menuSays = [&](const char* chosen) {
            QStringList said;
            std::vector<std::string> unexpected;
            const DialogStep read = [&](QWidget* top) {
                auto* menu = qobject_cast<QMenu*>(top);
                if (menu == nullptr || menu->objectName() != QLatin1String("MonthViewMenu"))
                    return false;
                for (const char* name : {"UndoSettings", "RedoSettings"}) {
                    const QAction* entry = MenuEntry(*menu, QString::fromLatin1(name));
                    said << (entry == nullptr ? QStringLiteral("(none)")
                                              : entry->text() + (entry->isEnabled() ? QString() : QStringLiteral(" (off)")));
                }
                if (QAction* entry = MenuEntry(*menu, QString::fromLatin1(chosen)))
                    ClickMenuEntry(*menu, *entry);
                return true;
            };
            PlayDialogs([&] { QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                                                picture()->mapTo(window.get(), cellCentre(2, 6))); },
                        {read}, unexpected);
            EXPECT_TRUE(unexpected.empty());
            return said;
        };
        EXPECT_EQ(menuSays("UndoSettings"), (QStringList{QStringLiteral("Undo ") + step, QStringLiteral("Redo (off)")}));
        EXPECT_FALSE(IsHoliday(state(), Ymd(2026, 2, 12)));
        EXPECT_EQ(shadeOf(Ymd(2026, 2, 12)), kWhite);
        EXPECT_EQ(menuSays("RedoSettings"), (QStringList{QStringLiteral("Undo (off)"), QStringLiteral("Redo ") + step}));
        EXPECT_TRUE(IsHoliday(state(), Ymd(2026, 2, 12)));
        EXPECT_EQ(shadeOf(Ymd(2026, 2, 12)), kLightGrey);
    }
}

// Read is a step: undone, the settings from before it come back as unsaved;
// the steps before it stay.
TEST_F(SettingsUndoTest, ReadIsAStepAndKeepsTheOnesBefore)
{
    ASSERT_TRUE(select(3, 2));   // 3 February
    toggleSelection(false);
    ASSERT_TRUE(click("Command2_1").empty());
    ASSERT_TRUE(select(5, 2));   // 5 February
    toggleSelection(false);
    const CalendarSettings unsaved = settings();
    // Read asks, as it always has, before it drops the unsaved mark.
    ASSERT_EQ(click("Command2_2", Answer("readButton")).size(), 1u);
    EXPECT_FALSE(IsHoliday(state(), Ymd(2026, 2, 5)));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(action("UndoSettings").text(), QStringLiteral("Undo Read Settings File"));

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(settings(), unsaved);
    EXPECT_EQ(shadeOf(Ymd(2026, 2, 5)), kLightGrey);
    EXPECT_TRUE(window->isWindowModified());
    press(Qt::Key_Z, Qt::ControlModifier);   // the mark of 5 February
    EXPECT_FALSE(IsHoliday(state(), Ymd(2026, 2, 5)));
    EXPECT_TRUE(IsHoliday(state(), Ymd(2026, 2, 3)));
    EXPECT_FALSE(window->isWindowModified());
    press(Qt::Key_Y, Qt::ControlModifier);
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(IsHoliday(state(), Ymd(2026, 2, 5)));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(stack().isClean());
}

// Another program adds 12 February to the file; the window marks 3 February
// and Saves with Merge.  The merge is a step of its own, and the saved one.
// Undone, it takes 12 February out of the window but not out of the file:
// the next Save finds it there again and asks.
TEST_F(SettingsUndoTest, UndoingAMergeLeavesTheOtherProgramsDaysToTheNextSave)
{
    ASSERT_TRUE(click("Command2_1").empty());   // the defaults
    QProcess other;
    other.start(QStringLiteral(DAYTAB_PROGRAM),
                {QStringLiteral("--settings"), filePath(), QStringLiteral("--no-work"), QStringLiteral("2026-02-12")});
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    ASSERT_TRUE(select(3, 2));   // 3 February
    toggleSelection(true);
    const CalendarSettings own = settings();

    ASSERT_EQ(click("Command2_1", Answer("mergeButton")).size(), 1u);
    ASSERT_TRUE(IsHoliday(state(), Ymd(2026, 2, 12)));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(action("UndoSettings").text(), QStringLiteral("Undo Merge Changes from the Settings File"));

    const struct {
        const char* name;
        std::function<void()> then;
    } rows[] = {
        {"redone", [&] { press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"saved again", [&] {
             const std::vector<SeenBox> asked = click("Command2_1", Answer("mergeButton"));
             ASSERT_EQ(asked.size(), 1u);
             EXPECT_EQ(asked[0].text, Isolated(QStringLiteral("daytab.dat")) +
                                          QStringLiteral(" holds 1 holiday that this window has not read."));
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(settings(), own);
        EXPECT_EQ(shadeOf(Ymd(2026, 2, 12)), kWhite);
        EXPECT_TRUE(window->isWindowModified());
        const auto file = ReadCalendarSettings(filePath());
        ASSERT_TRUE(std::holds_alternative<CalendarSettings>(file));
        EXPECT_EQ(std::get<CalendarSettings>(file).Holidays.size(), 2u);

        row.then();
        EXPECT_TRUE(IsHoliday(state(), Ymd(2026, 2, 3)));
        EXPECT_TRUE(IsHoliday(state(), Ymd(2026, 2, 12)));
        EXPECT_EQ(shadeOf(Ymd(2026, 2, 12)), kLightGrey);
        EXPECT_FALSE(window->isWindowModified());
    }
}

} // namespace

} // namespace daytab
