#include "model/subscription.h"

#include <algorithm>

namespace daytab {

std::int64_t RefreshInterval(const Subscription& subscription)
{
    if (subscription.interval <= 0)
        return kDefaultRefreshInterval;
    return std::clamp(subscription.interval, kShortestRefreshInterval, kLongestRefreshInterval);
}

bool RefreshDue(const Subscription& subscription, std::int64_t now)
{
    if (subscription.fetched <= 0 || now < subscription.fetched)
        return true;
    return now - subscription.fetched >= RefreshInterval(subscription);
}

const Subscription* FindSubscription(std::span<const Subscription> subscriptions, const std::string& address)
{
    const auto at = std::find_if(subscriptions.begin(), subscriptions.end(),
                                 [&](const Subscription& s) { return s.address == address; });
    return at == subscriptions.end() ? nullptr : &*at;
}

Subscription* FindSubscription(std::vector<Subscription>& subscriptions, const std::string& address)
{
    return const_cast<Subscription*>(FindSubscription(std::span<const Subscription>(subscriptions), address));
}

std::vector<SubscribedDay> SubscribedDays(std::span<const Subscription> subscriptions)
{
    std::vector<SubscribedDay> days;
    for (const Subscription& s : subscriptions)
        for (const Holiday& h : s.days)
            if (!h.date.isNull())
                days.push_back({h.date, h.name, s.name});
    std::stable_sort(days.begin(), days.end(), [](const SubscribedDay& a, const SubscribedDay& b) { return a.date < b.date; });
    days.erase(std::unique(days.begin(), days.end(),
                           [](const SubscribedDay& a, const SubscribedDay& b) { return a.date == b.date; }),
               days.end());
    return days;
}

} // namespace daytab
