// The window from the keyboard alone: the month view's focus cell and its
// keys, the choice keys Alt+W / Alt+N, Enter on buttons and the focus marks,
// driven by real key events on the shown window.
//
// Divisions:
//   The focus cell             where it starts and how it is drawn
//   Moving the focus cell      arrows, pages, Home and End
//   Space and Enter            selecting from the keyboard
//   The choices and the buttons

#include "keyboard_helpers.h"
#include "today_mark.h"

#include "button_keys.h"
#include "settings_file.h"
#include "date_text.h"
#include "test_printers.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <ostream>
#include <string>
#include <vector>

namespace daytab {

// --- The focus cell ---------------------------------------------------------------

TEST_F(KeyboardTest, FocusRingIsDrawnOnlyWhileTheGridHasTheFocus)
{
    openActive(kMarch15);
    const QImage before = shown();
    EXPECT_EQ(ringCell(), Cell{}) << "a ring before the grid has the focus";

    focusGrid();
    const QImage focused = shown();
    EXPECT_EQ(ringCell(), (Cell{6, 4})) << "today";
    // Only the inside of the focus cell changed, and the ring is not red.
    const QRect inside = cellPixels(6, 4).adjusted(2, 2, -2, -2);
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (focused.pixelColor(x, y) != before.pixelColor(x, y)) {
                ASSERT_TRUE(inside.contains(x, y)) << "changed pixel " << x << ',' << y << " outside the focus cell";
            }
    EXPECT_NE(ringColour(), kRed);
    // The ring runs along all four sides (the top one broken by the day
    // number, at the left).
    const QRect ring = inside.adjusted(1, 1, -1, -1);
    for (const QPoint p : {QPoint(ring.right() - 2, ring.top()), QPoint(ring.center().x(), ring.bottom()),
                           QPoint(ring.left(), ring.center().y()), QPoint(ring.right(), ring.center().y())})
        EXPECT_EQ(focused.pixelColor(p), ringColour()) << p.x() << ',' << p.y();

    press({Qt::Key_Tab});
    EXPECT_EQ(QApplication::focusWidget(), control("Command1_0"));
    EXPECT_EQ(shown(), before) << "the month view does not look as before";
}

// The window opens with the focus on "<<" and shows it there, before any key
// is pressed: a Space then visibly goes a year back.  Read from the window's
// picture: the ring along the button's four sides, and none on ">>".
TEST_F(KeyboardTest, FocusRingShowsOnTheFirstButtonFromTheStart)
{
    openActive(kMarch15);
    QWidget* const first = control("Command1_0");
    ASSERT_EQ(QApplication::focusWidget(), first);
    QImage picture = window->grab().toImage();
    picture.setDevicePixelRatio(1);
    picture = picture.scaled(window->size());
    const QColor ring = first->palette().color(QPalette::Highlight);
    const auto ringSides = [&](const char* name) {
        const QWidget* button = control(name);
        // The ring's inner pixels: "<" overlaps the outer one on the right.
        const QRect r = QRect(button->mapTo(window.get(), QPoint(0, 0)), button->size()).adjusted(1, 1, -1, -1);
        int sides = 0;
        for (const QPoint p : {QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom()),
                               QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())})
            sides += picture.pixelColor(p) == ring ? 1 : 0;
        return sides;
    };
    EXPECT_EQ(ringSides("Command1_0"), 4) << "no focus ring on \"<<\" at start-up";
    EXPECT_EQ(ringSides("Command1_3"), 0);
}

