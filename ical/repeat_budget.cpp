#include "ical/repeat_budget.h"

#include <algorithm>

namespace daytab::ical {

std::int64_t MostOccurrences(const icalrecurrencetype& rule, std::int64_t days)
{
    if (days <= 0)
        return 0;
    constexpr std::int64_t kTooMany = std::int64_t{1} << 40;
    if (rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
        rule.freq == ICAL_HOURLY_RECURRENCE || !IsEmptyList(rule.by_hour) || !IsEmptyList(rule.by_minute) ||
        !IsEmptyList(rule.by_second))
        return kTooMany;
    const int byDay = ListSize(rule.by_day, ICAL_BY_DAY_SIZE);
    const int byMonthDay = ListSize(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const int byYearDay = ListSize(rule.by_year_day, ICAL_BY_YEARDAY_SIZE);
    const int byWeekNo = ListSize(rule.by_week_no, ICAL_BY_WEEKNO_SIZE);
    const int byMonth = ListSize(rule.by_month, ICAL_BY_MONTH_SIZE);
    const int bySetPos = ListSize(rule.by_set_pos, ICAL_BY_SETPOS_SIZE);
    // The days one month can give: a weekday comes at most five times.
    const std::int64_t inMonth = byMonthDay > 0 ? byMonthDay : (byDay > 0 ? 5 * byDay : 1);
    std::int64_t periodDays = 1;
    std::int64_t perPeriod = 1;
    switch (rule.freq) {
    case ICAL_WEEKLY_RECURRENCE:
        periodDays = 7;
        perPeriod = byDay > 0 ? byDay : 1;
        break;
    case ICAL_MONTHLY_RECURRENCE:
        periodDays = 28;
        perPeriod = inMonth;
        break;
    case ICAL_YEARLY_RECURRENCE:
        periodDays = 365;
        if (byYearDay > 0)
            perPeriod = byYearDay;
        else if (byWeekNo > 0)
            perPeriod = 7 * byWeekNo;
        else if (byMonth > 0)
            perPeriod = byMonth * inMonth;
        else
            perPeriod = byMonthDay > 0 ? 12 * byMonthDay : (byDay > 0 ? 53 * byDay : 1);
        break;
    default:
        break;
    }
    perPeriod = std::min(perPeriod, periodDays + 1);
    if (bySetPos > 0)
        perPeriod = std::min<std::int64_t>(perPeriod, bySetPos);
    const std::int64_t interval = std::max<std::int64_t>(1, rule.interval);
    const std::int64_t periods = (days / periodDays + 1) / interval + 1;
    return std::min(periods * perPeriod, days + 1);
}

std::int64_t RuleWork(const icalrecurrencetype& rule, std::int64_t start, std::int64_t from, std::int64_t last)
{
    if (!icaltime_is_null_time(rule.until))
        last = std::min(last, DayNumber(rule.until));
    if (rule.count > 0)
        return std::min<std::int64_t>(rule.count, MostOccurrences(rule, last - start + 1));
    return MostOccurrences(rule, last - std::max(start, from) + 1);
}

ZoneWork EstimateZoneWork(icalcomponent* zone, int lastYear)
{
    ZoneWork work;
    std::int64_t most = -1;
    const std::int64_t last = DayNumber(lastYear, 12, 31);
    for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part != nullptr;
         part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(part);
        std::int64_t changes = 1 + CountProperties(part, ICAL_RDATE_PROPERTY);
        icalproperty* biggest = nullptr;
        for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p != nullptr;
             p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
            const std::int64_t first = icaltime_is_null_time(start) ? DayNumber(1, 1, 1) : DayNumber(start);
            const icalrecurrencetype rule = icalproperty_get_rrule(p);
            changes += RuleWork(rule, first, first, last);
            biggest = p;
            if (rule.freq != ICAL_YEARLY_RECURRENCE && !work.notYearly) {
                work.notYearly = true;
                work.part = part;
                work.rule = p;
            }
        }
        work.changes += changes;
        if (changes > most && !work.notYearly) {
            most = changes;
            work.part = part;
            work.rule = biggest;
        }
    }
    return work;
}
} // namespace daytab::ical
