// Selecting a weekday or a date in the month view and marking it as a
// working or non-working day, driven by real mouse events.
//
// Divisions:
//   Selecting                    a weekday or a date, and its frame
//   Marking dates                "Working Day" and "Non-Working Day" on a date
//   Marking weekdays             the same on a weekday column
//   The full holiday list        the warning and what stays unchanged
//   Clicks that are no clicks    and clicks with nothing selected
//   Marking after navigation

#include "gui_helpers.h"

#include "date_text.h"
#include "listed_dates.h"
#include "test_printers.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace daytab {
using std::chrono::days;

namespace {

// March 2024 starts on a Friday: its six week rows run from 25 February to
// 6 April.  February 2015 starts on a Sunday and fills four rows only.
constexpr CalendarDate kMarch2024 = CalendarDate::fromYmd(2024, 3, 15);
constexpr CalendarDate kFebruary2015 = CalendarDate::fromYmd(2015, 2, 10);

// A cell's date follows from its position: 25 February plus (row - 2) * 7 + (column - 1) days.
// Column 4, row 3 is ten days on, 6 March; column 7, row 7 is 41 days on, 6 April. The March 2024
// dates in the tests below can be checked this way.
constexpr CalendarDate March(int day) { return CalendarDate::fromYmd(2024, 3, day); }

// Everything a marking click may change.
struct Snapshot {
    // Indexed by column number, 1 for Sunday to 7 for Saturday; no test below indexes element 0.
    std::array<Flag, 8> weekendDays;
    std::int16_t holidayCount;
    std::vector<CalendarDate> holidays;
    Flag selectionActive;
    // The state keeps the position even while selectionActive is kFalse, so both belong in the
    // comparison.
    std::int16_t selectedColumn, selectedRow;
    bool marker0, marker1;
    // The calculator's boxes: start date, count and answer.
    QString text1, text2, text3;
    // Catches what the other fields cannot: a frame that moves or a cell that changes its shade
    // while the state stays as it was.
    QImage image;
};

// Runs of red pixels (start, length) along a line of the image.
std::vector<std::pair<int, int>> RedRuns(const QImage& image, bool horizontal, int at, int from, int to)
{
    // Both ends, from and to, are scanned. Red at 200, 201, 299 and 300 yields {200, 2} and {299,
    // 2}; a line without red yields an empty vector.
    std::vector<std::pair<int, int>> runs;
    for (int i = from; i <= to; ++i) {
        const QColor c = horizontal ? image.pixelColor(i, at) : image.pixelColor(at, i);
        if (c != kRed)
            continue;
        // A run's start plus its length is the position just past its last pixel, so a red pixel
        // exactly there extends it. With {200, 1} stored, pixel 201 makes it {200, 2}, while pixel
        // 299 opens a new run. The check for an empty vector must come first, because back() needs
        // an element.
        if (!runs.empty() && runs.back().first + runs.back().second == i)
            ++runs.back().second;
        else
            runs.emplace_back(i, 1);
    }
    return runs;
}

// The smallest rectangle holding every red pixel; empty when there is none.
QRect RedBounds(const QImage& image)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other one. So
    // the first red pixel alone becomes the bounds, and the corner (0, 0) is not drawn in.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == kRed)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Adds to WindowTest what these tests share: reading the painted frame back from the image,
// comparing everything a click may change before and after it, and preparing a full holiday list.
// A test calls open() before it uses these helpers.
class SelectionTest : public WindowTest {
protected:
    // Label2_0 is "Working Day" and Label2_1 "Non-Working Day", the same order as the indexes of
    // markerShown() and clickChoice().
    QLabel* choice(int index) const { return control<QLabel>(index == 0 ? "Label2_0" : "Label2_1"); }

    // The background of a cell, away from its text and from a frame.
    QColor backOf(const QImage& image, int column, int row) const
    {
        // Cells are 100 user units square and counted from 1, so column 4, row 3 is sampled at
        // (375, 280), well inside the right and bottom edges of a frame.
        return image.pixelColor(pixelAt((column - 1) * 100 + 75, (row - 1) * 100 + 80));
    }

    std::vector<CalendarDate> holidays() const
    {
        return ListedDates(state());
    }

    Snapshot snapshot() const
    {
        const CalendarState& s = state();
        // The braces fill Snapshot by position, so this order must match the order of its fields.
        // The two markers share a type, as do the three texts: swapping two of them would still
        // compile and report a failure under the wrong name.
        return {s.WeekendDays,        s.HolidayCount,      holidays(),       s.SelectionActive,
                s.SelectedColumn,     s.SelectedRow,       markerShown(0),   markerShown(1),
                text(1)->text(),      text(2)->text(),     text(3)->text(),  shown()};
    }

    void expectUnchanged(const Snapshot& before) const
    {
        // The snapshot to compare with is taken just before the click under test, after any press
        // that selects a cell, so the press's own changes do not count. EXPECT instead of ASSERT
        // lets one run report all the fields that differ.
        const Snapshot after = snapshot();
        EXPECT_EQ(after.weekendDays, before.weekendDays);
        EXPECT_EQ(after.holidayCount, before.holidayCount);
        EXPECT_EQ(after.holidays, before.holidays);
        EXPECT_EQ(after.selectionActive, before.selectionActive);
        EXPECT_EQ(after.selectedColumn, before.selectedColumn);
        EXPECT_EQ(after.selectedRow, before.selectedRow);
        EXPECT_EQ(after.marker0, before.marker0);
        EXPECT_EQ(after.marker1, before.marker1);
        EXPECT_EQ(after.text1, before.text1);
        EXPECT_EQ(after.text2, before.text2);
        EXPECT_EQ(after.text3, before.text3);
        // EXPECT_TRUE around the comparison keeps a failure short; EXPECT_EQ would try to print
        // both images.
        EXPECT_TRUE(after.image == before.image) << "the month view changed";
    }