// The ring keeps a pixel clear of the cell's day number, which it would
// otherwise cross: one digit and two, in a working and a weekend cell.
TEST_F(KeyboardTest, FocusRingLeavesTheDayNumberClear)
{
    openActive(kMarch15);
    const QImage before = shown();
    focusGrid();
    const struct {
        const char* name;
        std::vector<Key> keys;   // from today, the 15th
        Cell cell;
    } steps[] = {
        {"the 15th", {}, {6, 4}},
        {"the 1st", {Qt::Key_Home}, {6, 2}},
        {"Saturday the 2nd", {Qt::Key_Right}, {7, 2}},
        {"the 31st", {Qt::Key_End}, {1, 7}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        pressAll(step.keys);
        ASSERT_EQ(ringCell(), step.cell);
        const QImage focused = shown();
        const QRect inside = cellInside(step.cell.column, step.cell.row);
        // The number's ink, not today's mark under it.
        QImage unmarked = before;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (unmarked.pixelColor(x, y) == kTodayMarkColour)
                    unmarked.setPixelColor(x, y, before.pixelColor(inside.bottomRight()));
        const QRect number = InkBounds(unmarked, inside, before.pixelColor(inside.bottomRight()));
        ASSERT_FALSE(number.isEmpty()) << "no day number drawn";
        const QRect clear = number.adjusted(-1, -1, 1, 1);
        int covered = 0;
        for (int y = clear.top(); y <= clear.bottom(); ++y)
            for (int x = clear.left(); x <= clear.right(); ++x)
                covered += focused.pixelColor(x, y) != before.pixelColor(x, y) ? 1 : 0;
        EXPECT_EQ(covered, 0) << "pixels of the day number or its margin changed";
    }
}

TEST_F(KeyboardTest, FocusRingAndSelectionFrameShowSideBySide)
{
    openActive(kMarch15);
    pressCell(3, 3);
    focusGrid();
    EXPECT_EQ(ringCell(), (Cell{3, 3}));
    const QImage image = shown();
    // The red frame along the cell's edges is still whole; the ring is inside it.
    const QRect cell = cellPixels(3, 3);
    EXPECT_EQ(image.pixelColor(cell.center().x(), cell.top() + 1), kRed);
    EXPECT_EQ(image.pixelColor(cell.left() + 1, cell.center().y()), kRed);
    EXPECT_EQ(image.pixelColor(cell.center().x(), cell.top() + 3), ringColour());
}

TEST_F(KeyboardTest, FocusCellStaysWhileAnotherWindowIsInFront)
{
    openActive(kMarch15);
    focusGrid();
    press(Qt::Key_Right);
    ASSERT_EQ(ringCell(), (Cell{7, 4}));
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(ringCell(), Cell{}) << "a ring in a window in the background";
    }
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), picture());
    EXPECT_EQ(ringCell(), (Cell{7, 4}));
}

struct Start {
    const char* name;
    CalendarDate today;
    std::vector<Cell> mousePresses;   // before the grid gains the focus
    std::int16_t monthButton;         // a navigation button pressed then, -1 for none
    Cell expected;
};
void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class FocusCellStart : public KeyboardTest, public testing::WithParamInterface<Start> {};

TEST_P(FocusCellStart, IsTheSelectionElseTodayElseTheFirst)
{
    const Start& s = GetParam();
    openActive(s.today);
    for (const Cell& c : s.mousePresses)
        pressCell(c.column, c.row);
    if (s.monthButton >= 0)
        window->Command1_Click(s.monthButton);
    focusGrid();
    EXPECT_EQ(ringCell(), s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FocusCellStart,
    testing::Values(Start{"today", kMarch15, {}, -1, {6, 4}},
                    Start{"the selected date", kMarch15, {{3, 5}}, -1, {3, 5}},
                    Start{"the selected weekday", kMarch15, {{2, 1}}, -1, {2, 1}},
                    Start{"a selected blank cell", Ymd(2015, 2, 10), {{4, 7}}, -1, {4, 7}},
                    Start{"today once the selection is cleared", kMarch15, {{3, 5}, {3, 5}}, -1, {6, 4}},
                    Start{"the selection in another month", kMarch15, {{3, 5}}, 2, {3, 5}},
                    Start{"today as a grey day of the next month", Ymd(2024, 3, 31), {}, 2, {1, 2}},
                    Start{"the 1st when today is not shown", kMarch15, {}, 2, {2, 2}}),
    NameOfCase<Start>);

// --- Moving the focus cell ------------------------------------------------------

struct Move {
    const char* name;
    CalendarDate today;
    std::vector<Key> keys;
    Cell expected;
    CalendarDate month;   // the 1st of the month shown afterwards
    bool rightToLeft = false;
};
void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }

class FocusCellMoves : public KeyboardTest, public testing::WithParamInterface<Move> {};

