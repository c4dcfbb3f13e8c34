#pragma once

#include "model/calendar_date.h"
#include "model/holiday.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace daytab {

// A published calendar that the user subscribed to: its address, how its
// days are taken, what the server said of the copy last fetched, and the
// last good copy of its days.  Its days are kept apart from the user's
// holiday list: they take none of its room, and count as non-working days
// besides it, as a region's public holidays do.
struct Subscription {
    std::string address;            // https://, http:// (webcal:// is stored as https://)
    std::string name;               // the calendar's X-WR-CALNAME, else the address
    // The years its days are taken for: `years` years from the year of each
    // fetch when `firstYear` is 0 (2: that year and the next), else the
    // fixed years firstYear..lastYear.
    int years = 2;
    int firstYear = 0;
    int lastYear = 0;
    std::string etag;               // the server's ETag of the last good copy; empty: none
    std::string lastModified;       // its Last-Modified, as the server wrote it; empty: none
    std::int64_t fetched = 0;       // the last good fetch, seconds since 1970 UTC; 0: never
    std::int64_t interval = 0;      // the calendar's own refresh interval in seconds; 0: the default
    std::vector<Holiday> days;      // the last good copy: ascending, each date once, named by its events

    friend bool operator==(const Subscription&, const Subscription&) = default;
};

// The refresh interval's bounds and default, in seconds.
inline constexpr std::int64_t kShortestRefreshInterval = 3600;         // 1 hour
inline constexpr std::int64_t kLongestRefreshInterval = 7 * 86400;     // 7 days
inline constexpr std::int64_t kDefaultRefreshInterval = 86400;         // 1 day

// The interval a subscription is refreshed at: its own, held to 1 hour to
// 7 days, or 1 day when the calendar names none.
std::int64_t RefreshInterval(const Subscription& subscription);

// Whether the subscription is due for a refresh at `now` (seconds since
// 1970 UTC): never fetched, or fetched longer than its interval ago (or in
// the future, when the clock was set back).
bool RefreshDue(const Subscription& subscription, std::int64_t now);

// The subscription at `address`, or null.
const Subscription* FindSubscription(std::span<const Subscription> subscriptions, const std::string& address);
Subscription* FindSubscription(std::vector<Subscription>& subscriptions, const std::string& address);

// A day of a subscription: its date, its name and the subscription's name.
struct SubscribedDay {
    CalendarDate date;
    std::string name;
    std::string source;
};

// Every day of the subscriptions, ascending; a date of two subscriptions
// once, with the first's name and source.
std::vector<SubscribedDay> SubscribedDays(std::span<const Subscription> subscriptions);

} // namespace daytab
