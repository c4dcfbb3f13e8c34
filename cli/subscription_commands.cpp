// --subscribe, --subscriptions, --refresh and --unsubscribe: calendars
// published at an address, fetched over the network and kept in the
// settings file with the last good copy of their days.
#include "cli/request.h"
#include "cli/shell_output.h"
#include "cli/shell_settings.h"
#include "cli/terminal_password.h"
#include "model/calendar.h"
#include "model/working_calendar.h"
#include "net/subscription_keyring.h"
#include "net/subscription_refresh.h"
#include "net/subscription_store.h"
#include "storage/settings_file_lock.h"
#include "storage/subscriptions_section.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <ostream>

namespace daytab {

namespace {

std::int64_t Now()
{
    return QDateTime::currentSecsSinceEpoch();
}

int ThisYear()
{
    return QDate::currentDate().year();
}

void Print(std::ostream& out, const QString& text)
{
    out << Escaped(text, true).toLocal8Bit().constData() << '\n';
}

// What the first fetch gives, as an import's preview tells it: the days per
// year, those on the holiday list already and those on weekend days.
QString FirstFetchSummary(const CalendarState& state, const Subscription& s)
{
    const WorkingCalendar calendar(state.WeekendDays, {}, {}, {});
    const std::span<const Holiday> listed = ListedHolidays(state);
    const auto onList = std::count_if(s.days.begin(), s.days.end(), [&](const Holiday& d) {
        return std::any_of(listed.begin(), listed.end(), [&](const Holiday& h) { return h.date == d.date; });
    });
    const auto onWeekends = std::count_if(s.days.begin(), s.days.end(),
                                          [&](const Holiday& d) { return !calendar.isWorkingDay(d.date); });
    QStringList lines;
    if (s.name == s.address)
        lines << CommandLine::tr("Subscribed to the calendar at %1.").arg(Quoted(QString::fromStdString(s.address)));
    else
        lines << CommandLine::tr("Subscribed to the calendar %1 at %2.")
                     .arg(Quoted(QString::fromStdString(s.name)), Quoted(QString::fromStdString(s.address)));
    lines << CommandLine::tr("Days: %1 (%2)").arg(s.days.size()).arg(DaysPerYearText(s.days));
    lines << CommandLine::tr("On your holiday list already: %1, on weekend days: %2").arg(onList).arg(onWeekends);
    lines << CommandLine::tr("They count besides your holiday list and take none of its room.");
    return lines.join(u'\n');
}

// One fetch of `request`, with the password that the address carried
// (`given`), else the one the keyring keeps for it.  When the server wants a
// password that it was not given, or refuses the one it was, and standard
// input is a terminal, the user is asked there; a password the server takes
// is kept in the keyring.
FetchResult FetchWithPassword(FetchRequest request, const std::optional<Credentials>& given, const Streams& streams)
{
    const QString address = request.url.toString(QUrl::FullyEncoded);
    const std::optional<Credentials> kept = KeptCredentials(address);
    std::optional<Credentials> tried = given ? given : kept;
    if (tried)
        request.credentials = *tried;
    FetchResult result = FetchAndWait(request);
    if (result.outcome == FetchResult::Outcome::NeedsPassword && InputIsTerminal()) {
        tried = AskForPassword(address, tried ? tried->user : request.url.userName(), streams.err);
        if (!tried)
            return result;
        request.credentials = *tried;
        result = FetchAndWait(request);
    }
    if (tried && tried != kept && result.outcome != FetchResult::Outcome::NeedsPassword &&
        !KeepCredentials(address, *tried))
        Say(streams.err, CommandLine::tr("warning: there is no keyring to keep the password in: it is asked for "
                                         "again at each fetch."));
    return result;
}

// Says what an outcome's problem is; for a password that the server wants,
// also how to give it.
void SayProblem(const RefreshOutcome& outcome, const Streams& streams)
{
    Say(streams.err, outcome.message);
    if (outcome.kind == RefreshOutcome::Kind::NeedsPassword && !InputIsTerminal())
        Say(streams.err, CommandLine::tr("Give the command on a terminal to type them; the password is then kept in "
                                         "the desktop's keyring, never in the settings file."));
}

// The fetch of every subscription of `subscriptions`, one after the other.
std::vector<RefreshOutcome> FetchAll(const std::vector<Subscription>& subscriptions, const Streams& streams)
{
    std::vector<RefreshOutcome> outcomes;
    for (const Subscription& s : subscriptions)
        outcomes.push_back(
            ApplyFetchResult(s, FetchWithPassword(RefreshRequest(s), std::nullopt, streams), Now(), ThisYear()));
    return outcomes;
}

} // namespace

int RunSubscribe(const Request& request, const Streams& streams)
{
    std::optional<QUrl> url = SubscriptionUrl(request.address);
    if (!url)
        return UsageError(streams.err, CommandLine::tr("%1 is no calendar address: give one that starts with "
                                                       "https://, http:// or webcal://.")
                                           .arg(Quoted(request.address)));
    const std::optional<Credentials> given = TakeCredentials(*url);
    Subscription fresh;
    fresh.address = url->toString(QUrl::FullyEncoded).toStdString();
    fresh.name = fresh.address;
    if (request.yearsGiven) {
        fresh.firstYear = request.years.first;
        fresh.lastYear = request.years.last;
    }
    // The network is asked with no lock held: another program that wants
    // the settings file does not wait for the server.
    const RefreshOutcome outcome =
        ApplyFetchResult(fresh, FetchWithPassword(RefreshRequest(fresh), given, streams), Now(), ThisYear());
    if (outcome.kind != RefreshOutcome::Kind::Updated) {
        SayProblem(outcome, streams);
        return 1;
    }
    std::optional<SettingsToChange> read = ReadSettingsToChange(request, streams);
    if (!read)
        return 1;
    CalendarState& state = read->state;
    if (Subscription* existing = FindSubscription(state.Subscriptions, fresh.address)) {
        *existing = outcome.subscription;
    } else if (state.Subscriptions.size() >= static_cast<std::size_t>(kSubscriptionLimit)) {
        Say(streams.err, CommandLine::tr("There are %1 subscriptions already, as many as the settings file keeps. "
                                         "Remove one with --unsubscribe first.")
                             .arg(kSubscriptionLimit));
        return 1;
    } else {
        state.Subscriptions.push_back(outcome.subscription);
    }
    if (!SaveSettingsState(state, request, streams))
        return 1;
    Print(streams.out, FirstFetchSummary(state, outcome.subscription));
    for (const Holiday& day : outcome.subscription.days)
        WriteHoliday(streams.out, SubscribedDayToList(day, outcome.subscription));
    return Finish(streams.out, streams.err, 0);
}

int RunSubscriptions(const Request& request, const Streams& streams)
{
    std::optional<CalendarState> read =
        ReadSettingsState(request.settingsFile, false, StartingWithDefaultsNote(), streams.err);
    if (!read)
        return 1;
    for (const Subscription& s : read->Subscriptions) {
        const QByteArray fetched = s.fetched > 0 ? FormatFetchTime(s.fetched) : QByteArray("-");
        const QByteArray due = FormatFetchTime(s.fetched + RefreshInterval(s));
        streams.out << s.address << '\t' << Escaped(QString::fromStdString(s.name)).toStdString() << '\t'
                    << s.days.size() << '\t' << fetched.constData() << '\t' << due.constData() << '\n';
    }
    return Finish(streams.out, streams.err, 0);
}

int RunRefresh(const Request& request, const Streams& streams)
{
    std::optional<CalendarState> before =
        ReadSettingsState(request.settingsFile, false, StartingWithDefaultsNote(), streams.err);
    if (!before)
        return 1;
    const std::vector<RefreshOutcome> outcomes = FetchAll(before->Subscriptions, streams);
    if (outcomes.empty()) {
        Say(streams.err, CommandLine::tr("There are no subscriptions to refresh."));
        return 0;
    }
    // The outcomes go into the file as it is now, under its lock: another
    // program may have changed it, or refreshed the same calendars, while
    // the servers were asked.
    std::optional<SettingsToChange> read = ReadSettingsToChange(request, streams);
    if (!read)
        return 1;
    CalendarState& state = read->state;
    bool changed = false;
    int status = 0;
    for (const RefreshOutcome& outcome : outcomes) {
        changed = TakeRefreshOutcome(state.Subscriptions, outcome) || changed;
        switch (outcome.kind) {
        case RefreshOutcome::Kind::Updated:
        case RefreshOutcome::Kind::Unchanged:
            Print(streams.out, outcome.message);
            break;
        case RefreshOutcome::Kind::Ended:
            Say(streams.err, outcome.message);
            break;
        case RefreshOutcome::Kind::Kept:
        case RefreshOutcome::Kind::NeedsPassword:
            SayProblem(outcome, streams);
            status = 1;
            break;
        }
    }
    if (changed) {
        if (!SaveSettingsState(state, request, streams))
            return 1;
    }
    return Finish(streams.out, streams.err, status);
}

int RunUnsubscribe(const Request& request, const Streams& streams)
{
    const std::optional<QUrl> url = SubscriptionUrl(request.address);
    const std::string address = url ? url->toString(QUrl::FullyEncoded).toStdString() : std::string();
    std::optional<SettingsToChange> read = ReadSettingsToChange(request, streams);
    if (!read)
        return 1;
    CalendarState& state = read->state;
    std::vector<std::string> ended;
    std::erase_if(state.Subscriptions, [&](const Subscription& s) {
        const bool match = s.address == address || s.address == request.address.toStdString();
        if (match)
            ended.push_back(s.address);
        return match;
    });
    if (ended.empty()) {
        Say(streams.err, CommandLine::tr("There is no subscription to %1.").arg(Quoted(request.address)));
        return 1;
    }
    if (!SaveSettingsState(state, request, streams))
        return 1;
    for (const std::string& gone : ended)
        ForgetCredentials(QString::fromStdString(gone));
    Print(streams.out, CommandLine::tr("The subscription to %1 was removed.").arg(Quoted(request.address)));
    return Finish(streams.out, streams.err, 0);
}

} // namespace daytab
