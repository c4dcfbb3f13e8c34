#include "ical/zone_checks.h"

#include "ical/libical_faults.h"
#include "ical/repeat_budget.h"

#include <QDate>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace daytab::ical {

namespace {

// The last year for which libical will work out the changes of a zone:
// the span's, or at least this year's, and some years more.
int ZoneLastYear(YearSpan span)
{
    constexpr int kLibicalExtraYears = 20;
    const int last = span.all ? kLastRepeatYear : std::max(span.last + 1, QDate::currentDate().year());
    return std::min(last + kLibicalExtraYears, kLastRepeatYear);
}

} // namespace

icaltimezone* CalendarZone(icalcomponent* calendar, QString* name)
{
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        if (Upper(icalproperty_get_x_name(p)) != "X-WR-TIMEZONE")
            continue;
        const char* tzid = icalproperty_get_x(p);
        if (tzid == nullptr || *tzid == '\0')
            return nullptr;
        *name = QString::fromUtf8(tzid).trimmed();
        const QByteArray id = name->toUtf8();
        if (icaltimezone* own = icalcomponent_get_timezone(calendar, id.constData()))
            return own;
        return icaltimezone_get_builtin_timezone(id.constData());
    }
    return nullptr;
}

std::optional<HolidayCalendarProblem> CheckZone(icalcomponent* zone, const FileComponent* lines)
{
    std::optional<PropertyFault> fault = FindFault(zone, lines, BearsZoneChanges);
    std::map<std::string, int> seen;
    for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT);
         part != nullptr && !fault; part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
        const std::string name = Upper(icalcomponent_kind_to_string(icalcomponent_isa(part)));
        fault = FindFault(part, NthComponent(lines, name, seen[name]++), BearsZoneChanges);
    }
    if (!fault)
        return std::nullopt;
    return HolidayCalendarProblem{HolidayCalendarProblem::Kind::DamagedTimeZone, ZoneName(zone),
                                  QString::fromStdString(fault->name), fault->line};
}

std::optional<HolidayCalendarProblem> CheckZoneWork(const std::vector<CalendarPart>& calendars,
                                                     const std::vector<EventPart>& events, YearSpan span)
{
    std::set<std::pair<const CalendarPart*, std::string>> used;
    for (const EventPart& part : events) {
        for (icalproperty* p = icalcomponent_get_first_property(part.event, ICAL_ANY_PROPERTY); p != nullptr;
             p = icalcomponent_get_next_property(part.event, ICAL_ANY_PROPERTY)) {
            if (icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
                used.insert({part.calendar, icalparameter_get_tzid(tzid) ? icalparameter_get_tzid(tzid) : ""});
        }
    }
    for (const CalendarPart& part : calendars) {
        if (!part.zoneName.isEmpty())
            used.insert({&part, part.zoneName.toStdString()});
    }
    std::int64_t changes = 0;
    for (const CalendarPart& part : calendars) {
        int zoneIndex = 0;
        for (icalcomponent* zone = icalcomponent_get_first_component(part.calendar, ICAL_VTIMEZONE_COMPONENT);
             zone != nullptr;
             zone = icalcomponent_get_next_component(part.calendar, ICAL_VTIMEZONE_COMPONENT), ++zoneIndex) {
            if (used.count({&part, ZoneName(zone).toStdString()}) == 0)
                continue;
            const ZoneWork work = EstimateZoneWork(zone, ZoneLastYear(span));
            changes += work.changes;
            if (changes <= kZoneChangeBudget && !work.notYearly)
                continue;
            const FileComponent* lines = NthComponent(part.lines, "VTIMEZONE", zoneIndex);
            int line = 0;
            if (work.part != nullptr && work.rule != nullptr) {
                const std::string name = Upper(icalcomponent_kind_to_string(icalcomponent_isa(work.part)));
                int index = 0;
                for (icalcomponent* c = icalcomponent_get_first_component(zone, icalcomponent_isa(work.part));
                     c != nullptr && c != work.part;
                     c = icalcomponent_get_next_component(zone, icalcomponent_isa(work.part)))
                    ++index;
                line = LineOf(work.part, work.rule, NthComponent(lines, name, index));
            }
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::TimeZoneTooLong, ZoneName(zone),
                                          work.rule != nullptr ? QStringLiteral("RRULE") : QString(), line};
        }
    }
    return std::nullopt;
}

} // namespace daytab::ical
