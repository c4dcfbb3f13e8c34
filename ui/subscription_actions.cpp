#include "subscription_actions.h"

#include "ical/subscription_copy.h"
#include "model/subscription.h"
#include "net/subscription_fetch.h"
#include "net/subscription_keyring.h"
#include "net/subscription_refresh.h"
#include "net/subscription_store.h"
#include "storage/settings_file.h"
#include "text/message_text.h"
#include "ui/announcer.h"
#include "ui/message_box.h"
#include "ui/settings_file_actions.h"
#include "ui/settings_owner.h"
#include "ui/subscription_password_dialog.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QInputDialog>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <optional>

namespace daytab {

namespace {

// A refresh that failed is tried again after this long.
constexpr std::int64_t kRetrySeconds = 30 * 60;
// The first look for refreshes that are due, once the window shows: never
// before it is drawn.
constexpr std::chrono::seconds kFirstLook(3);

std::int64_t Now()
{
    return QDateTime::currentSecsSinceEpoch();
}

int ThisYear()
{
    return QDate::currentDate().year();
}

// What a refresh did, worked out on a worker thread: the outcome, and the
// subscriptions the file holds once it is stored (none when nothing was
// stored).
struct RefreshWork {
    RefreshOutcome outcome;
    std::optional<StoredSubscriptions> stored;
};

} // namespace

SubscriptionActions::SubscriptionActions(QWidget& window, SettingsOwner& settings, SettingsFileActions& files)
    : QObject(&window), window_(window), settings_(settings), files_(files)
{
    setObjectName(QStringLiteral("SubscriptionActions"));
    next_ = new QTimer(this);
    next_->setSingleShot(true);
    connect(next_, &QTimer::timeout, this, &SubscriptionActions::refreshDue);
    next_->start(kFirstLook);
}

SubscriptionActions::~SubscriptionActions() = default;

QNetworkAccessManager& SubscriptionActions::manager()
{
    if (manager_ == nullptr) {
        UseSystemProxies();
        manager_ = new QNetworkAccessManager(this);
    }
    return *manager_;
}

QString SubscriptionActions::settingsPath() const
{
    return SettingsFileToSave(files_.folders());
}

void SubscriptionActions::setCalendarReader(ImportPreviewDialog::Reader reader)
{
    reader_ = std::move(reader);
}

QString SubscriptionActions::problem(const std::string& address) const
{
    const auto found = problems_.find(address);
    return found == problems_.end() ? QString() : found->second;
}

QString SubscriptionActions::problemOf(const std::string& name) const
{
    const std::vector<Subscription>& all = settings_.state().Subscriptions;
    const auto found = std::find_if(all.begin(), all.end(), [&](const Subscription& s) { return s.name == name; });
    return found == all.end() ? QString() : problem(found->address);
}

QStringList SubscriptionActions::problems() const
{
    QStringList all;
    for (const Subscription& s : settings_.state().Subscriptions)
        if (const QString p = problem(s.address); !p.isEmpty())
            all.append(p);
    return all;
}

void SubscriptionActions::subscribe()
{
    bool ok = false;
    QInputDialog dialog(&window_);
    dialog.setObjectName(QStringLiteral("SubscribeDialog"));
    dialog.setWindowTitle(tr("Subscribe to Calendar"));
    dialog.setLabelText(tr("The address of the published calendar (https://, http:// or webcal://):"));
    dialog.setFont(window_.font());
    dialog.resize(dialog.sizeHint().width() * 2, dialog.sizeHint().height());
    ok = dialog.exec() == QDialog::Accepted;
    if (ok && !dialog.textValue().trimmed().isEmpty())
        subscribeTo(dialog.textValue());
}

void SubscriptionActions::subscribeTo(const QString& address)
{
    std::optional<QUrl> url = SubscriptionUrl(address);
    if (!url) {
        ShowProblem(window_, tr("%1 is no calendar address: give one that starts with https://, http:// or "
                                 "webcal://.")
                                  .arg(u'"' + Isolated(address.trimmed()) + u'"'));
        return;
    }
    const std::optional<Credentials> given = TakeCredentials(*url);
    const QString stored = url->toString(QUrl::FullyEncoded);
    if (given) {
        credentials_[stored.toStdString()] = *given;
        unkept_.insert(stored.toStdString());
    }
    asked_.erase(stored.toStdString());
    FetchRequest request;
    request.url = *url;
    ++running_;
    fetch(request, stored, [this, stored](const FetchResult& result) {
        showFirstFetch(stored, result);
        done();
    });
}

void SubscriptionActions::fetch(FetchRequest request, const QString& name, FetchDone then)
{
    const std::string address = request.url.toString(QUrl::FullyEncoded).toStdString();
    if (const auto given = credentials_.find(address); given != credentials_.end()) {
        request.credentials = given->second;
        send(std::move(request), name, std::move(then));
        return;
    }
    // The keyring is asked on a worker thread: it may be slow to answer.
    auto* watcher = new QFutureWatcher<std::optional<Credentials>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request, name, then, address]() mutable {
        if (const std::optional<Credentials> kept = watcher->result()) {
            credentials_[address] = *kept;
            request.credentials = *kept;
        }
        watcher->deleteLater();
        send(std::move(request), name, std::move(then));
    });
    watcher->setFuture(QtConcurrent::run(KeptCredentials, QString::fromStdString(address)));
}

