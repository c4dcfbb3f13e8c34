#include "gui_helpers.h"

#include "date_text.h"
#include "test_printers.h"

#include <ostream>
#include <string>
#include <vector>

namespace daytab {

namespace {

constexpr std::int16_t kYearBack = 0, kMonthBack = 1, kMonthOn = 2, kYearOn = 3;

int DaysInMonth(int year, int month)
{
    int days = 28;
    while (days < 31 && !Ymd(year, month, days + 1).isNull())
        ++days;
    return days;
}

// The grid that a freshly started calendar builds for `month`.
std::array<std::array<CalendarDate, 8>, 7> GridOf(CalendarDate month)
{
    CalendarState fresh;
    SetStartupDefaults(fresh, month);
    BuildMonthGrid(fresh, month);
    return fresh.MonthGrid;
}

const QColor kMark(0, 255, 0);   // a colour the month view never uses

class NavigationTest : public WindowTest {
protected:
    // Fills the three calculator boxes, covers the month view with a mark and
    // puts a stale title up, so that a press must empty, redraw and retitle.
    void dirtyTheWindow()
    {
        for (int n = 1; n <= 3; ++n)
            text(n)->setText(QStringLiteral("stale %1").arg(n));
        picture()->fillRect(0, 0, 700, 700, kMark);
        control<QLabel>("Label1")->setText(QStringLiteral("stale"));
    }
};

} // namespace

struct Move {
    const char* name;
    CalendarDate start;
    std::vector<std::int16_t> presses;
    CalendarDate expected;
};
void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }

class NavigationMoves : public NavigationTest, public testing::WithParamInterface<Move> {};

