#include "subscription_store.h"

#include "model/calendar.h"
#include "storage/settings_file.h"
#include "storage/settings_file_lock.h"
#include "text/date_text.h"

#include <QDate>

namespace daytab {

StoredSubscriptions ChangeStoredSubscriptions(const QString& path,
                                              const std::function<void(std::vector<Subscription>&)>& change)
{
    StoredSubscriptions stored;
    std::variant<SettingsFileLock, QString> lock = SettingsFileLock::Take(path);
    if (auto* problem = std::get_if<QString>(&lock)) {
        stored.problem = std::move(*problem);
        return stored;
    }
    CalendarState defaults;
    SetStartupDefaults(defaults, FromQDate(QDate::currentDate()));
    CalendarSettings settings = CalendarSettingsOf(defaults);
    if (!SettingsFileIsMissing(path)) {
        std::variant<CalendarSettings, QString> read = ReadCalendarSettings(path);
        if (auto* problem = std::get_if<QString>(&read)) {
            stored.problem = std::move(*problem);
            return stored;
        }
        settings = NormalizedSettings(std::move(std::get<CalendarSettings>(read)));
    }
    const std::vector<Subscription> before = settings.Subscriptions;
    change(settings.Subscriptions);
    if (settings.Subscriptions != before)
        stored.problem = SaveCalendarSettings(settings, path);
    stored.subscriptions = stored.problem ? before : settings.Subscriptions;
    return stored;
}

bool TakeRefreshOutcome(std::vector<Subscription>& subscriptions, const RefreshOutcome& outcome)
{
    const std::string& address = outcome.subscription.address;
    Subscription* now = FindSubscription(subscriptions, address);
    if (now == nullptr)
        return false;
    switch (outcome.kind) {
    case RefreshOutcome::Kind::Updated:
    case RefreshOutcome::Kind::Unchanged:
        // A copy fetched later by another program stays.
        if (now->fetched > outcome.subscription.fetched || *now == outcome.subscription)
            return false;
        *now = outcome.subscription;
        return true;
    case RefreshOutcome::Kind::Ended:
        std::erase_if(subscriptions, [&](const Subscription& s) { return s.address == address; });
        return true;
    case RefreshOutcome::Kind::Kept:
    case RefreshOutcome::Kind::NeedsPassword:
        return false;
    }
    return false;
}

} // namespace daytab
