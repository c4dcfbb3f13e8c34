// The month view as Qt hands it to screen readers: a table of day cells with
// weekday headers, their names, descriptions and states.

#include "keyboard_helpers.h"

#include "settings_file.h"
#include "ui/announcer.h"
#include "test_printers.h"

#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

#include <ostream>
#include <string>
#include <vector>

namespace daytab {

namespace {

// What a screen reader reads of the window; the events that tell it of
// changes reach a reader only through a platform bridge, and the AT-SPI test
// checks them there.
class AccessibleTest : public KeyboardTest {
protected:
    // Qt keeps one interface per object and owns it, so repeated calls give the same pointer,
    // pointers can be compared, and nothing here deletes one.
    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(picture()); }
    // Column and row count from 1, with row 1 the weekday row. The headers are the children after
    // the 42 day cells, so (5, 1) is child 42 + 4 = 46. A day cell goes through the table, which
    // counts from 0: (6, 4) is its cellAt(2, 5), child 2 * 7 + 5 = 19.
    QAccessibleInterface* cellAt(int column, int row) const
    {
        return row == 1 ? table()->child(42 + column - 1) : table()->tableInterface()->cellAt(row - 2, column - 1);
    }
};

} // namespace

TEST_F(AccessibleTest, MonthViewIsATableOfDayCellsWithWeekdayHeaders)
{
    openActive(kMarch15);
    QAccessibleInterface* t = table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->role(), QAccessible::Table);
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("Month view"));
    EXPECT_EQ(t->text(QAccessible::Description), QStringLiteral("March 2024"));
    QAccessibleTableInterface* grid = t->tableInterface();
    ASSERT_NE(grid, nullptr);
    // The table's rows are the six weeks only. The weekday headers are children without being a
    // row, hence 6 * 7 + 7 = 49 children.
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->columnCount(), 7);
    ASSERT_EQ(t->childCount(), 49);

    const char* const weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 49; ++i) {
        SCOPED_TRACE(testing::Message() << "child " << i);
        QAccessibleInterface* child = t->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->parent(), t);
        EXPECT_EQ(t->indexOfChild(child), i);
        // What the AT-SPI bridge asks for a child's place: cellAt(i / 7, i % 7),
        // which must be the child itself for a day cell and never null.
        QAccessibleInterface* placed = grid->cellAt(i / 7, i % 7);
        // For the headers, i = 42 to 48, the row asked for is 6, one past the last, so the check
        // is only that something comes back, not that it is the header.
        ASSERT_NE(placed, nullptr);
        if (i < 42) {
            EXPECT_EQ(placed, child);
            EXPECT_EQ(child->role(), QAccessible::Cell);
            QAccessibleTableCellInterface* cell = child->tableCellInterface();
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->rowIndex(), i / 7);
            EXPECT_EQ(cell->columnIndex(), i % 7);
            EXPECT_EQ(cell->table(), t);
            const QList<QAccessibleInterface*> headers = cell->columnHeaderCells();
            // Child 19, for example, is in column 19 % 7 = 5, so its one header is child 47,
            // Friday.
            ASSERT_EQ(headers.size(), 1);
            EXPECT_EQ(headers.front(), t->child(42 + i % 7));
        } else {
            EXPECT_EQ(child->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(child->text(QAccessible::Name), QString::fromLatin1(weekdays[i - 42]));
            EXPECT_EQ(grid->columnDescription(i - 42), QString::fromLatin1(weekdays[i - 42]));
        }
    }
    // None of these three places lies within the 6 by 7 grid, and null would still be an error.
    for (const auto& [row, column] : {std::pair{-1, -1}, std::pair{6, 7}, std::pair{100, 3}})
        EXPECT_NE(grid->cellAt(row, column), nullptr) << row << ',' << column;
    // A cell's place on the screen is where it is drawn.
    const QRect drawn(picture()->mapToGlobal(pixelAt(500, 300)), picture()->mapToGlobal(pixelAt(600, 400)));
    // In the units pixelAt takes, a cell is 100 by 100, so column 6, row 4 spans 500 to 600 across
    // and 300 to 400 down.
    EXPECT_TRUE(drawn.contains(cellAt(6, 4)->rect().center()));
    // A QRect made from two corners counts both of them, so its width is one more than their
    // distance; hence the leeway of 1.
    EXPECT_LE(std::abs(cellAt(6, 4)->rect().width() - drawn.width()), 1);
    EXPECT_EQ(t->childAt(drawn.center().x(), drawn.center().y()), cellAt(6, 4));
}

// One case: the locale and current day to open the window with, the cell by column and row, and
// its two expected texts. expectedName is a QString because a name can hold letters outside ASCII,
// as in "März".
struct Told {
    const char* name;
    QLocale locale;
    CalendarDate today;
    Cell cell;
    QString expectedName;
    const char* description;
};
// googletest calls this to print a case in a failure message, which then shows the case's name
// instead of its raw bytes.
void PrintTo(const Told& t, std::ostream* os) { *os << t.name; }