TEST_P(FocusCellMoves, ToTheExpectedCellAndMonth)
{
    const Move& m = GetParam();
    openActive(m.today);
    if (m.rightToLeft)
        window->setLayoutDirection(Qt::RightToLeft);
    focusGrid();
    pressAll(m.keys);
    EXPECT_EQ(ringCell(), m.expected);
    EXPECT_EQ(state().CurrentMonth.year(), m.month.year());
    EXPECT_EQ(state().CurrentMonth.month(), m.month.month());
    EXPECT_EQ(control<QLabel>("Label1")->text(), MonthTitle(m.month));
}

const Key kLeft{Qt::Key_Left}, kRight{Qt::Key_Right}, kUp{Qt::Key_Up}, kDown{Qt::Key_Down};
const Key kHome{Qt::Key_Home}, kEnd{Qt::Key_End}, kPageUp{Qt::Key_PageUp}, kPageDown{Qt::Key_PageDown};
const Key kYearBack{Qt::Key_PageUp, Qt::ControlModifier}, kYearOn{Qt::Key_PageDown, Qt::ControlModifier};
constexpr CalendarDate kMarch = Ymd(2024, 3, 1);

INSTANTIATE_TEST_SUITE_P(
    Days, FocusCellMoves,
    testing::Values(Move{"right a day", kMarch15, {kRight}, {7, 4}, kMarch},
                    Move{"left a day", kMarch15, {kLeft}, {5, 4}, kMarch},
                    Move{"down a week", kMarch15, {kDown}, {6, 5}, kMarch},
                    Move{"up a week", kMarch15, {kUp}, {6, 3}, kMarch},
                    Move{"right from Saturday to the next Sunday", kMarch15, {kRight, kRight}, {1, 5}, kMarch},
                    Move{"left from Sunday to the Saturday before", Ymd(2024, 3, 17), {kLeft}, {7, 4}, kMarch},
                    Move{"onto a grey day that is shown", Ymd(2024, 3, 31), {kRight}, {2, 7}, kMarch},
                    Move{"home to the 1st", kMarch15, {kHome}, {6, 2}, kMarch},
                    Move{"end to the last day", kMarch15, {kEnd}, {1, 7}, kMarch},
                    Move{"keypad arrows", kMarch15, {{Qt::Key_Right, Qt::KeypadModifier}}, {7, 4}, kMarch}));

INSTANTIATE_TEST_SUITE_P(
    Header, FocusCellMoves,
    testing::Values(Move{"up from the first week to the weekday", kMarch15, {kHome, kUp}, {6, 1}, kMarch},
                    Move{"down from the weekday back to the first week", kMarch15, {kHome, kUp, kDown}, {6, 2},
                         kMarch},
                    Move{"up stops at the header", kMarch15, {kHome, kUp, kUp}, {6, 1}, kMarch},
                    Move{"along the header", kMarch15, {kHome, kUp, kLeft, kLeft}, {4, 1}, kMarch},
                    Move{"the header ends at Saturday", kMarch15, {kHome, kUp, kRight, kRight}, {7, 1}, kMarch}));

// February 2024: weeks from 28 January to 2 March.  April 2024: from
// 31 March to 4 May, five weeks and a blank row.
INSTANTIATE_TEST_SUITE_P(
    PastTheShownWeeks, FocusCellMoves,
    testing::Values(Move{"left from the first cell to the month before", Ymd(2024, 3, 1),
                         {kHome, kLeft, kLeft, kLeft, kLeft, kLeft, kLeft}, {7, 5}, Ymd(2024, 2, 1)},
                    Move{"down from the last week to the month after", kMarch15, {kEnd, kDown}, {1, 3}, Ymd(2024, 4, 1)},
                    Move{"down past the last week, over the blank row", Ymd(2024, 4, 30), {kDown}, {3, 3},
                         Ymd(2024, 5, 1)},
                    Move{"two weeks down, over the blank row", Ymd(2024, 4, 30), {kDown, kDown}, {3, 4},
                         Ymd(2024, 5, 1)},
                    Move{"right from the last shown day, over the blank row", Ymd(2024, 4, 30),
                         {kRight, kRight, kRight, kRight, kRight}, {1, 3}, Ymd(2024, 5, 1)}));