void SubscriptionActions::send(FetchRequest request, const QString& name, FetchDone then)
{
    auto* fetch = new SubscriptionFetch(manager(), request, this);
    connect(fetch, &SubscriptionFetch::finished, this, [this, fetch, request, name, then](const FetchResult& result) {
        fetch->deleteLater();
        const std::string address = request.url.toString(QUrl::FullyEncoded).toStdString();
        if (result.outcome == FetchResult::Outcome::NeedsPassword) {
            credentials_.erase(address);
            unkept_.erase(address);
            if (asked_.insert(address).second) {
                if (const std::optional<Credentials> given =
                        AskSubscriptionPassword(window_, name, request.credentials.user)) {
                    credentials_[address] = *given;
                    unkept_.insert(address);
                    FetchRequest again = request;
                    again.credentials = *given;
                    send(std::move(again), name, then);
                    return;
                }
            }
        } else if (unkept_.erase(address) > 0) {
            keepCredentials(address);
        }
        then(result);
    });
    fetch->start();
}

void SubscriptionActions::keepCredentials(const std::string& address)
{
    ++running_;
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        if (!watcher->result())
            Announcer::Announce(window_, tr("There is no keyring to keep the calendar's password in: it is asked "
                                            "for again when the program starts next."));
        watcher->deleteLater();
        done();
    });
    watcher->setFuture(QtConcurrent::run(KeepCredentials, QString::fromStdString(address), credentials_[address]));
}

void SubscriptionActions::showFirstFetch(const QString& address, const FetchResult& result)
{
    Subscription fresh;
    fresh.address = address.toStdString();
    fresh.name = fresh.address;
    if (result.outcome != FetchResult::Outcome::Fetched) {
        ShowProblem(window_, ApplyFetchResult(fresh, result, Now(), ThisYear()).message);
        return;
    }
    // The preview reads a file, as for an import: the body, under the name
    // the address gives it.
    QTemporaryDir dir;
    QString name = QFileInfo(QUrl(address).path()).fileName();
    if (!name.endsWith(QLatin1StringView(".ics"), Qt::CaseInsensitive))
        name = QStringLiteral("calendar.ics");
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(result.body) != result.body.size()) {
        ShowProblem(window_, tr("The calendar was fetched but could not be shown: %1").arg(file.errorString()));
        return;
    }
    file.close();
    // The subscription's days take no room in the user's lists: the preview
    // counts them against empty ones, so that a full holiday list does not
    // keep them out.
    CalendarState state = settings_.state();
    state.HolidayCount = 0;
    state.Holidays.fill(Holiday());
    state.WorkingDates.clear();
    ImportPreviewDialog preview(state, path, WindowYearSpan(state.CurrentMonth), &window_, reader_);
    preview.setWindowTitle(tr("Subscribe to Calendar"));
    preview.setFont(window_.font());
    if (preview.exec() != QDialog::Accepted)
        return;
    const YearSpan span = preview.span();
    if (span.first == ThisYear()) {
        fresh.years = span.last - span.first + 1;
    } else {
        fresh.firstYear = span.first;
        fresh.lastYear = span.last;
    }
    fresh.days = SubscribedDaysOf(preview.dates());
    const CalendarHeading heading = ReadCalendarHeading(result.body);
    if (!heading.name.isEmpty())
        fresh.name = heading.name.toStdString();
    fresh.interval = heading.refreshSeconds;
    fresh.etag = result.etag.toStdString();
    fresh.lastModified = result.lastModified.toStdString();
    fresh.fetched = Now();
    storeFirstCopy(std::move(fresh));
}