    // A red frame two pixels wide along the edges of the user rectangle
    // (x1, y1)-(x2, y2), and no red anywhere else.
    void expectFrameAround(const QImage& image, double x1, double y1, double x2, double y2) const
    {
        const QPoint last(image.width() - 1, image.height() - 1);
        const QPoint topLeft = pixelAt(x1, y1);
        // Pixels end at width - 1 and height - 1, while a rectangle that ends at 700 user units
        // may map to one past them. Clamping keeps the frames of column 7 and row 7 within the
        // image.
        const QPoint bottomRight(std::min(pixelAt(x2, y2).x(), last.x()), std::min(pixelAt(x2, y2).y(), last.y()));
        // The two scans below run through the middle of the rectangle, where a line crosses two of
        // its edges: left and right on the way across, top and bottom on the way down.
        const QPoint middle = pixelAt((x1 + x2) / 2, (y1 + y2) / 2);

        // Three pixels beyond the expected edges are scanned too, cut off at the image's border. A
        // frame that is shifted or too thick then shows as a wrong start or length instead of
        // being cropped to a right one.
        const auto across = RedRuns(image, true, middle.y(), std::max(0, topLeft.x() - 3),
                                    std::min(last.x(), bottomRight.x() + 3));
        // An ASSERT in a helper leaves just the helper; the calling test goes on. It has to stand
        // before the uses of across[0] and across[1], which need two elements.
        ASSERT_EQ(across.size(), 2u) << "red runs across the middle of the frame";
        // One pixel of play covers the rounding from user units to pixels. The thickness of an
        // edge gets no such play.
        EXPECT_NEAR(across[0].first, topLeft.x(), 1);
        EXPECT_EQ(across[0].second, 2) << "left edge";
        // Start plus length minus 1 is the last red pixel: a run {299, 2} ends at 300, and that
        // pixel must lie on the right edge.
        EXPECT_NEAR(across[1].first + across[1].second - 1, bottomRight.x(), 1);
        EXPECT_EQ(across[1].second, 2) << "right edge";

        const auto down = RedRuns(image, false, middle.x(), std::max(0, topLeft.y() - 3),
                                  std::min(last.y(), bottomRight.y() + 3));
        ASSERT_EQ(down.size(), 2u) << "red runs down the middle of the frame";
        EXPECT_NEAR(down[0].first, topLeft.y(), 1);
        EXPECT_EQ(down[0].second, 2) << "top edge";
        EXPECT_NEAR(down[1].first + down[1].second - 1, bottomRight.y(), 1);
        EXPECT_EQ(down[1].second, 2) << "bottom edge";

        // The four bands run unbroken from corner to corner.
        const int left = across[0].first, right = across[1].first + 1;
        // The far edges come from the start of their run, so adding 1 gives the outermost pixel of
        // a two-pixel band. Runs {200, 2} and {299, 2} make left 200 and right 300, and the side
        // bands below cover 200 to 201 and 299 to 300, since a QRect built from two points
        // includes both.
        const int top = down[0].first, bottom = down[1].first + 1;
        EXPECT_TRUE(allOfColour(image, QRect(QPoint(left, top), QPoint(right, top + 1)), kRed)) << "top edge";
        EXPECT_TRUE(allOfColour(image, QRect(QPoint(left, bottom - 1), QPoint(right, bottom)), kRed)) << "bottom edge";
        EXPECT_TRUE(allOfColour(image, QRect(QPoint(left, top), QPoint(left + 1, bottom)), kRed)) << "left edge";
        EXPECT_TRUE(allOfColour(image, QRect(QPoint(right - 1, top), QPoint(right, bottom)), kRed)) << "right edge";

        // Three pixels in from each edge: two for the frame and one for the rounding allowed
        // above.
        const QRect inside(topLeft + QPoint(3, 3), bottomRight - QPoint(3, 3));
        EXPECT_FALSE(containsColour(image, inside, kRed)) << "red inside the frame";
        // The checks so far look at the expected frame and its surroundings. The bounds of all red
        // in the image also reveal a frame left over elsewhere from an earlier selection.
        const QRect bounds = RedBounds(image);
        EXPECT_NEAR(bounds.left(), topLeft.x(), 1);
        EXPECT_NEAR(bounds.top(), topLeft.y(), 1);
        EXPECT_NEAR(bounds.right(), bottomRight.x(), 1);
        EXPECT_NEAR(bounds.bottom(), bottomRight.y(), 1);
    }
    void expectCellFrame(const QImage& image, int column, int row) const
    {
        // Column 4, row 3 becomes (300, 200)-(400, 300).
        expectFrameAround(image, (column - 1) * 100, (row - 1) * 100, column * 100, row * 100);
    }
    void expectColumnFrame(const QImage& image, int column) const
    {
        // Starts at 100, below the header row, although the press that selects a column lands in
        // row 1. Column 3 becomes (200, 100)-(300, 700).
        expectFrameAround(image, (column - 1) * 100, 100, column * 100, 700);
    }
    static void expectNoFrame(const QImage& image)
    {
        EXPECT_TRUE(RedBounds(image).isEmpty()) << "a red frame is still shown";
    }

