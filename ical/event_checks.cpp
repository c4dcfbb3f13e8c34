/*
 * Screens one event's properties and then measures its length in days. RepeatedProperty,
 * ImpossibleTime and UnsupportedRepeat each return nothing for an event they accept, else the kind
 * of the property at fault and its index, from 0, among properties of that kind. WholeDays looks
 * at one start and one end or duration, so its answer speaks for the whole event only once
 * RepeatedProperty has found no second one.
 */
#include "ical/event_checks.h"

#include <algorithm>
#include <initializer_list>

namespace daytab::ical {

std::optional<EventFault> RepeatedProperty(icalcomponent* event)
{
    for (const icalproperty_kind once : {ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY, ICAL_DURATION_PROPERTY,
                                         ICAL_STATUS_PROPERTY, ICAL_RECURRENCEID_PROPERTY}) {
        // Index 1 is the second property, the first one too many, even when there are three.
        if (CountProperties(event, once) > 1)
            return EventFault{once, 1};
    }
    return std::nullopt;
}

std::optional<EventFault> ImpossibleTime(icalcomponent* event)
{
    // A null time passes, because it stands for a value that is not given, such as the UNTIL of a
    // rule without one.
    const auto real = [](const icaltimetype& t) { return icaltime_is_null_time(t) || IsRealTime(t); };
    // The walk uses the component's own cursor, so `isReal` must not start another walk over the
    // event. A bad third EXDATE gives index 2.
    const auto check = [&](icalproperty_kind kind, auto isReal) -> std::optional<EventFault> {
        int index = 0;
        for (icalproperty* p = icalcomponent_get_first_property(event, kind); p != nullptr;
             p = icalcomponent_get_next_property(event, kind), ++index) {
            if (!isReal(p))
                return EventFault{kind, index};
        }
        return std::nullopt;
    };
    std::optional<EventFault> fault = check(ICAL_DTSTART_PROPERTY, [&](icalproperty* p) {
        return real(icalproperty_get_dtstart(p));
    });
    // The order of these checks, not the order in the file, decides which fault is reported: a bad
    // DTSTART comes before a bad EXDATE written above it.
    if (!fault)
        fault = check(ICAL_DTEND_PROPERTY, [&](icalproperty* p) { return real(icalproperty_get_dtend(p)); });
    if (!fault)
        fault = check(ICAL_EXDATE_PROPERTY, [&](icalproperty* p) { return real(icalproperty_get_exdate(p)); });
    if (!fault) {
        fault = check(ICAL_RECURRENCEID_PROPERTY,
                      [&](icalproperty* p) { return real(icalproperty_get_recurrenceid(p)); });
    }
    if (!fault) {
        fault = check(ICAL_RDATE_PROPERTY, [&](icalproperty* p) {
            // An RDATE holds either a time or a period, and the one not used is null and passes.
            const icaldatetimeperiodtype v = icalproperty_get_rdate(p);
            return real(v.time) && real(v.period.start) && real(v.period.end);
        });
    }
    if (!fault)
        fault = check(ICAL_RRULE_PROPERTY, [&](icalproperty* p) { return real(icalproperty_get_rrule(p).until); });
    return fault;
}


std::optional<EventFault> UnsupportedRepeat(icalcomponent* event)
{
    if (CountProperties(event, ICAL_RRULE_PROPERTY) > 1)
        return EventFault{ICAL_RRULE_PROPERTY, 1};
    if (CountProperties(event, ICAL_EXRULE_PROPERTY) > 0)
        return EventFault{ICAL_EXRULE_PROPERTY, 0};
    int index = 0;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY), ++index) {
        // A null time here means that the RDATE holds a period.
        if (icaltime_is_null_time(icalproperty_get_rdate(p).time))
            return EventFault{ICAL_RDATE_PROPERTY, index};
    }
    if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq != ICAL_DAILY_RECURRENCE && rule.freq != ICAL_WEEKLY_RECURRENCE &&
            rule.freq != ICAL_MONTHLY_RECURRENCE && rule.freq != ICAL_YEARLY_RECURRENCE)
            return EventFault{ICAL_RRULE_PROPERTY, 0};
        // FREQ=DAILY;BYHOUR=9,17 would fall twice on one day.
        if (!IsEmptyList(rule.by_hour) || !IsEmptyList(rule.by_minute) || !IsEmptyList(rule.by_second))
            return EventFault{ICAL_RRULE_PROPERTY, 0};
    }
    return std::nullopt;
}

EventLength WholeDays(const EventPart& part)
{
    using Length = EventLength::Kind;
    icalcomponent* event = part.event;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
    // Tested before the end is worked out, or a negative DURATION would be reported as
    // EndBeforeStart.
    if (duration != nullptr && icalproperty_get_duration(duration).is_neg != 0)
        return {Length::NegativeDuration, 0, start};
    const bool hasEnd = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY) != nullptr || duration;
    const icaltimetype end = icalcomponent_get_dtend(event);
    if (start.is_date) {
        // No end: the day of DTSTART.  An end on the start is taken as
        // the start's day too.
        if (!hasEnd || icaltime_is_null_time(end))
            return {Length::WholeDays, 1, start};
        // DTEND is not included: 1 March to 3 March gives 2 days.
        const std::int64_t days = DayNumber(end) - DayNumber(start);
        if (days < 0)
            return {Length::EndBeforeStart, 0, start};
        return {Length::WholeDays, std::max<std::int64_t>(1, days), start};
    }
    if (!hasEnd || icaltime_is_null_time(end))
        return {Length::Timed, 0, start};
    // Compares moments across time zones; equal ones pass and end as Timed below.
    if (icaltime_compare(end, start) < 0)
        return {Length::EndBeforeStart, 0, start};
    // Times of day: whole days only from midnight to a later midnight,
    // each in its own time zone (or the calendar's), as the file states
    // them.
    const icaltimetype from = Judged(start, *part.calendar);
    const icaltimetype until = Judged(end, *part.calendar);
    const auto midnight = [](const icaltimetype& t) { return t.hour == 0 && t.minute == 0 && t.second == 0; };
    if (!midnight(from) || !midnight(until))
        return {Length::Timed, 0, start};
    const std::int64_t days = DayNumber(until) - DayNumber(from);
    // Midnights in different zones can share a date, which gives 0 days although the end is later.
    if (days < 1)
        return {Length::Timed, 0, start};
    // Returns `from`, not `start`, so that the first day matches the zone in which the days were
    // counted.
    return {Length::WholeDays, days, from};
}

} // namespace daytab::ical
