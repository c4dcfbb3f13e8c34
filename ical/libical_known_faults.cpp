#include "ical/libical_known_faults.h"

#include <algorithm>

namespace daytab::ical {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// The first day of week 1 of `year` with weeks that start on `weekStart`
// (0 Monday ... 6 Sunday): the week that holds at least four days of the year.
sys_days FirstWeekStart(int year, int weekStart)
{
    const sys_days january1{std::chrono::year{year} / 1 / 1};
    const int intoWeek = (static_cast<int>(std::chrono::weekday{january1}.iso_encoding()) - 1 - weekStart + 7) % 7;
    sys_days start = january1 - days{intoWeek};
    if (7 - intoWeek < 4)
        start += days{7};
    return start;
}

// Whether week `week` (from 1) of `year` holds days of another year.
bool WeekAtTurnOfYear(int year, int weekStart, int week)
{
    const sys_days first = FirstWeekStart(year, weekStart);
    const auto weeks = (FirstWeekStart(year + 1, weekStart) - first).count() / 7;
    if (week < 1 || week > weeks)
        return false;   // no such week: nothing to give, as libical gives nothing
    const sys_days start = first + days{7 * (week - 1)};
    const std::chrono::year_month_day a{start};
    const std::chrono::year_month_day b{start + days{6}};
    return static_cast<int>(a.year()) != year || static_cast<int>(b.year()) != year;
}

bool AnyNegative(const short* list, int most)
{
    const int n = ListSize(list, most);
    return std::any_of(list, list + n, [](short v) { return v < 0; });
}

bool WeekNumbersGoWrong(const icalrecurrencetype& rule, int firstYear, int lastYear)
{
    const int weekNumbers = ListSize(rule.by_week_no, ICAL_BY_WEEKNO_SIZE);
    if (weekNumbers == 0)
        return false;
    if (rule.freq != ICAL_YEARLY_RECURRENCE || AnyNegative(rule.by_week_no, ICAL_BY_WEEKNO_SIZE))
        return true;
    const int weekdays = ListSize(rule.by_day, ICAL_BY_DAY_SIZE);
    if (weekdays == 0 || std::any_of(rule.by_day, rule.by_day + weekdays, [](short v) {
            return icalrecurrencetype_day_position(v) != 0;
        }))
        return true;
    if (!IsEmptyList(rule.by_month) || !IsEmptyList(rule.by_month_day) || !IsEmptyList(rule.by_year_day) ||
        !IsEmptyList(rule.by_set_pos))
        return true;
    // libical's weekdays count from Sunday = 1; here from Monday = 0.
    const int weekStart = rule.week_start == ICAL_NO_WEEKDAY ? 0 : (static_cast<int>(rule.week_start) + 5) % 7;
    // The year after too: its week 1 may begin in December.  The calendar
    // repeats itself every 400 years.
    const int from = std::max(firstYear, 1);
    for (int year = from; year <= lastYear + 1 && year < from + 400; ++year) {
        for (int i = 0; i < weekNumbers; ++i) {
            if (WeekAtTurnOfYear(year, weekStart, rule.by_week_no[i]))
                return true;
        }
    }
    return false;
}

// libical's known faults of a parsed rule, each with the test that finds
// it; the first that applies is the one reported.
struct KnownFault {
    MisexpandedRepeat repeat;
    bool (*applies)(const icalrecurrencetype& rule, int firstYear, int lastYear);
};

constexpr KnownFault kKnownFaults[] = {
    {MisexpandedRepeat::YearlyMonthDayWithoutMonth,
     [](const icalrecurrencetype& rule, int, int) {
         return rule.freq == ICAL_YEARLY_RECURRENCE && !IsEmptyList(rule.by_month_day) && IsEmptyList(rule.by_month);
     }},
    {MisexpandedRepeat::DailyNegativeMonthDay,
     [](const icalrecurrencetype& rule, int, int) {
         return rule.freq == ICAL_DAILY_RECURRENCE && AnyNegative(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
     }},
    {MisexpandedRepeat::WeeklySetPosition,
     [](const icalrecurrencetype& rule, int, int) {
         return rule.freq == ICAL_WEEKLY_RECURRENCE && !IsEmptyList(rule.by_set_pos);
     }},
    {MisexpandedRepeat::YearDayWithMonth,
     [](const icalrecurrencetype& rule, int, int) {
         return !IsEmptyList(rule.by_year_day) && !IsEmptyList(rule.by_month);
     }},
    {MisexpandedRepeat::WeekNumberAtTurnOfYear, WeekNumbersGoWrong},
};

} // namespace

MisexpandedRepeat KnownMisexpansion(const icalrecurrencetype& rule, int firstYear, int lastYear)
{
    for (const KnownFault& fault : kKnownFaults) {
        if (fault.applies(rule, firstYear, lastYear))
            return fault.repeat;
    }
    return MisexpandedRepeat::None;
}

bool LeavesOutItsStart(icalcomponent* event)
{
    icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (rrule == nullptr)
        return false;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        if (icaltime_compare_date_only(icalproperty_get_exdate(p), start) == 0)
            return false;
    }
    icalrecur_iterator* walk = icalrecur_iterator_new(icalproperty_get_rrule(rrule), start);
    if (walk == nullptr)
        return true;
    const icaltimetype first = icalrecur_iterator_next(walk);
    icalrecur_iterator_free(walk);
    return icaltime_is_null_time(first) || icaltime_compare(first, start) != 0;
}

} // namespace daytab::ical
