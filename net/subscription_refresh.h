#pragma once

#include "ical/subscription_copy.h"
#include "model/subscription.h"
#include "net/subscription_fetch.h"

#include <QString>

#include <cstdint>

namespace daytab {

// What one fetch does to a subscription.  Nothing is ever taken from the
// last good copy but by a good new one.
struct RefreshOutcome {
    enum class Kind {
        Updated,     // a new good copy: its days replace the old ones
        Unchanged,   // 304, or the same days again: only the time of the fetch moves on
        Kept,        // the fetch failed, or its body was no good: the last good copy stays
        Ended,       // 410: the calendar is no longer published, the subscription ends
        NeedsPassword,   // the server wants a password that it was not given
    };
    Kind kind = Kind::Kept;
    Subscription subscription;   // the subscription after the fetch
    SubscriptionCopy copy;       // Updated and Unchanged by a body: what the body gave
    QString message;             // for the user, naming the subscription
};

// The outcome of `result` for `old` at `now` (seconds since 1970 UTC) in the
// year `thisYear`.  A body is read as an import reads a file, for the
// subscription's years (SubscriptionYears); one that cannot be read or that
// lost most of the days (LostMostDays) keeps the old copy.  A good copy
// takes the body's ETag and Last-Modified, the calendar's name (else the
// address) and its refresh interval.
RefreshOutcome ApplyFetchResult(const Subscription& old, const FetchResult& result, std::int64_t now, int thisYear,
                                const HolidayCalendarReader& reader = ReadHolidayCalendarApart);

// The request that refreshes `subscription`: conditional on its ETag, else on
// its Last-Modified, unless it has no days yet.
FetchRequest RefreshRequest(const Subscription& subscription);

// The days per year of a copy, as "2026: 12, 2027: 13".
QString DaysPerYearText(const std::vector<Holiday>& days);

} // namespace daytab