    // A left click on one pixel of the month view.  QTest takes the point
    // (0, 0) for "the widget's centre", so the press and release are sent as
    // they come from the window system.
    void pressPixel(QPoint at) const
    {
        // The first button argument is the one that caused the event, the second those held down
        // after it. On the press both are the left button; on the release nothing is held any
        // more.
        QMouseEvent press(QEvent::MouseButtonPress, at, picture()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, picture()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // sendEvent() delivers at once and takes no ownership, so events on the stack will do and
        // the state can be read as soon as this returns. It also goes past Qt's double-click
        // detection, so two quick calls on the same pixel count as two presses.
        QApplication::sendEvent(picture(), &press);
        QApplication::sendEvent(picture(), &release);
    }

    // Writes to the state directly, not through the window, and must follow open(), which starts
    // with an empty list. The last date is 1 January 2030 plus 693 days, 25 November 2031.
    void fillHolidayList()
    {
        // 100 Tuesdays of 2030 and 2031, far from the months on show.
        for (int i = 0; i < 100; ++i)
            AddHoliday(state(), CalendarDate::fromYmd(2030, 1, 1) + days{7 * i});
        ASSERT_EQ(state().HolidayCount, 100);
    }
};

// --- Selecting ------------------------------------------------------------------

struct Press {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    CalendarDate month;
    std::vector<CalendarDate> holidays;
    int weekendColumn;   // another weekday made a weekend day first, 0 for none
    int column, row;
    bool workingMarker, nonWorkingMarker;
    const char* date;   // the date copied into Text1; nullptr for a weekday
    // The answer box: the answer for a count of 0, the first working day on
    // or after the date; nullptr when that is the date itself.
    const char* answer = nullptr;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Press. It makes a failure show the row's name instead of the bytes of the struct.
void PrintTo(const Press& p, std::ostream* os) { *os << p.name; }

class PressTest : public SelectionTest, public testing::WithParamInterface<Press> {};

TEST_P(PressTest, FramesTheSelectionShowsItsStatusAndFillsTheCalculator)
{
    const Press& p = GetParam();
    // The order matters: open() starts with fresh settings, so the holidays and the weekend day
    // come after it, and they must be in place before the press, whose marker and answer depend on
    // them.
    open(p.month);
    for (const CalendarDate d : p.holidays)
        AddHoliday(state(), d);
    if (p.weekendColumn != 0)
        state().WeekendDays[p.weekendColumn] = Flag::kTrue;
    // Words that a press would not write. They show that the press itself fills the three boxes,
    // and that for a weekday it empties the first and the third instead of leaving them alone.
    text(1)->setText(QStringLiteral("one"));
    text(2)->setText(QStringLiteral("two"));
    text(3)->setText(QStringLiteral("three"));

    pressCell(p.column, p.row);

    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    EXPECT_EQ(state().SelectedColumn, p.column);
    EXPECT_EQ(state().SelectedRow, p.row);
    EXPECT_EQ(markerShown(0), p.workingMarker);
    EXPECT_EQ(markerShown(1), p.nonWorkingMarker);
    const QString date = p.date ? QString::fromLatin1(p.date) : QString();
    EXPECT_EQ(text(1)->text(), date);
    EXPECT_EQ(text(2)->text(), QStringLiteral("0"));
    // Falling back to the date covers two kinds of row: a working date, which is its own answer
    // for a count of 0, and a weekday, where both boxes are empty. Saturday 9 March names its
    // answer instead, Monday 11 March.
    EXPECT_EQ(text(3)->text(), p.answer ? QString::fromLatin1(p.answer) : date);
    const QImage image = shown();
    if (p.row == 1)
        expectColumnFrame(image, p.column);
    else
        expectCellFrame(image, p.column, p.row);
}

// The rows cover headers and dates, weekend days by default and by choice, listed holidays and
// dates of the neighbouring months. In HolidayBeforeAWeekend the answer has to pass several days:
// 1 January 2027 is a Friday, the 2nd and 3rd are a weekend, so it is 4 January.
INSTANTIATE_TEST_SUITE_P(
    Selection, PressTest,
    testing::Values(Press{"MondayHeader", kMarch2024, {}, 0, 2, 1, true, false, nullptr},
                    Press{"SundayHeader", kMarch2024, {}, 0, 1, 1, false, true, nullptr},
                    Press{"SaturdayHeader", kMarch2024, {}, 0, 7, 1, false, true, nullptr},
                    Press{"HeaderOfAWeekdayMadeWeekend", kMarch2024, {}, 4, 4, 1, false, true, nullptr},
                    Press{"WorkingDate", kMarch2024, {}, 0, 4, 3, true, false, "3/6/2024"},
                    Press{"SaturdayDate", kMarch2024, {}, 0, 7, 3, false, true, "3/9/2024", "3/11/2024"},
                    Press{"SundayDate", kMarch2024, {}, 0, 1, 4, false, true, "3/10/2024", "3/11/2024"},
                    Press{"DateOfAWeekdayMadeWeekend", kMarch2024, {}, 4, 4, 5, false, true, "3/20/2024",
                          "3/21/2024"},
                    Press{"HolidayDate", kMarch2024, {March(13)}, 0, 4, 4, false, true, "3/13/2024", "3/14/2024"},
                    Press{"HolidayOnASaturday", kMarch2024, {March(16)}, 0, 7, 4, false, true, "3/16/2024",
                          "3/18/2024"},
                    Press{"HolidayBeforeAWeekend", CalendarDate::fromYmd(2027, 1, 15), {CalendarDate::fromYmd(2027, 1, 1)},
                          0, 6, 2, false, true, "1/1/2027", "1/4/2027"},
                    Press{"HolidayBeforeAnotherHoliday", kMarch2024, {March(13), March(14)}, 0, 4, 4, false, true,
                          "3/13/2024", "3/15/2024"},
                    Press{"DayAfterAHoliday", kMarch2024, {March(13)}, 0, 5, 4, true, false, "3/14/2024"},
                    Press{"DateOfThePreviousMonth", kMarch2024, {}, 0, 2, 2, true, false, "2/26/2024"},
                    Press{"HolidayOfThePreviousMonth", kMarch2024, {CalendarDate::fromYmd(2024, 2, 27)}, 0, 3, 2,
                          false, true, "2/27/2024", "2/28/2024"},
                    Press{"DateOfTheNextMonth", kMarch2024, {}, 0, 7, 7, false, true, "4/6/2024", "4/8/2024"},
                    Press{"LastDateOfAShortMonth", kFebruary2015, {}, 0, 6, 5, true, false, "2/27/2015"}),
    [](const testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

// The month view treats the buttons and modifiers tried here alike, unlike the choice labels,
// where a right or middle click does nothing.
TEST_F(SelectionTest, EveryMouseButtonAndModifierSelectsTheSame)
{
    struct Way {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    };
    const Way ways[] = {
        {"left", Qt::LeftButton, Qt::NoModifier},
        {"right", Qt::RightButton, Qt::NoModifier},
        {"middle", Qt::MiddleButton, Qt::NoModifier},
        {"left with Shift", Qt::LeftButton, Qt::ShiftModifier},
        {"right with Control", Qt::RightButton, Qt::ControlModifier},
        {"middle with Alt", Qt::MiddleButton, Qt::AltModifier},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A new window for each row, so that a selection left by the row before cannot turn this
        // press into a clearing one.
        open(kMarch2024);
        QTest::mouseClick(picture(), way.button, way.modifiers, cellCentre(4, 3));
        EXPECT_EQ(state().SelectionActive, Flag::kTrue);
        EXPECT_EQ(state().SelectedColumn, 4);
        EXPECT_EQ(state().SelectedRow, 3);
        EXPECT_TRUE(markerShown(0));
        EXPECT_FALSE(markerShown(1));
        EXPECT_EQ(text(1)->text(), QStringLiteral("3/6/2024"));
        expectCellFrame(shown(), 4, 3);
        // The same button on the same cell clears the selection again.
        QTest::mouseClick(picture(), way.button, way.modifiers, cellCentre(4, 3));
        EXPECT_EQ(state().SelectionActive, Flag::kFalse);
        EXPECT_FALSE(markerShown(0));
    }
}

// The outermost pixels are where working out a column or row could go one too far: the first pixel
// must give 1 and the last one 7, not 8.
TEST_F(SelectionTest, PressesAtTheCornersLandInTheCornerCells)
{
    struct Corner {
        const char* name;
        bool right, bottom;   // the last pixel column / row, else the first
        int column, row;
        const char* date;
    };
    const Corner corners[] = {
        {"top left", false, false, 1, 1, nullptr},
        {"top right", true, false, 7, 1, nullptr},
        {"bottom left", false, true, 1, 7, "3/31/2024"},
        {"bottom right", true, true, 7, 7, "4/6/2024"},
    };
    for (const Corner& corner : corners) {
        SCOPED_TRACE(corner.name);
        open(kMarch2024);
        const QPoint at(corner.right ? picture()->width() - 1 : 0, corner.bottom ? picture()->height() - 1 : 0);
        pressPixel(at);
        EXPECT_EQ(state().SelectedColumn, corner.column);
        EXPECT_EQ(state().SelectedRow, corner.row);
        EXPECT_EQ(text(1)->text(), corner.date ? QString::fromLatin1(corner.date) : QString());
        const QImage image = shown();
        if (corner.row == 1)
            expectColumnFrame(image, corner.column);
        else
            expectCellFrame(image, corner.column, corner.row);
        // The frame reaches the very pixel that was pressed when that lies on
        // the cell's outer edge (the header press frames the rows below).
        if (corner.row == 7) {
            EXPECT_EQ(image.pixelColor(at), kRed);
        }
    }
}

// Whichever pixel is pressed, the frame is drawn around the cell that the
// pixel shows, so the user sees the cell that was hit.
TEST_F(SelectionTest, EveryPixelSelectsTheCellDrawnUnderIt)
{
    open(kMarch2024);
    const int width = picture()->width(), height = picture()->height();
    // Moving right, the column may stay or grow by one. Together with the start at 1 and the check
    // for 7 after the loop, this proves that no column is skipped and none comes back.
    int lastColumn = 1;
    const int y = pixelAt(0, 350).y();   // across the middle of row 4
    for (int x = 0; x < width; ++x) {
        SCOPED_TRACE(testing::Message() << "pixel column " << x);
        pressPixel(QPoint(x, y));
        ASSERT_EQ(state().SelectionActive, Flag::kTrue);
        const int column = state().SelectedColumn;
        EXPECT_EQ(state().SelectedRow, 4);
        EXPECT_TRUE(column == lastColumn || column == lastColumn + 1) << "column " << column;
        lastColumn = column;
        // Taken from the painted image, not from the state. If the press and the painting rounded
        // a position differently, it would show at the pixels next to a cell line.
        const QRect frame = RedBounds(shown());
        EXPECT_TRUE(frame.left() <= x && x <= frame.right()) << "frame " << frame.left() << ".." << frame.right();
        pressPixel(QPoint(x, y));   // clears it, so the next pixel of the same cell selects again
    }
    EXPECT_EQ(lastColumn, 7);

    int lastRow = 1;
    const int x = pixelAt(350, 0).x();   // down the middle of column 4
    for (int y = 0; y < height; ++y) {
        SCOPED_TRACE(testing::Message() << "pixel row " << y);
        pressPixel(QPoint(x, y));
        ASSERT_EQ(state().SelectionActive, Flag::kTrue);
        const int row = state().SelectedRow;
        EXPECT_EQ(state().SelectedColumn, 4);
        EXPECT_TRUE(row == lastRow || row == lastRow + 1) << "row " << row;
        lastRow = row;
        const QRect frame = RedBounds(shown());
        if (row == 1) {   // a header press frames the rows below it
            EXPECT_LE(y, frame.top());
        } else {
            EXPECT_TRUE(frame.top() <= y && y <= frame.bottom()) << "frame " << frame.top() << ".." << frame.bottom();
        }
        pressPixel(QPoint(x, y));
    }
    EXPECT_EQ(lastRow, 7);
}

TEST_F(SelectionTest, HeaderPressFramesTheDateCellsOfTheColumnButNotTheHeader)
{
    open(kMarch2024);
    pressCell(3, 1);
    const QImage image = shown();
    expectColumnFrame(image, 3);
    // Stopping at 99 units keeps the frame's top edge, which begins at 100, out of the area
    // searched.
    EXPECT_FALSE(containsColour(image, QRect(pixelAt(200, 0), pixelAt(300, 99)), kRed));
    // Inside the frame the cells keep their outlines and backgrounds.
    for (int r = 2; r <= 7; ++r)
        EXPECT_EQ(backOf(image, 3, r), kWhite) << "row " << r;
}

TEST_F(SelectionTest, SecondPressClearsTheSelectionAndAThirdSelectsAgain)
{
    open(kMarch2024);
    pressCell(4, 3);
    // A count other than 0 makes it visible whether a press refills the calculator: the clearing
    // press must leave the 5, and the selecting press after it must write 0.
    text(2)->setText(QStringLiteral("5"));

    pressCell(4, 3);
    EXPECT_EQ(state().SelectionActive, Flag::kFalse);
    // Clearing switches the flag off and hides the markers, but the position stays remembered, and
    // the choice labels still act on it.
    EXPECT_EQ(state().SelectedColumn, 4);
    EXPECT_EQ(state().SelectedRow, 3);
    EXPECT_FALSE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    expectNoFrame(shown());
    EXPECT_EQ(text(1)->text(), QStringLiteral("3/6/2024"));
    EXPECT_EQ(text(2)->text(), QStringLiteral("5"));
    EXPECT_EQ(text(3)->text(), QStringLiteral("3/6/2024"));

    pressCell(4, 3);
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    EXPECT_TRUE(markerShown(0));
    EXPECT_EQ(text(2)->text(), QStringLiteral("0"));
    expectCellFrame(shown(), 4, 3);
}

// Taken as two presses, a double-click would select the cell and clear it again at once.
TEST_F(SelectionTest, DoubleClickIsOnePress)
{
    open(kMarch2024);
    const QPoint at = cellCentre(4, 3);
    const QPoint global = picture()->mapToGlobal(at);
    // Qt delivers the second press of a pair as MouseButtonDblClick in place of MouseButtonPress,
    // followed by an ordinary release. Sending the four events directly keeps this test
    // independent of timing.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture(), &event);
    }
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    EXPECT_TRUE(markerShown(0));
    expectCellFrame(shown(), 4, 3);
}

// Two quick presses as the window system delivers them: Qt turns the second
// into a double-click when it comes soon after the first and close to it.
TEST_F(SelectionTest, SecondPressOfADoubleClickCountsOnlyInAnotherCell)
{
    struct Row {
        const char* name;
        double x;     // user units; the presses fall 1.5 pixels either side of it
        int column;   // selected afterwards
        Flag active;
    };
    // x = 200 is the line between Monday (column 2) and Tuesday (column 3).
    const Row rows[] = {
        {"across the Monday/Tuesday line", 200, 3, Flag::kTrue},
        {"within Monday", 150, 2, Flag::kTrue},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        open(kMarch2024);
        // User units per pixel. With a picture 700 pixels wide it is 1, so the first row presses
        // at 198.5 and 201.5: three pixels apart, yet in different columns.
        const double pixel = 700.0 / picture()->width();
        struct DoubleClicks : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // The comparison adds 1 for a double-click and 0 for any other event. Returning
                // false lets the event go on to the picture, so counting does not change what the
                // test observes.
                count += event->type() == QEvent::MouseButtonDblClick;
                return false;
            }
        } seen;
        picture()->installEventFilter(&seen);

        QWindow* const handle = window->windowHandle();
        // Ten seconds, in milliseconds, past the last click of the test helpers, so that the first
        // press here cannot pair up with that one.
        int time = QTest::lastMouseTimestamp + 10000;
        for (const double x : {row.x - 1.5 * pixel, row.x + 1.5 * pixel}) {
            // Events from the window system carry positions relative to the top-level window, so
            // the picture's pixel is mapped there first and then to the screen.
            const QPoint at = picture()->mapTo(window.get(), pixelAt(x, 350));
            const QPointF global = handle->mapToGlobal(at);
            // Feeds the event in before Qt decides between a press and a double-click, a decision
            // that sendEvent() would skip. Press and release each advance the time by 20 ms, which
            // puts the two presses 40 ms apart.
            qt_handleMouseEvent(handle, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                                Qt::NoModifier, time += 20);
            qt_handleMouseEvent(handle, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                                Qt::NoModifier, time += 20);
            QCoreApplication::processEvents();
        }
        // Later clicks of the test helpers must not make double-clicks with these.
        QTest::lastMouseTimestamp = time + 10000;
        picture()->removeEventFilter(&seen);

        // In the first row two ordinary presses would also end on column 3, so the checks below
        // prove something only if Qt made a double-click of the second press.
        ASSERT_EQ(seen.count, 1) << "the two presses did not make a double-click";
        EXPECT_EQ(state().SelectionActive, row.active);
        // Across the line the second press counts and moves the selection from column 2 to column
        // 3. Within Monday it is ignored; if it counted, it would clear the selection.
        EXPECT_EQ(state().SelectedColumn, row.column);
        EXPECT_EQ(state().SelectedRow, 4);
        EXPECT_TRUE(markerShown(0));
        expectCellFrame(shown(), row.column, 4);
    }
}

TEST_F(SelectionTest, SecondPressOnAHeaderClearsTheColumnSelection)
{
    open(kMarch2024);
    pressCell(1, 1);
    ASSERT_TRUE(markerShown(1));
    pressCell(1, 1);
    EXPECT_EQ(state().SelectionActive, Flag::kFalse);
    EXPECT_EQ(state().SelectedColumn, 1);
    EXPECT_EQ(state().SelectedRow, 1);
    EXPECT_FALSE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    expectNoFrame(shown());
}

TEST_F(SelectionTest, PressOnAnotherCellMovesTheSelection)
{
    struct Move {
        const char* name;
        int fromColumn, fromRow, toColumn, toRow;
    };
    // Each pair shares its row or its column, but not both. A press clears the selection only when
    // both match, so code that compared just one of them would fail here.
    const Move moves[] = {
        {"to the next day", 4, 3, 5, 3},
        {"to the same weekday a week later", 4, 3, 4, 4},
        {"from a date to its weekday", 4, 3, 4, 1},
        {"from a weekday to one of its dates", 4, 1, 4, 3},
        {"from a weekday to another", 4, 1, 5, 1},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        open(kMarch2024);
        pressCell(m.fromColumn, m.fromRow);
        pressCell(m.toColumn, m.toRow);
        EXPECT_EQ(state().SelectionActive, Flag::kTrue);
        EXPECT_EQ(state().SelectedColumn, m.toColumn);
        EXPECT_EQ(state().SelectedRow, m.toRow);
        const QImage image = shown();
        if (m.toRow == 1)
            expectColumnFrame(image, m.toColumn);
        else
            expectCellFrame(image, m.toColumn, m.toRow);
    }
}

// February 2015 needs four week rows: rows 6 and 7 of the view are blank.
TEST_F(SelectionTest, BlankCellIsFramedWithoutMarkerAndKeepsTheCalculator)
{
    open(kFebruary2015);
    // February 2015 begins in column 1 of row 2, so column 3, row 4 is the 1st plus 16 days, 17
    // February. This press fills the calculator, which gives the blank cell something to leave
    // alone.
    pressCell(3, 4);
    ASSERT_EQ(text(1)->text(), QStringLiteral("2/17/2015"));
    text(2)->setText(QStringLiteral("4"));

    pressCell(3, 7);
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    EXPECT_EQ(state().SelectedColumn, 3);
    EXPECT_EQ(state().SelectedRow, 7);
    EXPECT_FALSE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    EXPECT_EQ(text(1)->text(), QStringLiteral("2/17/2015"));
    EXPECT_EQ(text(2)->text(), QStringLiteral("4"));
    EXPECT_EQ(text(3)->text(), QStringLiteral("2/17/2015"));
    expectCellFrame(shown(), 3, 7);
}

// This holds while the holiday list has room. With a full list the same click brings up the
// warning, as the blank cell in FullHolidayListShowsTheWarningAndChangesNothing shows.
TEST_F(SelectionTest, NonWorkingDayOnABlankCellDoesNothing)
{
    open(kFebruary2015);
    pressCell(3, 7);
    const Snapshot before = snapshot();
    const auto dialogs = DialogsDuring([&] { clickChoice(1); });
    EXPECT_TRUE(dialogs.empty());
    expectUnchanged(before);
}

TEST_F(SelectionTest, WorkingDayOnABlankCellOnlyShowsItsMarker)
{
    open(kFebruary2015);
    pressCell(3, 7);
    clickChoice(0);
    EXPECT_TRUE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    EXPECT_EQ(state().HolidayCount, 0);
    // Index 3 is the column of the blank cell: a cell without a date must not pass for its
    // weekday.
    EXPECT_EQ(state().WeekendDays[3], Flag::kFalse);
    // Once the marker shows, a second click has nothing to do.
    const Snapshot before = snapshot();
    clickChoice(0);
    expectUnchanged(before);
}

// --- Marking dates ----------------------------------------------------------------

TEST_F(SelectionTest, NonWorkingDayListsDatesInOrderAndShadesThem)
{
    open(kMarch2024);
    struct Mark {
        int column, row;
        CalendarDate date;
        std::vector<CalendarDate> listAfter;
        CalendarDate answerAfter;   // the answer for 0 once the date is a holiday
    };
    // The rows reach three places of the sorted list: the 20th enters an empty list, the 5th goes
    // before it and the 12th between the two.
    const Mark marks[] = {
        {4, 5, March(20), {March(20)}, March(21)},
        {3, 3, March(5), {March(5), March(20)}, March(6)},
        {3, 4, March(12), {March(5), March(12), March(20)}, March(13)},
    };
    for (const Mark& m : marks) {
        SCOPED_TRACE(testing::PrintToString(m.date));
        pressCell(m.column, m.row);
        ASSERT_TRUE(markerShown(0));
        // Before the mark the date is a working day and so its own answer for 0. After it the
        // answer must move on, from 5 March to 6 March in the second row.
        ASSERT_EQ(text(3)->text(), ShortDateText(m.date));
        clickChoice(1);
        EXPECT_EQ(holidays(), m.listAfter);
        EXPECT_FALSE(markerShown(0));
        EXPECT_TRUE(markerShown(1));
        const QImage image = shown();
        EXPECT_EQ(backOf(image, m.column, m.row), kLightGrey);
        // The frame stays on the marked date, which stays selected; the
        // start and the count stay, and the answer is that of the new list.
        expectCellFrame(image, m.column, m.row);
        EXPECT_EQ(state().SelectionActive, Flag::kTrue);
        EXPECT_EQ(state().SelectedColumn, m.column);
        EXPECT_EQ(state().SelectedRow, m.row);
        EXPECT_EQ(text(1)->text(), ShortDateText(m.date));
        EXPECT_EQ(text(2)->text(), QStringLiteral("0"));
        EXPECT_EQ(text(3)->text(), ShortDateText(m.answerAfter));
    }
    // The days around the holidays keep their white.
    const QImage image = shown();
    // These cells are 6, 13, 11 and 21 March, each the day before or after a marked date.
    for (const auto& [column, row] : {std::pair{4, 3}, std::pair{4, 4}, std::pair{2, 4}, std::pair{5, 5}})
        EXPECT_EQ(backOf(image, column, row), kWhite) << column << ',' << row;
}

// 6 March goes in between two other holidays and comes out again, so removing it must leave its
// neighbours on both sides in place.
TEST_F(SelectionTest, WorkingDayRemovesTheSelectedHolidayAgain)
{
    open(kMarch2024);
    AddHoliday(state(), March(5));
    AddHoliday(state(), March(20));
    pressCell(4, 3);   // 6 March
    clickChoice(1);
    ASSERT_EQ(holidays(), (std::vector<CalendarDate>{March(5), March(6), March(20)}));

    clickChoice(0);
    EXPECT_EQ(holidays(), (std::vector<CalendarDate>{March(5), March(20)}));
    EXPECT_TRUE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    const QImage image = shown();
    EXPECT_EQ(backOf(image, 4, 3), kWhite);
    EXPECT_EQ(backOf(image, 3, 3), kLightGrey);   // 5 March is still a holiday
    expectCellFrame(image, 4, 3);
    EXPECT_EQ(text(3)->text(), ShortDateText(March(6)));
}

// A choice whose marker already shows has nothing left to do. For the Saturday this also means
// that the date is not added to the holiday list, since the count must stay the same.
TEST_F(SelectionTest, ClickOnTheChoiceThatAlreadyShowsDoesNothing)
{
    struct Case {
        const char* name;
        int column, row;
        int choice;   // the label whose marker shows after the press
    };
    const Case cases[] = {
        {"working date, Working Day", 4, 3, 0},
        {"Saturday, Non-Working Day", 7, 3, 1},
        {"Monday header, Working Day", 2, 1, 0},
        {"Sunday header, Non-Working Day", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(kMarch2024);
        pressCell(c.column, c.row);
        ASSERT_TRUE(markerShown(c.choice));
        const Snapshot before = snapshot();
        clickChoice(c.choice);
        expectUnchanged(before);   // the frame stays too: nothing was repainted
    }
}

// A weekend date marked "Working Day" becomes a working date: white, while
// its weekday stays a weekend day.
TEST_F(SelectionTest, WeekendDateMarkedWorkingBecomesAWorkingDate)
{
    open(kMarch2024);
    pressCell(7, 3);   // Saturday 9 March
    ASSERT_TRUE(markerShown(1));
    clickChoice(0);
    EXPECT_TRUE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    EXPECT_EQ(state().HolidayCount, 0);
    // The exception is kept in a list of its own, apart from the holidays and the weekday flags.
    // That is why the holiday count above stays 0 and Saturday's flag below stays set.
    EXPECT_EQ(state().WorkingDates, std::vector<CalendarDate>{March(9)});
    EXPECT_EQ(state().WeekendDays[7], Flag::kTrue);
    const QImage image = shown();
    // Left of the mark that tells a working date from a working weekday.
    EXPECT_EQ(image.pixelColor(pixelAt(630, 285)), kWhite);
    EXPECT_EQ(backOf(image, 7, 4), kLightGrey);   // Saturday 16 March
    expectCellFrame(image, 7, 3);
}

TEST_F(SelectionTest, HolidayIsNotListedTwiceAfterTheSelectionWasCleared)
{
    open(kMarch2024);
    pressCell(4, 3);
    clickChoice(1);
    ASSERT_EQ(holidays(), std::vector<CalendarDate>{March(6)});
    pressCell(4, 3);   // clears the selection and hides both markers
    ASSERT_FALSE(markerShown(1));

    // No marker shows now, so the rule that a showing marker leaves nothing to do cannot stop this
    // click. 6 March is in the list already and must still be there just once.
    clickChoice(1);
    EXPECT_EQ(holidays(), std::vector<CalendarDate>{March(6)});
    EXPECT_TRUE(markerShown(1));
    // So one "Working Day" makes it a working day again.
    clickChoice(0);
    EXPECT_TRUE(holidays().empty());
    EXPECT_EQ(backOf(shown(), 4, 3), kWhite);
}

TEST_F(SelectionTest, MarkingAfterClearingActsOnTheLastSelectedCell)
{
    open(kMarch2024);
    pressCell(4, 3);
    pressCell(4, 3);
    ASSERT_EQ(state().SelectionActive, Flag::kFalse);
    // The two presses left column 4, row 3 remembered with SelectionActive at kFalse. The choice
    // click uses that position and shows its marker, but does not switch the selection on again.
    clickChoice(1);
    EXPECT_EQ(holidays(), std::vector<CalendarDate>{March(6)});
    EXPECT_TRUE(markerShown(1));
    EXPECT_EQ(state().SelectionActive, Flag::kFalse);

    // A press on the cell after a marking clears the selection first.
    pressCell(4, 3);
    // The marking left the selection off, so this press turns it on, the next one clears it and
    // the last one selects again.
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    pressCell(4, 3);
    EXPECT_EQ(state().SelectionActive, Flag::kFalse);
    EXPECT_FALSE(markerShown(1));
    pressCell(4, 3);
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    EXPECT_TRUE(markerShown(1));   // now a holiday
}

// --- Marking weekdays ---------------------------------------------------------------

TEST_F(SelectionTest, NonWorkingDayMakesTheWholeColumnWeekendAndWorkingDayUndoesIt)
{
    open(kMarch2024);
    pressCell(4, 1);
    clickChoice(1);
    // With row 1 selected, the choice sets the weekday's flag instead of listing dates, so six
    // shaded cells go with a HolidayCount of 0.
    EXPECT_EQ(state().WeekendDays[4], Flag::kTrue);
    EXPECT_FALSE(markerShown(0));
    EXPECT_TRUE(markerShown(1));
    QImage image = shown();
    expectColumnFrame(image, 4);
    for (int r = 2; r <= 7; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        EXPECT_EQ(backOf(image, 4, r), kLightGrey);
        EXPECT_EQ(backOf(image, 3, r), kWhite);
        EXPECT_EQ(backOf(image, 5, r), kWhite);
    }
    EXPECT_EQ(state().HolidayCount, 0);

    clickChoice(0);
    EXPECT_EQ(state().WeekendDays[4], Flag::kFalse);
    EXPECT_TRUE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    image = shown();
    for (int r = 2; r <= 7; ++r)
        EXPECT_EQ(backOf(image, 4, r), kWhite) << "row " << r;
}

// Sunday and Saturday are separate flags, 1 and 7, at opposite ends of the view: clearing one must
// leave the other set.
TEST_F(SelectionTest, WorkingDayOnSundayHeaderMakesSundaysWorkingDays)
{
    open(kMarch2024);
    pressCell(1, 1);
    clickChoice(0);
    EXPECT_EQ(state().WeekendDays[1], Flag::kFalse);
    EXPECT_EQ(state().WeekendDays[7], Flag::kTrue);
    const QImage image = shown();
    for (int r = 2; r <= 7; ++r) {
        EXPECT_EQ(backOf(image, 1, r), kWhite) << "row " << r;
        EXPECT_EQ(backOf(image, 7, r), kLightGrey) << "row " << r;
    }
    // The header row stays light grey.
    EXPECT_EQ(backOf(image, 1, 1), kLightGrey);
}

// At most six weekdays can be weekend days, so one working weekday is left. Saturday and Sunday
// are set from the start, Monday to Thursday bring the count to 6, and Friday would be the
// seventh.
TEST_F(SelectionTest, SeventhWeekendDayIsRefusedSilently)
{
    open(kMarch2024);
    for (int column = 2; column <= 5; ++column) {   // Monday to Thursday
        pressCell(column, 1);
        clickChoice(1);
    }
    ASSERT_EQ(CountWeekendDays(state()), 6);

    pressCell(6, 1);   // Friday, the last working weekday
    ASSERT_TRUE(markerShown(0));
    const Snapshot before = snapshot();
    const auto dialogs = DialogsDuring([&] { clickChoice(1); });
    EXPECT_TRUE(dialogs.empty()) << "a message was shown";
    expectUnchanged(before);
    EXPECT_EQ(state().WeekendDays[6], Flag::kFalse);

    // With one weekend day given back, Friday can be made one.
    pressCell(2, 1);
    clickChoice(0);
    pressCell(6, 1);
    clickChoice(1);
    EXPECT_EQ(state().WeekendDays[6], Flag::kTrue);
    EXPECT_EQ(state().WeekendDays[2], Flag::kFalse);
    EXPECT_EQ(CountWeekendDays(state()), 6);
}

// --- The full holiday list ------------------------------------------------------------

TEST_F(SelectionTest, FullHolidayListShowsTheWarningAndChangesNothing)
{
    struct Case {
        const char* name;
        CalendarDate month;
        int column, row;
    };
    // Column 3, row 7 is 2 April in the view of March 2024 and blank in that of February 2015. The
    // blank cell gets the warning too: a full list is reported even where there is no date to add.
    const Case cases[] = {
        {"working date", kMarch2024, 4, 3},
        {"date of the next month", kMarch2024, 3, 7},
        {"blank cell", kFebruary2015, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.month);
        fillHolidayList();
        pressCell(c.column, c.row);
        // Taken after the press, so the frame, the marker and the calculator's boxes it left are
        // part of what the refused click must not change.
        const Snapshot before = snapshot();

        const auto dialogs = DialogsDuring([&] { clickChoice(1); });
        ASSERT_EQ(dialogs.size(), 1u);
        const SeenBox& box = dialogs.front();
        EXPECT_TRUE(box.modal);
        EXPECT_EQ(box.title, QStringLiteral("Warning"));
        EXPECT_EQ(box.text, QStringLiteral("Cannot Add More Holidays"));
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(box.buttonCount, 1);
        ExpectFont(box, window->font());
        expectUnchanged(before);
    }
}

TEST_F(SelectionTest, FullHolidayListStillLetsAHolidayBeRemovedAndAWeekdayBeMarked)
{
    open(kMarch2024);
    fillHolidayList();
    // The list counts from 1, so this is its first entry. The date is copied here, before the list
    // changes.
    const CalendarDate firstHoliday = state().Holidays[1].date;

    // A weekday is no holiday: the list's size does not matter.
    pressCell(4, 1);
    const auto dialogs = DialogsDuring([&] { clickChoice(1); });
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(state().WeekendDays[4], Flag::kTrue);

    // Removing makes room for one more.
    state().WeekendDays[4] = Flag::kFalse;
    RemoveHoliday(state(), firstHoliday);
    // 6 March is a Wednesday, which is why the flag of column 4 was set back above. On a weekend
    // day the "Non-Working Day" marker would show already, and the click would do nothing.
    pressCell(4, 3);
    const auto none = DialogsDuring([&] { clickChoice(1); });
    EXPECT_TRUE(none.empty());
    // 99 after the removal and 100 again with 6 March: the last free place can be filled without a
    // warning.
    EXPECT_EQ(state().HolidayCount, 100);
    EXPECT_TRUE(IsHoliday(state(), March(6)));
}

// --- Clicks that are no clicks, and clicks with nothing selected ------------------------

TEST_F(SelectionTest, ChoiceClickBeforeAnySelectionDoesNothing)
{
    struct Case {
        const char* name;
        int choice;
        bool fullList;
    };
    // The last row shows which condition wins: with nothing selected there is no warning even for
    // a full list, whereas a selected blank cell does get one.
    const Case cases[] = {
        {"Working Day", 0, false},
        {"Non-Working Day", 1, false},
        {"Non-Working Day with a full holiday list", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(kMarch2024);
        if (c.fullList)
            fillHolidayList();
        const Snapshot before = snapshot();
        const auto dialogs = DialogsDuring([&] { clickChoice(c.choice); });
        EXPECT_TRUE(dialogs.empty());
        expectUnchanged(before);
    }
}

// A click needs both halves, a left press on the label and a release within its bounds, so moving
// off the label before letting go calls the marking off.
TEST_F(SelectionTest, OnlyALeftPressAndReleaseOnTheLabelIsAClick)
{
    struct Gesture {
        const char* name;
        std::function<void(QLabel*)> perform;
        bool marks;
    };
    // The gestures below hold a reference to this lambda, so it must live as long as their array.
    const auto inside = [](QLabel* label) { return label->rect().center(); };
    const Gesture gestures[] = {
        {"press only", [&](QLabel* l) { QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, inside(l)); }, false},
        {"release outside to the right",
         [&](QLabel* l) {
             QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, inside(l));
             // The release is still sent to the label, as Qt does for the widget on which the
             // button went down. Its position, 10 pixels past the right edge, is what rules it out
             // as a click.
             QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, QPoint(l->width() + 10, l->height() / 2));
         },
         false},
        {"release outside above",
         [&](QLabel* l) {
             QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, inside(l));
             QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, QPoint(l->width() / 2, -5));
         },
         false},
        {"release only", [&](QLabel* l) { QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, inside(l)); }, false},
        {"right click", [&](QLabel* l) { QTest::mouseClick(l, Qt::RightButton, Qt::NoModifier, inside(l)); }, false},
        {"middle click", [&](QLabel* l) { QTest::mouseClick(l, Qt::MiddleButton, Qt::NoModifier, inside(l)); }, false},
        {"left click", [&](QLabel* l) { QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, inside(l)); }, true},
        {"left click with Shift",
         [&](QLabel* l) { QTest::mouseClick(l, Qt::LeftButton, Qt::ShiftModifier, inside(l)); }, true},
        {"left click at the label's corner",
         [&](QLabel* l) { QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0)); }, true},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        open(kMarch2024);
        // 6 March is a working day, so marker 0 shows. A gesture that counts as a click lists the
        // date and moves the marker to 1; any other leaves both as they are.
        pressCell(4, 3);
        g.perform(choice(1));
        EXPECT_EQ(state().HolidayCount, g.marks ? 1 : 0);
        EXPECT_EQ(markerShown(1), g.marks);
        EXPECT_EQ(markerShown(0), !g.marks);
    }
}

