#include "subscription_refresh.h"

#include "text/message_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <map>

namespace daytab {

namespace {

class SubscriptionText {
    Q_DECLARE_TR_FUNCTIONS(daytab::SubscriptionText)
};

QString NameOf(const Subscription& s)
{
    return u'"' + Isolated(QString::fromStdString(s.name.empty() ? s.address : s.name)) + u'"';
}

} // namespace

QString DaysPerYearText(const std::vector<Holiday>& days)
{
    std::map<int, int> perYear;
    for (const Holiday& h : days)
        ++perYear[h.date.year()];
    QStringList parts;
    const QLocale locale;
    for (const auto& [year, count] : perYear)
        parts << QStringLiteral("%1: %2").arg(year).arg(locale.toString(count));
    return parts.join(QLatin1StringView(", "));
}

FetchRequest RefreshRequest(const Subscription& subscription)
{
    FetchRequest request;
    request.url = SubscriptionUrl(QString::fromStdString(subscription.address)).value_or(QUrl());
    if (subscription.fetched > 0) {
        request.etag = QByteArray::fromStdString(subscription.etag);
        request.lastModified = QByteArray::fromStdString(subscription.lastModified);
    }
    return request;
}

RefreshOutcome ApplyFetchResult(const Subscription& old, const FetchResult& result, std::int64_t now, int thisYear,
                                const HolidayCalendarReader& reader)
{
    RefreshOutcome outcome;
    outcome.subscription = old;
    const auto kept = [&](const QString& why) {
        outcome.kind = RefreshOutcome::Kind::Kept;
        outcome.message = old.fetched > 0
                              ? SubscriptionText::tr("The calendar %1 could not be refreshed; its last good copy "
                                                     "is kept and it will be tried again later.\n%2")
                                    .arg(NameOf(old), why)
                              : SubscriptionText::tr("The calendar %1 could not be fetched.\n%2").arg(NameOf(old), why);
        return outcome;
    };
    switch (result.outcome) {
    case FetchResult::Outcome::Failed:
        return kept(result.problem);
    case FetchResult::Outcome::NeedsPassword:
        outcome = kept(SubscriptionText::tr("The server asks for a user name and password."));
        outcome.kind = RefreshOutcome::Kind::NeedsPassword;
        return outcome;
    case FetchResult::Outcome::Gone:
        outcome.kind = RefreshOutcome::Kind::Ended;
        outcome.message = SubscriptionText::tr("The calendar %1 is no longer published (the server answered 410 "
                                               "Gone). The subscription ends, and its days no longer count.")
                              .arg(NameOf(old));
        return outcome;
    case FetchResult::Outcome::NotModified:
        if (old.fetched <= 0)
            return kept(SubscriptionText::tr("The server answered 304 Not Modified to a first fetch."));
        outcome.kind = RefreshOutcome::Kind::Unchanged;
        outcome.subscription.fetched = now;
        outcome.message = SubscriptionText::tr("The calendar %1 has not changed.").arg(NameOf(old));
        return outcome;
    case FetchResult::Outcome::Fetched:
        break;
    }
    std::variant<SubscriptionCopy, QString> read =
        ReadSubscriptionCopy(result.body, SubscriptionYears(old, thisYear), {}, reader);
    if (const auto* problem = std::get_if<QString>(&read))
        return kept(*problem);
    SubscriptionCopy& copy = std::get<SubscriptionCopy>(read);
    if (old.fetched > 0 && LostMostDays(old.days, copy.days))
        return kept(SubscriptionText::tr("The new copy gives %1 days where the last good one gave %2: it is taken "
                                         "for a broken calendar.")
                        .arg(copy.days.size())
                        .arg(old.days.size()));
    Subscription& s = outcome.subscription;
    const bool same = old.fetched > 0 && copy.days == old.days;
    s.days = copy.days;
    s.etag = result.etag.toStdString();
    s.lastModified = result.lastModified.toStdString();
    s.fetched = now;
    s.interval = copy.heading.refreshSeconds;
    s.name = copy.heading.name.isEmpty() ? s.address : copy.heading.name.toStdString();
    outcome.kind = same ? RefreshOutcome::Kind::Unchanged : RefreshOutcome::Kind::Updated;
    outcome.message = same ? SubscriptionText::tr("The calendar %1 has not changed.").arg(NameOf(s))
                           : SubscriptionText::tr("The calendar %1 gives %Ln days (%2).", nullptr,
                                                  static_cast<int>(s.days.size()))
                                 .arg(NameOf(s), DaysPerYearText(s.days));
    outcome.copy = std::move(copy);
    return outcome;
}

} // namespace daytab