INSTANTIATE_TEST_SUITE_P(
    Months, FocusCellMoves,
    testing::Values(Move{"page down keeps the day", kMarch15, {kPageDown}, {2, 4}, Ymd(2024, 4, 1)},
                    Move{"page up keeps the day", kMarch15, {kPageUp}, {5, 4}, Ymd(2024, 2, 1)},
                    Move{"the 31st becomes the last day of February", Ymd(2024, 1, 31), {kPageDown}, {5, 6},
                         Ymd(2024, 2, 1)},
                    Move{"ctrl page up: a year back", kMarch15, {kYearBack}, {4, 4}, Ymd(2023, 3, 1)},
                    Move{"ctrl page down: a year on", kMarch15, {kYearOn}, {7, 4}, Ymd(2025, 3, 1)},
                    Move{"the weekday header stays", kMarch15, {kHome, kUp, kPageDown}, {6, 1}, Ymd(2024, 4, 1)},
                    Move{"a grey day keeps its day number", kMarch15, {kHome, kLeft, kPageDown}, {2, 6},
                         Ymd(2024, 4, 1)}));

// The keys go as far as the buttons: from December 2050 no month on, from
// January 1991 no month back (the buttons' own limits are tested with them).
INSTANTIATE_TEST_SUITE_P(
    Limits, FocusCellMoves,
    testing::Values(Move{"no page down past December 2050", Ymd(2050, 12, 1), {kPageDown}, {5, 2}, Ymd(2050, 12, 1)},
                    Move{"no move past the last week of December 2050", Ymd(2050, 12, 31), {kDown, kDown}, {7, 6},
                         Ymd(2050, 12, 1)},
                    Move{"no page up before January 1991", Ymd(1991, 1, 1), {kPageUp}, {3, 2}, Ymd(1991, 1, 1)},
                    Move{"no year back before January 1991", Ymd(1991, 1, 1), {kYearBack}, {3, 2}, Ymd(1991, 1, 1)},
                    Move{"no move before the first week of January 1991", Ymd(1991, 1, 1), {kLeft, kLeft, kLeft},
                         {1, 2}, Ymd(1991, 1, 1)},
                    Move{"a month back just inside the limit", Ymd(1991, 1, 15), {kPageUp}, {7, 4}, Ymd(1990, 12, 1)}));

// Right to left the grid runs from Sunday at the right, so the ring of
// weekday column c is drawn at place 8 - c from the left: from Friday 15
// March, at place 2, a day back is Thursday at place 3, to the right.
INSTANTIATE_TEST_SUITE_P(
    RightToLeft, FocusCellMoves,
    testing::Values(Move{"right goes a day back", kMarch15, {kRight}, {3, 4}, kMarch, true},
                    Move{"left goes a day on", kMarch15, {kLeft}, {1, 4}, kMarch, true},
                    Move{"up and down stay", kMarch15, {kUp}, {2, 3}, kMarch, true},
                    Move{"right along the header goes towards Sunday", kMarch15, {kHome, kUp, kRight}, {3, 1}, kMarch,
                         true}));

TEST_F(KeyboardTest, KeysWithoutTheFocusCellAreLeftAlone)
{
    openActive(kMarch15);
    // Elsewhere the arrows do not reach the month view, and on it the keys
    // with modifiers that it does not use pass through.
    text(2)->setFocus(Qt::OtherFocusReason);
    press(kRight);
    EXPECT_EQ(ringCell(), Cell{});
    control("Command1_0")->setFocus(Qt::OtherFocusReason);
    focusGrid();
    press({Qt::Key_Home, Qt::ControlModifier});
    press({Qt::Key_Right, Qt::AltModifier});
    press({Qt::Key_Down, Qt::ControlModifier});
    EXPECT_EQ(ringCell(), (Cell{6, 4}));
    EXPECT_EQ(state().CurrentMonth, kMarch15);
}

TEST_F(KeyboardTest, MonthTurnedByKeysIsTheButtonsTurn)
{
    // The same month, grid, title and emptied calculator as the button.
    openActive(kMarch15);
    focusGrid();
    press({Qt::Key_Space});
    ASSERT_FALSE(text(1)->text().isEmpty());
    press(kPageDown);
    const CalendarState byKey = state();
    EXPECT_TRUE(text(1)->text().isEmpty());

    open(kMarch15);
    window->Command1_Click(2);
    EXPECT_EQ(state().CurrentMonth, byKey.CurrentMonth);
    EXPECT_EQ(state().MonthGrid, byKey.MonthGrid);
}

