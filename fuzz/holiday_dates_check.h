#pragma once

// What the fuzzers require of the dates a calendar file gives for a span
// of years: sorted runs of real days within the span, apart, counted right,
// no count below zero, and names that are names.

#include "holiday_calendar.h"
#include "holiday_name.h"
#include "require.h"

#include <cstddef>
#include <cstdint>

namespace daytab {

inline void CheckDates(const HolidayCalendarDates& dates, YearSpan span)
{
    std::int64_t count = 0;
    for (std::size_t i = 0; i < dates.runs.size(); ++i) {
        const DateRun& run = dates.runs[i];
        Require(span.all || (run.first.year() >= span.first && run.last.year() <= span.last),
                "a date outside the span");
        Require(!run.first.isNull() && !run.last.isNull(), "a run with a null date");
        Require(run.first <= run.last, "a run that ends before it starts");
        Require(i == 0 || dates.runs[i - 1].last.serial() + 1 < run.first.serial(), "runs out of order or touching");
        count += run.last.serial() - run.first.serial() + 1;
    }
    Require(count == dates.dateCount, "the date count is not the days of the runs");
    for (const NamedRun& named : dates.named)
        Require(IsHolidayName(named.name) && named.run.first <= named.run.last, "a named run that is none");
    Require(dates.timedEvents >= 0 && dates.cancelledEvents >= 0 && dates.undatedEvents >= 0 &&
                dates.outOfRangeDates >= 0,
            "a negative count");
    Require(dates.outsideDates >= 0 && dates.unreadableProperties >= 0 && dates.endBeforeStartEvents >= 0 &&
                dates.negativeLengthEvents >= 0 && dates.outsideComponents >= 0,
            "a negative count");
}

} // namespace daytab