class CellTexts : public AccessibleTest, public testing::WithParamInterface<Told> {};

TEST_P(CellTexts, NameTheDateAndTellItsStatus)
{
    const Told& t = GetParam();
    QLocale::setDefault(t.locale);
    open(t.today);
    // This change and the next go straight into the state after the window is open, with no key or
    // click, so the cells' texts have to follow the state itself.
    AddHoliday(state(), Ymd(2024, 3, 13));
    // Index 1 is Sunday, so 5 is Thursday. The mark reaches 14 March through its weekday, not
    // through its date.
    state().WeekendDays[5] = Flag::kTrue;   // Thursday
    EXPECT_EQ(cellAt(t.cell.column, t.cell.row)->text(QAccessible::Name), t.expectedName);
    EXPECT_EQ(cellAt(t.cell.column, t.cell.row)->text(QAccessible::Description), QString::fromLatin1(t.description));
}

const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// For March 2024 the grid runs from Sunday 25 February at (1, 2) to Saturday 6 April at (7, 7).
// February 2015 starts on a Sunday and fills rows 2 to 5 exactly, so row 6 is blank. The Wednesday
// header stays a working day although 13 March is a holiday, and the German cases expect the
// status in English: only the names follow the locale.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellTexts,
    testing::Values(
        Told{"today, a working date", kUs, kMarch15, {6, 4}, QStringLiteral("Friday, March 15, 2024"),
             "working day, today"},
        Told{"a weekend date", kUs, kMarch15, {7, 4}, QStringLiteral("Saturday, March 16, 2024"), "non-working day"},
        Told{"a holiday", kUs, kMarch15, {4, 4}, QStringLiteral("Wednesday, March 13, 2024"), "non-working day"},
        Told{"a date of a weekday made weekend", kUs, kMarch15, {5, 4}, QStringLiteral("Thursday, March 14, 2024"),
             "non-working day"},
        Told{"a working grey day", kUs, kMarch15, {2, 7}, QStringLiteral("Monday, April 1, 2024"),
             "working day, other month"},
        Told{"a weekend grey day", kUs, kMarch15, {1, 2}, QStringLiteral("Sunday, February 25, 2024"),
             "non-working day, other month"},
        Told{"a blank cell", kUs, Ymd(2015, 2, 10), {3, 6}, QStringLiteral("No date"), ""},
        Told{"a working weekday", kUs, kMarch15, {2, 1}, QStringLiteral("Monday"), "working day"},
        Told{"a weekend weekday", kUs, kMarch15, {1, 1}, QStringLiteral("Sunday"), "non-working day"},
        Told{"a date in German", QLocale(QLocale::German, QLocale::Germany), kMarch15, {6, 4},
             QStringLiteral("Freitag, 15. März 2024"), "working day, today"},
        Told{"a weekday in German", QLocale(QLocale::German, QLocale::Germany), kMarch15, {4, 1},
             QStringLiteral("Mittwoch"), "working day"}),
    NameOfCase<Told>);

// Follows one run of keys: no focus, focus on today, one day selected, a whole weekday selected,
// nothing selected, focus gone. Focus and selection are checked apart, because a cell can have one
// without the other.
TEST_F(AccessibleTest, SelectionAndFocusCellAreTheCellsStates)
{
    openActive(kMarch15);
    QAccessibleTableInterface* grid = table()->tableInterface();
    for (int i = 0; i < 49; ++i) {
        EXPECT_FALSE(table()->child(i)->state().selected) << i;
        EXPECT_FALSE(table()->child(i)->state().focused) << i;
        EXPECT_TRUE(table()->child(i)->state().selectable) << i;
    }
    EXPECT_EQ(table()->focusChild(), nullptr);

    focusGrid();
    EXPECT_TRUE(cellAt(6, 4)->state().focused);
    EXPECT_EQ(table()->focusChild(), cellAt(6, 4));
    press(Qt::Key_Space);
    EXPECT_TRUE(cellAt(6, 4)->state().selected);
    EXPECT_TRUE(cellAt(6, 4)->tableCellInterface()->isSelected());
    EXPECT_EQ(grid->selectedCellCount(), 1);
    EXPECT_EQ(grid->selectedCells(), QList<QAccessibleInterface*>{cellAt(6, 4)});
    EXPECT_TRUE(grid->selectedColumns().isEmpty());

    // Home goes to 1 March at (6, 2), Up to the Friday header at (6, 1) and Left to the Thursday
    // header at (5, 1), where Space selects the whole weekday.
    pressAll({Qt::Key_Home, Qt::Key_Up, Qt::Key_Left, Qt::Key_Space});   // Thursday
    EXPECT_TRUE(cellAt(5, 1)->state().focused);
    EXPECT_FALSE(cellAt(6, 4)->state().focused);
    EXPECT_FALSE(cellAt(6, 4)->state().selected);
    for (int row = 1; row <= 7; ++row)
        EXPECT_TRUE(cellAt(5, row)->state().selected) << "row " << row;
    // The table counts columns from 0, so column 5 of cellAt is 4 here.
    EXPECT_EQ(grid->selectedColumns(), QList<int>{4});
    EXPECT_TRUE(grid->isColumnSelected(4));
    // The header's own state is selected too, but the count takes in the six day cells only.
    EXPECT_EQ(grid->selectedCellCount(), 6);

    press(Qt::Key_Space);   // the second press clears the selection
    for (int i = 0; i < 49; ++i)
        EXPECT_FALSE(table()->child(i)->state().selected) << i;

    press(Qt::Key_Tab);
    EXPECT_EQ(table()->focusChild(), nullptr);
    EXPECT_FALSE(cellAt(5, 1)->state().focused);
}