// --- Space and Enter ------------------------------------------------------------

struct Pressing {
    const char* name;
    CalendarDate today;
    std::vector<Key> keys;   // to reach the cell
    Cell cell;
};
void PrintTo(const Pressing& p, std::ostream* os) { *os << p.name; }

class SpaceAndEnter : public KeyboardTest, public testing::WithParamInterface<Pressing> {};

// Whatever a left press at the centre of the cell does, Space, Enter and the
// keypad's Enter do: the same selection, frame, markers and calculator.
TEST_P(SpaceAndEnter, ActAsALeftPressAtTheCentreOfTheCell)
{
    const Pressing& p = GetParam();
    for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        for (int times = 1; times <= 2; ++times) {
            SCOPED_TRACE(testing::Message() << times << " press(es)");
            open(p.today);
            state().WeekendDays[4] = Flag::kTrue;   // Wednesday
            AddHoliday(state(), Ymd(2024, 3, 13));
            for (int i = 0; i < times; ++i)
                pressCell(p.cell.column, p.cell.row);
            const CalendarState byMouse = state();
            const bool marker0 = markerShown(0), marker1 = markerShown(1);
            const QString texts[] = {text(1)->text(), text(2)->text(), text(3)->text()};
            const QImage image = shown();

            openActive(p.today);
            state().WeekendDays[4] = Flag::kTrue;
            AddHoliday(state(), Ymd(2024, 3, 13));
            focusGrid();
            pressAll(p.keys);
            ASSERT_EQ(ringCell(), p.cell);
            for (int i = 0; i < times; ++i)
                press({k});
            EXPECT_EQ(state(), byMouse);
            EXPECT_EQ(markerShown(0), marker0);
            EXPECT_EQ(markerShown(1), marker1);
            for (int n = 1; n <= 3; ++n)
                EXPECT_EQ(text(n)->text(), texts[n - 1]) << "Text" << n;
            press({Qt::Key_Tab});   // the ring goes, the drawing stays
            EXPECT_EQ(shown(), image);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, SpaceAndEnter,
                         testing::Values(Pressing{"a working date", kMarch15, {}, {6, 4}},
                                         Pressing{"a holiday", kMarch15, {kLeft, kLeft}, {4, 4}},
                                         Pressing{"a grey day", kMarch15, {kHome, kLeft}, {5, 2}},
                                         Pressing{"a working weekday", kMarch15, {kHome, kUp}, {6, 1}},
                                         Pressing{"a weekend day", kMarch15, {kHome, kUp, kLeft, kLeft}, {4, 1}}));

// The keys step over blank cells, but a blank cell selected by the mouse is
// where the focus cell starts; Space there is a second press on it.
TEST_F(KeyboardTest, SpaceOnABlankCellSelectedByTheMouseIsASecondPress)
{
    const CalendarDate february2015 = Ymd(2015, 2, 28);   // four weeks, two blank rows
    open(february2015);
    pressCell(7, 7);
    pressCell(7, 7);
    const CalendarState byMouse = state();
    const QImage image = shown();

    openActive(february2015);
    pressCell(7, 7);
    focusGrid();
    ASSERT_EQ(ringCell(), (Cell{7, 7}));
    press({Qt::Key_Space});
    EXPECT_EQ(state(), byMouse);
    press({Qt::Key_Tab});
    EXPECT_EQ(shown(), image);
}

TEST_F(KeyboardTest, HeldSpaceSelectsOnce)
{
    openActive(kMarch15);
    focusGrid();
    pressHeld(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    EXPECT_TRUE(markerShown(0));
}

// --- The choices and the buttons ------------------------------------------------

TEST_F(KeyboardTest, AltWAndAltNMarkFromAnywhereInTheWindow)
{
    openActive(kMarch15);
    focusGrid();
    press({Qt::Key_Space});   // 15 March, a working day
    ASSERT_TRUE(markerShown(0));
    const char* const places[] = {"Picture2", "Text2", "Command2_0", "Command1_3"};
    for (const char* place : places) {
        SCOPED_TRACE(place);
        control(place)->setFocus(Qt::TabFocusReason);
        press({Qt::Key_N, Qt::AltModifier});
        EXPECT_TRUE(IsHoliday(state(), kMarch15));
        EXPECT_TRUE(markerShown(1));
        EXPECT_FALSE(markerShown(0));
        press({Qt::Key_W, Qt::AltModifier});
        EXPECT_FALSE(IsHoliday(state(), kMarch15));
        EXPECT_TRUE(markerShown(0));
        EXPECT_EQ(QApplication::focusWidget(), control(place)) << "the focus moved";
        EXPECT_TRUE(window->isVisible());
    }
    // The letters alone are typed as usual.
    text(2)->setFocus(Qt::TabFocusReason);
    text(2)->clear();
    press({Qt::Key_N});
    EXPECT_EQ(text(2)->text(), QStringLiteral("n"));
    EXPECT_EQ(state().HolidayCount, 0);
}

TEST_F(KeyboardTest, AltNOnASelectedWeekdayMakesItAWeekendDay)
{
    openActive(kMarch15);
    focusGrid();
    pressAll({kHome, kUp, kLeft, kLeft, kLeft, Key{Qt::Key_Space}, Key{Qt::Key_N, Qt::AltModifier}});
    EXPECT_EQ(state().WeekendDays[3], Flag::kTrue) << "Tuesday";
    EXPECT_TRUE(markerShown(1));
    // The shading shows in the view.
    EXPECT_EQ(colourAt(cellCentre(3, 5)), QColor(192, 192, 192));
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButtonButStillCalculatesInTheBoxes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    openActive(kMarch15);
    window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
    const struct {
        const char* button;
        CalendarDate month;
    } rows[] = {{"Command1_2", Ymd(2024, 4, 12)}, {"Command1_0", Ymd(2023, 4, 12)}, {"Command1_1", Ymd(2023, 3, 15)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        control(row.button)->setFocus(Qt::TabFocusReason);
        press({Qt::Key_Return});
        EXPECT_EQ(state().CurrentMonth, row.month);
        EXPECT_EQ(QApplication::focusWidget(), control(row.button));
    }
    // A held Enter presses once, as a held Space does.
    pressHeld(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(state().CurrentMonth, Ymd(2023, 2, 15));

    control("Command2_1")->setFocus(Qt::TabFocusReason);
    press({Qt::Key_Enter, Qt::KeypadModifier});
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("daytab.dat")))) << "Save was not pressed";

    text(1)->setText(ShortDateText(kMarch15));
    text(2)->setText(QStringLiteral("1"));
    text(2)->setFocus(Qt::TabFocusReason);
    press({Qt::Key_Return});
    EXPECT_EQ(text(3)->text(), ShortDateText(Ymd(2024, 3, 18)));
    // The start's month comes into view.
    EXPECT_EQ(state().CurrentMonth, kMarch15);
}

// The ring is drawn on a button that has the keyboard focus; otherwise the
// button looks exactly as the application's style draws it.
TEST_F(KeyboardTest, FocusedButtonsShowARingAndUnfocusedOnesTheStylesOwnLook)
{
    openActive(kMarch15);
    press({Qt::Key_Tab});   // the keyboard has been used in the window
    const auto grabWith = [](QPushButton* button, QStyle* style) {
        QStyle* const own = button->style();
        button->setStyle(style);
        const QImage image = button->grab().toImage();
        button->setStyle(own);
        return image;
    };
    for (const char* name : {"Command1_0", "Command1_1", "Command1_3", "Command2_0", "Command2_1", "Command2_2"}) {
        SCOPED_TRACE(name);
        auto* button = control<QPushButton>(name);
        text(3)->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(button->grab().toImage(), grabWith(button, nullptr)) << "unfocused";

        button->setFocus(Qt::OtherFocusReason);
        const QImage ours = button->grab().toImage();
        const QImage styles = grabWith(button, nullptr);
        const int w = ButtonKeys::kRingWidth;
        const QRect inside = ours.rect().adjusted(w, w, -w, -w);
        const QColor highlight = button->palette().color(QPalette::Highlight);
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                if (inside.contains(x, y))
                    ASSERT_EQ(ours.pixelColor(x, y), styles.pixelColor(x, y)) << x << ',' << y << " inside the ring";
                else
                    ASSERT_EQ(ours.pixelColor(x, y), highlight) << x << ',' << y << " on the ring";
            }
    }
}

} // namespace daytab
