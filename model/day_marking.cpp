#include "model/day_marking.h"

#include "model/calendar.h"
#include "model/working_calendar.h"
#include "model/working_dates.h"

namespace daytab {

namespace {

bool Works(const CalendarState& state, CalendarDate d)
{
    return WorkingCalendar(state).isWorkingDay(d);
}

} // namespace

DateMarking MarkDateWorking(CalendarState& state, CalendarDate d)
{
    if (d.isNull())
        return DateMarking::Done;
    CalendarState marked = state;
    RemoveHoliday(marked, d);
    if (!Works(marked, d) && !AddWorkingDate(marked, d))
        return DateMarking::WorkingDateListFull;
    state = std::move(marked);
    return DateMarking::Done;
}

DateMarking MarkDateNonWorking(CalendarState& state, CalendarDate d)
{
    if (!d.isNull() && IsWorkingDate(state, d)) {
        CalendarState marked = state;
        RemoveWorkingDate(marked, d);
        if (!Works(marked, d)) {
            state = std::move(marked);
            return DateMarking::Done;
        }
    }
    if (HolidayRoom(state) == 0)
        return DateMarking::HolidayListFull;
    if (d.isNull())
        return DateMarking::Done;
    RemoveWorkingDate(state, d);
    AddHoliday(state, d);
    return DateMarking::Done;
}

} // namespace daytab
