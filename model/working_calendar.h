#pragma once

#include "model/calendar_date.h"
#include "model/calendar_state.h"
#include "model/day_status.h"
#include "model/region_holidays.h"
#include "model/subscription.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace daytab {

// The working-day rules of one set of weekend days, one holiday list, one
// region's public holidays and make-up days and one list of working dates,
// worked out once and kept as a value: build one, ask it as often as
// needed, and build a new one when the settings change.  A working day is a
// day that is not on the holiday list and either is a working date (the
// user's, or a make-up day of the region) or has a weekday that is not a
// weekend day (only Flag::kTrue marks one) and is no public holiday of the
// region.  Every answer costs a few binary searches in the list of
// exceptions to the weekdays (holidays that fall on working weekdays,
// working dates that fall on the others), whatever the distance.
class WorkingCalendar {
public:
    // The weekend flags are indexed 1 = Sunday .. 7 = Saturday (index 0 is
    // not read).  The holidays may come in any order and with repeats; null
    // dates among them are ignored.
    // The working dates may come so too; the region's make-up days count
    // as they do.
    // The days of the subscriptions count as the region's holidays do.
    WorkingCalendar(const std::array<Flag, 8>& weekendDays, std::span<const CalendarDate> holidays,
                    RegionCalendar region = {}, std::span<const CalendarDate> workingDates = {},
                    std::span<const Subscription> subscriptions = {});
    // The calendar of the window's settings: WeekendDays,
    // Holidays[1..HolidayCount] with their names (a count outside
    // 0..capacity is clamped), the Region's holidays and make-up days and
    // the WorkingDates, and the days of the Subscriptions.
    explicit WorkingCalendar(const CalendarState& state);

    // The kind of day d is: a listed holiday first (with its name, when the
    // calendar was made of a state); then a working date, WorkedHoliday
    // when a public holiday of the region falls on it (with its names),
    // WorkedWeekend on a weekend day, else Working (madeUp when it is a
    // make-up day of the region); then a public holiday of the region (with
    // its names and whether it is observed); then a day of a subscription
    // (SubscribedHoliday, with its name and the subscription's); then its
    // weekday's flag.
    // DayKind::NoDate for the null date.
    DayStatus status(CalendarDate d) const;
    // The kind of day the dates of `weekday` (1 = Sunday .. 7 = Saturday) are
    // when no holiday falls on them: Weekend or Working.
    DayStatus weekdayStatus(int weekday) const;

    // Whether d is a working day; false for the null date.
    bool isWorkingDay(CalendarDate d) const { return status(d).working(); }

    // The first working day on or after d.  The null date when d is null,
    // when no weekday works, or when the search passes the last supported
    // day.
    CalendarDate nextWorkingDay(CalendarDate d) const;

    // The n-th working day strictly after d for n >= 1, whether or not d
    // works; d itself for n <= 0.  The null date when d is null or there is
    // no such day in the supported range (see nextWorkingDay).
    CalendarDate addWorkingDays(CalendarDate d, int n) const;

    // The last working day on or before d: the mirror of nextWorkingDay.  The
    // null date when d is null, when no weekday works, or when the search
    // passes the first supported day.
    CalendarDate previousWorkingDay(CalendarDate d) const;

    // The n-th working day strictly before d for n >= 1, whether or not d
    // works; d itself for n <= 0.  The null date when d is null or there is
    // no such day in the supported range.
    CalendarDate subtractWorkingDays(CalendarDate d, int n) const;

    // The number of working days w with from < w <= to; when to < from, the
    // negated number of those with to < w <= from, so that
    // countWorkingDays(a, b) + countWorkingDays(b, c) == countWorkingDays(a, c).
    // 0 when either day is null.  For n >= 1 and a non-null answer,
    // countWorkingDays(d, addWorkingDays(d, n)) == n.
    int countWorkingDays(CalendarDate from, CalendarDate to) const;

private:
    // Working days in serials 1..serial (serial 0, the day before the first
    // day, counts none).
    std::int64_t workingDaysUpTo(std::int64_t serial) const;
    // The serial of the n-th working day after serial `base` (n >= 1), or 0
    // when there is none in the range.
    std::int64_t nthWorkingDayAfter(std::int64_t base, std::int64_t n) const;
    // What d (of serial s) is, by the order in which what falls on it
    // counts; regionDay and subscribedDay are the region's holiday and the
    // subscriptions' day on it, or null.
    DayKind kindOf(CalendarDate::Serial s, const RegionHoliday* regionDay, const SubscribedDay* subscribedDay) const;
    bool onWorkingWeekday(CalendarDate::Serial s) const;
    const SubscribedDay* findSubscribed(CalendarDate d) const;
    // The days that exceptions [0, end) add, less those they take.
    std::int64_t exceptionsBefore(std::size_t end) const { return end == 0 ? 0 : prefix_[end - 1]; }
    // The serial of the working day that has `rank` working days up to and
    // including it (workingDaysUpTo of it is `rank`), or 0 when rank < 1.
    std::int64_t workingDayOfRank(std::int64_t rank) const;

    unsigned workingWeekdays_ = 0;               // bit w: weekday w (0 = Sunday) works
    std::vector<CalendarDate::Serial> listed_;   // every listed holiday, ascending, each once
    RegionCalendar region_;                      // the region's holidays, shared with the state's
    std::vector<CalendarDate::Serial> working_;  // the user's working dates and the region's make-up days,
                                                 // ascending, each once
    // The days on which the weekdays' rule does not hold, ascending, each
    // once: days off on working weekdays (that take a day away) and working
    // days on weekend weekdays (that add one), as kindOf makes them.
    std::vector<CalendarDate::Serial> exceptions_;
    // prefix_[i]: the days the exceptions 0..i add, less those they take.
    std::vector<std::int64_t> prefix_;
    std::vector<std::pair<CalendarDate::Serial, std::string>> names_;   // the named listed holidays, ascending
    std::vector<SubscribedDay> subscribed_;      // the subscriptions' days, ascending, each date once
};

} // namespace daytab