TEST_P(NavigationMoves, StepsRebuildsRedrawsAndEmptiesTheCalculator)
{
    const Move& m = GetParam();
    open(m.start);
    for (const std::int16_t index : m.presses) {
        dirtyTheWindow();
        window->Command1_Click(index);
        // Every press redraws the header and the weeks and empties the boxes,
        // whether the month moved or not.
        const QImage image = shown();
        EXPECT_FALSE(containsColour(image, image.rect(), kMark)) << "press " << index;
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(inkOfCell(image, c, 1), Ink::Blue) << "header column " << c;
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(text(n)->text().isEmpty()) << "Text" << n << " after press " << index;
    }
    EXPECT_EQ(state().CurrentMonth, m.expected);
    EXPECT_EQ(state().MonthGrid, GridOf(m.expected));
    EXPECT_EQ(control<QLabel>("Label1")->text(), MonthTitle(m.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, NavigationMoves,
    testing::Values(
        Move{"year back at the lower limit", Ymd(1991, 1, 1), {kYearBack}, Ymd(1991, 1, 1)},
        Move{"month back at the lower limit", Ymd(1991, 1, 1), {kMonthBack}, Ymd(1991, 1, 1)},
        Move{"month back just inside the lower limit", Ymd(1991, 1, 15), {kMonthBack}, Ymd(1990, 12, 18)},
        Move{"no second month back below the limit", Ymd(1991, 1, 15), {kMonthBack, kMonthBack}, Ymd(1990, 12, 18)},
        Move{"year back a day inside the lower limit", Ymd(1991, 1, 2), {kYearBack}, Ymd(1990, 1, 2)},
        Move{"no year back below the limit", Ymd(1991, 1, 2), {kYearBack, kYearBack}, Ymd(1990, 1, 2)},
        Move{"month on a day inside the upper limit", Ymd(2050, 11, 30), {kMonthOn}, Ymd(2050, 12, 28)},
        Move{"month on at the upper limit", Ymd(2050, 12, 1), {kMonthOn}, Ymd(2050, 12, 1)},
        Move{"month on past the upper limit", Ymd(2050, 12, 28), {kMonthOn}, Ymd(2050, 12, 28)},
        Move{"year on a day inside the year limit", Ymd(2048, 12, 31), {kYearOn}, Ymd(2049, 12, 31)},
        Move{"year on at the year limit", Ymd(2049, 1, 1), {kYearOn}, Ymd(2049, 1, 1)},
        Move{"year on past the year limit", Ymd(2049, 12, 31), {kYearOn}, Ymd(2049, 12, 31)},
        Move{"month steps still allowed past the year limit", Ymd(2049, 1, 1), {kMonthOn}, Ymd(2049, 2, 5)},
        Move{"year back from beyond the upper limit", Ymd(2051, 6, 10), {kYearBack}, Ymd(2050, 6, 10)}));

INSTANTIATE_TEST_SUITE_P(
    MonthSteps, NavigationMoves,
    testing::Values(Move{"back 35 days from the 31st", Ymd(2024, 3, 31), {kMonthBack}, Ymd(2024, 2, 25)},
                    Move{"back 35 days from the 28th", Ymd(2024, 3, 28), {kMonthBack}, Ymd(2024, 2, 22)},
                    Move{"back 28 days from the 27th", Ymd(2024, 3, 27), {kMonthBack}, Ymd(2024, 2, 28)},
                    Move{"back 28 days from the 1st", Ymd(2024, 3, 1), {kMonthBack}, Ymd(2024, 2, 2)},
                    Move{"on 28 days from the 31st", Ymd(2024, 1, 31), {kMonthOn}, Ymd(2024, 2, 28)},
                    Move{"on 28 days from the 8th", Ymd(2024, 1, 8), {kMonthOn}, Ymd(2024, 2, 5)},
                    Move{"on 35 days from the 7th", Ymd(2024, 1, 7), {kMonthOn}, Ymd(2024, 2, 11)},
                    Move{"on 35 days from the 5th", Ymd(2024, 1, 5), {kMonthOn}, Ymd(2024, 2, 9)},
                    Move{"on across the year end", Ymd(2023, 12, 20), {kMonthOn}, Ymd(2024, 1, 17)},
                    Move{"back across the year end", Ymd(2024, 1, 20), {kMonthBack}, Ymd(2023, 12, 23)}));

INSTANTIATE_TEST_SUITE_P(
    YearSteps, NavigationMoves,
    testing::Values(Move{"on into a leap year keeps March", Ymd(1991, 3, 1), {kYearOn}, Ymd(1992, 3, 1)},
                    Move{"back from 29 February keeps February", Ymd(1992, 2, 29), {kYearBack}, Ymd(1991, 2, 28)},
                    Move{"on from 29 February keeps February", Ymd(2024, 2, 29), {kYearOn}, Ymd(2025, 2, 28)},
                    Move{"on from 28 February into a leap year", Ymd(2023, 2, 28), {kYearOn}, Ymd(2024, 2, 28)},
                    Move{"back from 1 March of a leap year", Ymd(2024, 3, 1), {kYearBack}, Ymd(2023, 3, 1)},
                    Move{"on from the 31st keeps the day", Ymd(2024, 12, 31), {kYearOn}, Ymd(2025, 12, 31)},
                    Move{"four years on from 29 February", Ymd(2020, 2, 29),
                         {kYearOn, kYearOn, kYearOn, kYearOn}, Ymd(2024, 2, 28)}));

// From every day of every month in 1991..2048 a month step lands in the next
// or previous month, and a step and its opposite come back to the month.  The
// years are split into decades so that the runs can go side by side.
struct Years {
    int first, last;
};
void PrintTo(const Years& y, std::ostream* os) { *os << y.first << ".." << y.last; }

class NavigationSweep : public NavigationTest, public testing::WithParamInterface<Years> {};

TEST_P(NavigationSweep, StepsNeverSkipOrRepeatAMonth)
{
    open(Ymd(2000, 1, 1));
    const auto monthIndex = [](CalendarDate d) { return d.year() * 12 + d.month() - 1; };
    int failures = 0;   // only the first few are reported
    for (int year = GetParam().first; year <= GetParam().last && failures < 10; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const CalendarDate start = Ymd(year, month, day);
                const auto press = [&](std::int16_t index) {
                    window->Command1_Click(index);
                    return state().CurrentMonth;
                };
                const auto check = [&](bool ok, const char* what, CalendarDate reached) {
                    if (!ok && ++failures <= 10)
                        ADD_FAILURE() << what << " from " << testing::PrintToString(start) << " reached "
                                      << testing::PrintToString(reached);
                };

                state().CurrentMonth = start;
                const CalendarDate next = press(kMonthOn);
                check(monthIndex(next) == monthIndex(start) + 1, "month on", next);
                const CalendarDate back = press(kMonthBack);
                check(monthIndex(back) == monthIndex(start), "month on and back", back);

                state().CurrentMonth = start;
                if (start > Ymd(1991, 1, 1)) {
                    const CalendarDate previous = press(kMonthBack);
                    check(monthIndex(previous) == monthIndex(start) - 1, "month back", previous);
                }

                state().CurrentMonth = start;
                const CalendarDate later = press(kYearOn);
                const CalendarDate sameDay = Ymd(year + 1, month, std::min(day, DaysInMonth(year + 1, month)));
                check(later == sameDay, "year on", later);
                const CalendarDate returned = press(kYearBack);
                check(monthIndex(returned) == monthIndex(start), "year on and back", returned);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Decades, NavigationSweep,
                         testing::Values(Years{1991, 1999}, Years{2000, 2009}, Years{2010, 2019}, Years{2020, 2029},
                                         Years{2030, 2039}, Years{2040, 2048}),
                         [](const testing::TestParamInfo<Years>& info) {
                             return std::to_string(info.param.first) + "to" + std::to_string(info.param.last);
                         });

struct Selection {
    const char* name;
    int column, row;
    bool workingMarker;
};
void PrintTo(const Selection& s, std::ostream* os) { *os << s.name; }

class NavigationKeepsSelection : public NavigationTest, public testing::WithParamInterface<Selection> {};

TEST_P(NavigationKeepsSelection, AndPaintsOverItsFrame)
{
    const Selection& s = GetParam();
    open(Ymd(2024, 3, 15));
    pressCell(s.column, s.row);
    ASSERT_EQ(state().SelectionActive, Flag::kTrue);
    ASSERT_TRUE(containsColour(shown(), shown().rect(), kRed));
    ASSERT_EQ(markerShown(0), s.workingMarker);
    ASSERT_EQ(markerShown(1), !s.workingMarker);

    for (const std::int16_t index : {kMonthOn, kYearBack, kMonthBack, kYearOn}) {
        SCOPED_TRACE(testing::Message() << "button " << index);
        window->Command1_Click(index);
        EXPECT_EQ(state().SelectionActive, Flag::kTrue);
        EXPECT_EQ(state().SelectedColumn, s.column);
        EXPECT_EQ(state().SelectedRow, s.row);
        EXPECT_EQ(markerShown(0), s.workingMarker);
        EXPECT_EQ(markerShown(1), !s.workingMarker);
        const QImage image = shown();
        EXPECT_FALSE(containsColour(image, image.rect(), kRed));
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(text(n)->text().isEmpty()) << "Text" << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Selections, NavigationKeepsSelection,
                         testing::Values(Selection{"a working date", 4, 4, true},
                                         Selection{"a Saturday", 7, 3, false},
                                         Selection{"the Monday column", 2, 1, true},
                                         Selection{"the Sunday column", 1, 1, false}));

TEST_F(NavigationTest, SelectionStaysOnTheSameCellInTheNewMonth)
{
    // The selection is a grid position: after navigation the same cell, now
    // another date, is still the selected one, so pressing it again ends the
    // selection.
    open(Ymd(2024, 3, 15));
    pressCell(4, 4);
    window->Command1_Click(kMonthOn);
    pressCell(4, 4);
    EXPECT_EQ(state().SelectionActive, Flag::kFalse);
    EXPECT_FALSE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
}

TEST_F(NavigationTest, TheRealButtonsMoveTheMonth)
{
    open(Ymd(2024, 3, 15));
    struct Click {
        const char* button;
        const char* title;
        CalendarDate secondCellOfFirstRow;   // Monday of the first week
        bool ofTheMonth;
    };
    // April 2024 starts on a Monday; April 2023 on a Saturday; March 2023 on a
    // Wednesday; March 2024 on a Friday.
    const Click clicks[] = {
        {"Command1_2", "Apr 2024", Ymd(2024, 4, 1), true},
        {"Command1_0", "Apr 2023", Ymd(2023, 3, 27), false},
        {"Command1_1", "Mar 2023", Ymd(2023, 2, 27), false},
        {"Command1_3", "Mar 2024", Ymd(2024, 2, 26), false},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.button);
        text(1)->setText(QStringLiteral("1/2/2024"));
        QTest::mouseClick(control<QPushButton>(click.button), Qt::LeftButton);
        EXPECT_EQ(control<QLabel>("Label1")->text(), QString::fromLatin1(click.title));
        EXPECT_EQ(state().MonthGrid[1][2], click.secondCellOfFirstRow);
        EXPECT_EQ(inkOfCell(shown(), 2, 2), click.ofTheMonth ? Ink::Black : Ink::DarkGrey);
        EXPECT_TRUE(text(1)->text().isEmpty());
    }
}

} // namespace daytab
