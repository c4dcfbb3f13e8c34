#pragma once

#include "model/subscription.h"
#include "net/subscription_refresh.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace daytab {

// The subscriptions as the settings file at `path` holds them after
// `change`: the file is read and written back under its lock
// (SettingsFileLock), so that no other Save or command writes in between,
// and nothing else of it changes.  A missing file starts from the start-up
// settings.  Not written when `change` leaves the subscriptions as they
// were.  `problem` says why the file could not be read or written.
struct [[nodiscard]] StoredSubscriptions {
    std::vector<Subscription> subscriptions;
    std::optional<QString> problem;
};
StoredSubscriptions ChangeStoredSubscriptions(const QString& path,
                                              const std::function<void(std::vector<Subscription>&)>& change);

// Puts the outcome of a refresh into the subscriptions: a new copy or a
// later fetch replaces the subscription (unless a later fetch is there
// already), an ended one goes, a kept one stays as it is.  Whether
// anything changed.
bool TakeRefreshOutcome(std::vector<Subscription>& subscriptions, const RefreshOutcome& outcome);

} // namespace daytab
