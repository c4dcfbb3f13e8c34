#pragma once

#include "ical/holiday_calendar.h"
#include "model/subscription.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace daytab {

// A subscribed calendar's days as one fetch of it gives them.

// What the calendar says of itself: its X-WR-CALNAME, and how often it wants
// to be fetched (REFRESH-INTERVAL, else X-PUBLISHED-TTL), in seconds; 0
// when it says nothing.  Only the calendar's own lines before its first
// component are read.
struct CalendarHeading {
    QString name;
    std::int64_t refreshSeconds = 0;
};
CalendarHeading ReadCalendarHeading(QByteArrayView bytes);

// The years a subscription's days are taken for when the year is `thisYear`.
YearSpan SubscriptionYears(const Subscription& subscription, int thisYear);

// The days of one fetched copy, named as an import names them, with the
// calendar's heading and what was read.
struct SubscriptionCopy {
    std::vector<Holiday> days;   // ascending, each date once
    CalendarHeading heading;
    HolidayCalendarDates dates;
};

// Reads a fetched body as a calendar file is read for an import (by
// default ReadHolidayCalendarApart, out of process), for `span`.  A body that does not end with the
// calendar's END:VCALENDAR was cut off and is refused, and so is one that
// gives more than kSubscriptionDayLimit days; the message says why.
[[nodiscard]] std::variant<SubscriptionCopy, QString> ReadSubscriptionCopy(QByteArrayView body, YearSpan span,
                                                             const HolidayCalendarProgress& progress = {},
                                                             const HolidayCalendarReader& reader =
                                                                 ReadHolidayCalendarApart);

// The days off of a calendar's dates, each named as an import names it;
// its working days are left out.
std::vector<Holiday> SubscribedDaysOf(const HolidayCalendarDates& dates);

// Whether a new copy has lost most of the old one's days: more than half of
// a copy of at least 4 days.  Such a copy is taken for a broken feed, not a
// change.
bool LostMostDays(const std::vector<Holiday>& old, const std::vector<Holiday>& fresh);

} // namespace daytab
