#pragma once

#include "net/subscription_fetch.h"
#include "ui/import_preview_dialog.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

class QNetworkAccessManager;
class QTimer;
class QWidget;

namespace daytab {

struct Subscription;

class SettingsFileActions;
class SettingsOwner;

// Subscribed calendars in the window: "Subscribe to Calendar…" and
// "Refresh" in the month view's menu, and the refresh of every subscription
// that is due, a moment after the window shows and then at each one's
// interval.  The network is asked without blocking (QNetworkAccessManager),
// and a fetched body is read and the settings file written on a worker
// thread, so that the window stays responsive however slow the server.
// Each change is written to the settings file at once, under its lock, as
// the shell's --subscribe and --refresh write it, and the window's settings
// take it through SettingsFileActions::takeStoredSubscriptions.  Results
// are announced.  A server that wants a password gets the one the keyring
// keeps for it; else the user is asked, once each start (again on Refresh
// or Subscribe), and a password the server takes is kept in the keyring,
// never in the settings file.
class SubscriptionActions : public QObject {
    Q_OBJECT

public:
    // For `window`, whose settings `settings` owns and whose settings file
    // `files` reads and writes.  A child of the window.
    SubscriptionActions(QWidget& window, SettingsOwner& settings, SettingsFileActions& files);
    ~SubscriptionActions() override;

    // Asks for the address and subscribes to it (subscribeTo).
    void subscribe();
    // Fetches the calendar at `address`; once it came, the import preview
    // shows what it gives (years, counts), and its Import stores the
    // subscription.  A fetch that fails says why in a box.
    void subscribeTo(const QString& address);
    // Fetches every subscription now ("Refresh"), or those that are due.
    void refreshAll();
    void refreshDue();
    // Whether a fetch or its reading is going on.
    bool busy() const { return running_ > 0; }
    // The last refresh's problem with the subscription at `address`; empty
    // when its last refresh went well.
    QString problem(const std::string& address) const;
    // The same for the subscription whose days are named after `name`, as a
    // subscribed day's status names its calendar.
    QString problemOf(const std::string& name) const;
    // Every subscription's last refresh problem, in the subscriptions' order.
    QStringList problems() const;
    // How the preview and the refresh read a body; ReadHolidayCalendarApart
    // unless a test sets another.
    void setCalendarReader(ImportPreviewDialog::Reader reader);

signals:
    // A fetch and what came of it are done.
    void finished();

private:
    QNetworkAccessManager& manager();
    using FetchDone = std::function<void(const FetchResult&)>;
    void fetch(FetchRequest request, const QString& name, FetchDone then);
    void send(FetchRequest request, const QString& name, FetchDone then);
    void keepCredentials(const std::string& address);
    void refresh(const Subscription& subscription);
    void showFirstFetch(const QString& address, const FetchResult& result);
    void storeFirstCopy(Subscription subscription);
    void done();
    void scheduleNext();
    QString settingsPath() const;

    QWidget& window_;
    SettingsOwner& settings_;
    SettingsFileActions& files_;
    QNetworkAccessManager* manager_ = nullptr;   // made at the first fetch
    QTimer* next_ = nullptr;                              // the next refresh that is due
    int running_ = 0;
    std::map<std::string, QString> problems_;          // by address
    std::map<std::string, std::int64_t> retryAfter_;   // a failed refresh waits until then
    std::map<std::string, Credentials> credentials_;   // by address: given or found this start
    std::set<std::string> unkept_;                     // given, and not yet kept in the keyring
    std::set<std::string> asked_;                      // the user was asked for the password
    ImportPreviewDialog::Reader reader_ = ReadHolidayCalendarApart;
};

} // namespace daytab
