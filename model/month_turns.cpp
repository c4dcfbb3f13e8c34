#include "model/month_turns.h"

#include "model/calendar.h"

#include <chrono>

namespace daytab {

CalendarDate TurnMonth(CalendarDate month, MonthTurn turn)
{
    using std::chrono::weeks;
    CalendarDate moved;
    switch (turn) {
    case MonthTurn::YearBack:
        if (month > kEarliestTurnBack)
            moved = StepYears(month, -1);
        break;
    case MonthTurn::MonthBack:
        if (month > kEarliestTurnBack)
            moved = month - weeks{month.day() < 28 ? 4 : 5};
        break;
    case MonthTurn::MonthForward:
        if (month < kLatestMonthForward)
            moved = month + weeks{month.day() > 7 ? 4 : 5};
        break;
    case MonthTurn::YearForward:
        if (month < kLatestYearForward)
            moved = StepYears(month, 1);
        break;
    }
    return moved.isNull() ? month : moved;
}

} // namespace daytab