// --- Marking after navigation --------------------------------------------------------------

TEST_F(SelectionTest, MarkingAfterAMonthStepActsOnTheDateNowAtThatPosition)
{
    open(kMarch2024);
    pressCell(3, 3);   // Tuesday 5 March
    ASSERT_TRUE(markerShown(0));
    QTest::mouseClick(control<QPushButton>("Command1_2"), Qt::LeftButton);   // ">" to April
    ASSERT_EQ(state().CurrentMonth.month(), 4);
    EXPECT_TRUE(markerShown(0));
    // A month step keeps the column and row, not the date. April's view begins with Sunday 31
    // March in row 2, so column 3, row 3 is now nine days later, 9 April.
    EXPECT_EQ(state().SelectedColumn, 3);
    EXPECT_EQ(state().SelectedRow, 3);

    clickChoice(1);
    EXPECT_EQ(holidays(), std::vector<CalendarDate>{CalendarDate::fromYmd(2024, 4, 9)});
    EXPECT_EQ(backOf(shown(), 3, 3), kLightGrey);

    // Back in March, 5 March is still a working day.
    QTest::mouseClick(control<QPushButton>("Command1_1"), Qt::LeftButton);
    ASSERT_EQ(state().CurrentMonth.month(), 3);
    EXPECT_EQ(backOf(shown(), 3, 3), kWhite);
    // The position stands for 5 March again, which is not listed, while 9 April, marked at the
    // same position, is. Removal has to go by the date, so the list must stay as it is.
    clickChoice(0);
    EXPECT_TRUE(holidays() == std::vector<CalendarDate>{CalendarDate::fromYmd(2024, 4, 9)})
        << "Working Day on 5 March removed another date";
}

} // namespace

} // namespace daytab