// The description "Current status of the selection" belongs to one of the two labels at a time and
// has to move to the other when the mark changes, leaving the first one empty.
TEST_F(AccessibleTest, MarkingChangesTheStatusOfTheCellsAndTheChoice)
{
    openActive(kMarch15);
    focusGrid();
    press(Qt::Key_Space);
    auto* working = control<QLabel>("Label2_0");
    auto* nonWorking = control<QLabel>("Label2_1");
    const QString current = QStringLiteral("Current status of the selection");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(working)->text(QAccessible::Description), current);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(nonWorking)->text(QAccessible::Description), QString());

    press({Qt::Key_N, Qt::AltModifier});
    EXPECT_EQ(cellAt(6, 4)->text(QAccessible::Description), QStringLiteral("non-working day, today"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(working)->text(QAccessible::Description), QString());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(nonWorking)->text(QAccessible::Description), current);
    // A weekday made a weekend day changes its header and its six dates.
    pressAll({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space,
              Key{Qt::Key_N, Qt::AltModifier}});   // Wednesday
    // Three of the Up keys lead from row 4 to the header row and the fourth stays there; two Left
    // keys then go from Friday, column 6, to Wednesday, column 4.
    EXPECT_EQ(cellAt(4, 1)->text(QAccessible::Description), QStringLiteral("non-working day"));
    // Rows 3 to 6 hold 6, 13, 20 and 27 March. Rows 2 and 7 fall in the neighbouring months, so
    // their text has an addition and is checked separately.
    for (int row = 3; row <= 6; ++row)
        EXPECT_EQ(cellAt(4, row)->text(QAccessible::Description), QStringLiteral("non-working day")) << row;
    for (const int row : {2, 7})   // 28 February, 3 April
        EXPECT_EQ(cellAt(4, row)->text(QAccessible::Description), QStringLiteral("non-working day, other month"));
}

// "Working Day" and "Non-Working Day" are labels to the window, outside the
// tab order, but buttons to a screen reader: named by their caption, with a
// press action that marks the selection and the key that does the same.
TEST_F(AccessibleTest, ChoiceLabelsAreButtonsWithAPressActionAndTheirKeys)
{
    openActive(kMarch15);
    const struct {
        const char* label;
        const char* name;
        const char* keys;
    } choices[] = {{"Label2_0", "Working Day", "Alt+W"}, {"Label2_1", "Non-Working Day", "Alt+N"}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.label);
        QLabel* const label = control<QLabel>(choice.label);
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << "a label in the tab order";
        QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromLatin1(choice.name));
        EXPECT_EQ(face->text(QAccessible::Accelerator), QString::fromLatin1(choice.keys));
        QAccessibleActionInterface* const actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QString::fromLatin1(choice.keys)});
    }

    // The press action does what a click does: 13 March becomes a holiday,
    // and a working day again.
    pressCell(4, 4);
    // Presses the label through its accessible interface, as a screen reader would, without a
    // mouse event from the test.
    const auto press = [this](const char* label) {
        QAccessible::queryAccessibleInterface(control<QLabel>(label))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    };
    press("Label2_1");
    EXPECT_TRUE(IsHoliday(state(), CalendarDate::fromYmd(2024, 3, 13)));
    // Marker 1 goes with Label2_1 and marker 0 with Label2_0, so the marker has to follow the new
    // status of the selected day.
    EXPECT_TRUE(markerShown(1));
    EXPECT_EQ(cellAt(4, 4)->text(QAccessible::Description), QStringLiteral("non-working day"));
    press("Label2_0");
    EXPECT_FALSE(IsHoliday(state(), CalendarDate::fromYmd(2024, 3, 13)));
    EXPECT_TRUE(markerShown(0));
}

