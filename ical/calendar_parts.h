#pragma once

// The parts of a calendar file that the reader's checks share: each calendar
// with its lines and its zone, each event with its calendar, their names in
// the messages, and the zone in which a UTC time is judged.

#include "ical/holiday_calendar_lines.h"
#include "ical/libical_support.h"

#include <QString>

namespace daytab::ical {

// One calendar of the file with its lines and its zone.
struct CalendarPart {
    icalcomponent* calendar;
    const FileComponent* lines;
    icaltimezone* zone;   // from X-WR-TIMEZONE, or nothing
    QString zoneName;
};

// An event with what is known of it.
struct EventPart {
    icalcomponent* event;
    const FileComponent* lines;
    const CalendarPart* calendar;
};

// The event's SUMMARY, else its UID, else nothing.
inline QString EventName(icalcomponent* event)
{
    if (const char* summary = icalcomponent_get_summary(event); summary != nullptr && *summary != '\0')
        return QString::fromUtf8(summary);
    if (const char* uid = icalcomponent_get_uid(event); uid != nullptr)
        return QString::fromUtf8(uid);
    return {};
}

// The time zone's TZID, or nothing.
inline QString ZoneName(icalcomponent* zone)
{
    const icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
    return tzid != nullptr ? QString::fromUtf8(icalproperty_get_tzid(tzid)) : QString();
}

// A UTC time in a calendar that names its zone is judged in that zone.
inline icaltimetype Judged(const icaltimetype& t, const CalendarPart& calendar)
{
    if (calendar.zone == nullptr || t.is_date || !icaltime_is_utc(t))
        return t;
    return icaltime_convert_to_zone(t, calendar.zone);
}

} // namespace daytab::ical