void SubscriptionActions::storeFirstCopy(Subscription subscription)
{
    ++running_;
    auto* watcher = new QFutureWatcher<StoredSubscriptions>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, subscription] {
        const StoredSubscriptions stored = watcher->result();
        watcher->deleteLater();
        if (stored.problem) {
            ShowProblem(window_, *stored.problem);
        } else {
            files_.takeStoredSubscriptions(stored.subscriptions);
            const auto days = static_cast<int>(subscription.days.size());
            //: Told once a subscription is stored: its name and how many days it gives.
            Announcer::Announce(window_, tr("Subscribed to %1: %Ln days.", nullptr, days)
                                             .arg(u'"' + Isolated(QString::fromStdString(subscription.name)) + u'"'));
        }
        done();
    });
    watcher->setFuture(QtConcurrent::run([path = settingsPath(), subscription] {
        return ChangeStoredSubscriptions(path, [&](std::vector<Subscription>& all) {
            if (Subscription* existing = FindSubscription(all, subscription.address))
                *existing = subscription;
            else
                all.push_back(subscription);
        });
    }));
}

void SubscriptionActions::refreshAll()
{
    retryAfter_.clear();
    asked_.clear();
    for (const Subscription& s : settings_.state().Subscriptions)
        refresh(s);
}

void SubscriptionActions::refreshDue()
{
    const std::int64_t now = Now();
    for (const Subscription& s : settings_.state().Subscriptions) {
        const auto retry = retryAfter_.find(s.address);
        if (RefreshDue(s, now) && (retry == retryAfter_.end() || retry->second <= now))
            refresh(s);
    }
    if (running_ == 0)
        scheduleNext();
}

void SubscriptionActions::refresh(const Subscription& subscription)
{
    ++running_;
    fetch(RefreshRequest(subscription), QString::fromStdString(subscription.name), [this, subscription](const FetchResult& result) {
        auto* watcher = new QFutureWatcher<RefreshWork>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            const RefreshWork work = watcher->result();
            watcher->deleteLater();
            const std::string& address = work.outcome.subscription.address;
            if (work.stored && work.stored->problem) {
                problems_[address] = *work.stored->problem;
                Announcer::Announce(window_, *work.stored->problem);
            } else {
                if (work.stored)
                    files_.takeStoredSubscriptions(work.stored->subscriptions);
                switch (work.outcome.kind) {
                case RefreshOutcome::Kind::Updated:
                case RefreshOutcome::Kind::Unchanged:
                    problems_.erase(address);
                    retryAfter_.erase(address);
                    Announcer::Announce(window_, work.outcome.message);
                    break;
                case RefreshOutcome::Kind::Kept:
                case RefreshOutcome::Kind::NeedsPassword:
                    problems_[address] = work.outcome.message;
                    retryAfter_[address] = Now() + kRetrySeconds;
                    Announcer::Announce(window_, work.outcome.message);
                    break;
                case RefreshOutcome::Kind::Ended:
                    problems_.erase(address);
                    ShowProblem(window_, work.outcome.message);
                    break;
                }
            }
            done();
        });
        watcher->setFuture(QtConcurrent::run([subscription, result, path = settingsPath(), reader = reader_] {
            RefreshWork work{ApplyFetchResult(subscription, result, Now(), ThisYear(), reader), std::nullopt};
            if (work.outcome.kind != RefreshOutcome::Kind::Kept && work.outcome.kind != RefreshOutcome::Kind::NeedsPassword)
                work.stored = ChangeStoredSubscriptions(path, [&](std::vector<Subscription>& all) {
                    TakeRefreshOutcome(all, work.outcome);
                });
            return work;
        }));
    });
}

void SubscriptionActions::done()
{
    if (--running_ > 0)
        return;
    scheduleNext();
    emit finished();
}

void SubscriptionActions::scheduleNext()
{
    const std::int64_t now = Now();
    std::int64_t wait = kLongestRefreshInterval;
    for (const Subscription& s : settings_.state().Subscriptions) {
        std::int64_t due = s.fetched + RefreshInterval(s);
        if (const auto retry = retryAfter_.find(s.address); retry != retryAfter_.end())
            due = std::max(due, retry->second);
        wait = std::min(wait, due - now);
    }
    next_->start(std::chrono::seconds(std::max<std::int64_t>(wait, 60)));
}

} // namespace daytab