// The focus goes from 15 March to 15 April, a Monday at (2, 4). April 2024 starts on a Monday, so
// rows 2 to 6 run from Sunday 31 March to Saturday 4 May and row 7 is blank.
TEST_F(AccessibleTest, NewMonthRenamesTheCells)
{
    openActive(kMarch15);
    focusGrid();
    press(Qt::Key_PageDown);
    EXPECT_EQ(table()->text(QAccessible::Description), QStringLiteral("April 2024"));
    EXPECT_EQ(cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("Sunday, March 31, 2024"));
    EXPECT_EQ(cellAt(3, 6)->text(QAccessible::Name), QStringLiteral("Tuesday, April 30, 2024"));
    EXPECT_EQ(cellAt(3, 7)->text(QAccessible::Name), QStringLiteral("No date"));
    EXPECT_EQ(table()->focusChild(), cellAt(2, 4));
    EXPECT_EQ(table()->focusChild()->text(QAccessible::Name), QStringLiteral("Monday, April 15, 2024"));
    // The same by the button, with the mouse.
    QTest::mouseClick(control("Command1_1"), Qt::LeftButton);
    EXPECT_EQ(table()->text(QAccessible::Description), QStringLiteral("March 2024"));
    EXPECT_EQ(cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("Sunday, February 25, 2024"));
}

TEST_F(AccessibleTest, ReadChangesTheStatusTheFileGives)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    openActive(kMarch15);
    // Set before Save and Read, so that both work in the temporary folder and not on the settings
    // of whoever runs the tests.
    window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
    AddHoliday(state(), Ymd(2024, 3, 14));
    window->Command2_Click(1);   // Save
    // Now the state differs from the file just saved. That makes Read ask its question and gives
    // it a holiday to bring back.
    RemoveHoliday(state(), Ymd(2024, 3, 14));
    EXPECT_EQ(cellAt(5, 4)->text(QAccessible::Description), QStringLiteral("working day"));
    // Read, which first asks about the unsaved change.
    const std::vector<SeenBox> asked =
        DialogsDuring([&] { QTest::mouseClick(control("Command2_2"), Qt::LeftButton); },
                      [](QMessageBox& box) {
                          QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("readButton")), Qt::LeftButton);
                      });
    // One box and no more: a further message, for instance about the file, would fail here.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(cellAt(5, 4)->text(QAccessible::Description), QStringLiteral("non-working day"));
}

// The window is a frame to a reader, its answer box read-only, and every
// result of a mark, an answer or the title's mark goes to the window's one
// announcement line, a notification named by the result.
TEST_F(AccessibleTest, ResultsAreAnnouncedOnTheWindowsNotificationLine)
{
    openActive(kMarch15);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    auto* answer = control<QLineEdit>("Text3");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(answer)->state().readOnly);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(answer)->state().editable);

    focusGrid();
    press(Qt::Key_Space);   // Friday 15 March 2024: its answer for 0
    EXPECT_EQ(Announcer::LastAnnouncement(*window), QStringLiteral("Resulting date: ") + answer->text());
    press({Qt::Key_N, Qt::AltModifier});
    // Told together, once the event loop runs: the title's mark, the answer
    // worked out again for the new holiday, then the day.
    EXPECT_EQ(answer->text(), QStringLiteral("3/18/2024"));
    // With the 15th a holiday and the 16th and 17th a weekend, the answer for 0 moves on to Monday
    // the 18th. The order of the three lines is part of the check.
    EXPECT_EQ(Announcer::LastAnnouncement(*window),
              QStringLiteral("Unsaved changes\nResulting date: 3/18/2024\nFriday, March 15, 2024: non-working day, today"));
    EXPECT_TRUE(window->isWindowModified());
    // Gathers the notifications among the frame's direct children, so that a second announcement
    // line would be noticed.
    const QList<QAccessibleInterface*> lines = [&] {
        QList<QAccessibleInterface*> found;
        for (int i = 0; i < frame->childCount(); ++i)
            if (frame->child(i)->role() == QAccessible::Notification)
                found.append(frame->child(i));
        return found;
    }();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0]->text(QAccessible::Name), Announcer::LastAnnouncement(*window));
    EXPECT_FALSE(lines[0]->state().invisible);

    press({Qt::Key_W, Qt::AltModifier});   // back as it was: the mark goes
    EXPECT_FALSE(window->isWindowModified());
    // Taking the holiday back returns the answer to the 15th. The unsaved mark goes although two
    // changes were made, because the settings are again what they were at the start.
    EXPECT_EQ(Announcer::LastAnnouncement(*window),
              QStringLiteral("No unsaved changes\nResulting date: 3/15/2024\nFriday, March 15, 2024: working day, today"));
}

} // namespace daytab
