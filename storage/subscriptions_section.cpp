/*
 * Turns the subscribed calendars into lines of key, tab and value, and back. The address is
 * written first, because reading goes line by line and an Address line opens the entry that the
 * lines after it fill in. ReadSubscriptionLine hands the other keys to ReadValue, which takes or
 * refuses a value; a refused line is noted by its number and reading goes on. Whether the current
 * subscription is being left out is remembered between calls, so the lines have to come in file
 * order, with index 0 for the first.
 */
#include "subscriptions_section.h"

#include "storage/settings_file.h"
#include "storage/storage_messages.h"
#include "text/date_text.h"
#include "text/holiday_name.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

#include <algorithm>

namespace daytab {

namespace {

// Shared by the writer and the reader. A key changed here changes for both, and files already
// written with the old spelling would have those lines left out.
constexpr QByteArrayView kAddress("Address"), kName("Name"), kYears("Years"), kEtag("ETag"),
    kLastModified("Last-Modified"), kFetched("Fetched"), kInterval("Interval"), kDay("Day");

QByteArray Line(QByteArrayView key, QByteArrayView value)
{
    return key.toByteArray() + '\t' + value.toByteArray();
}

QByteArray YearsText(const Subscription& s)
{
    // A range wins over a count: 2027 and 2028 give "2027-2028", while a firstYear of 0 gives the
    // count, such as "2".
    if (s.firstYear > 0)
        return QByteArray::number(s.firstYear) + '-' + QByteArray::number(s.lastYear);
    return QByteArray::number(s.years);
}

// "2" or "2027-2028" into the subscription; false for anything else.
bool ReadYears(QByteArrayView text, Subscription& s)
{
    bool ok = false;
    const qsizetype dash = text.indexOf('-');
    if (dash < 0) {
        const int years = text.toInt(&ok);
        if (!ok || years < 1 || years > 100)
            return false;
        s.years = years;
        // Clears a range read before, or YearsText would write that range instead of the count.
        s.firstYear = s.lastYear = 0;
        return true;
    }
    bool okLast = false;
    // "2027-2028" has its dash at 4 and gives 2027 and 2028. "-5" has it at 0, so the first part
    // is empty, toInt fails and the text is refused.
    const int first = text.first(dash).toInt(&ok), last = text.sliced(dash + 1).toInt(&okLast);
    if (!ok || !okLast || first < 1 || last > 9999 || first > last)
        return false;
    s.firstYear = first;
    s.lastYear = last;
    return true;
}

// A header value the server sent: printable ASCII, at most 1000 bytes.
bool IsHeaderValue(QByteArrayView text)
{
    return !text.isEmpty() && text.size() <= 1000 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Takes the value of a key other than Address into the subscription;
// false when the key is not known or the value is not of its kind.
bool ReadValue(QByteArrayView key, QByteArrayView value, Subscription& s)
{
    if (key == kName) {
        const std::optional<QString> name = ReadHolidayName(value);
        // An empty name is refused so that it does not replace the address, which stands in as the
        // name.
        if (!name || name->isEmpty())
            return false;
        s.name = HolidayNameBytes(*name);
        return true;
    }
    if (key == kYears)
        return ReadYears(value, s);
    if (key == kEtag || key == kLastModified) {
        if (!IsHeaderValue(value))
            return false;
        (key == kEtag ? s.etag : s.lastModified) = value.toByteArray().toStdString();
        return true;
    }
    if (key == kFetched) {
        const std::optional<std::int64_t> time = ParseFetchTime(value);
        // A time that cannot be read leaves 0, which WriteSubscriptions takes as no fetch and does
        // not write.
        s.fetched = time.value_or(0);
        return time.has_value();
    }
    if (key == kInterval) {
        bool ok = false;
        const qlonglong seconds = value.toLongLong(&ok);
        if (!ok || seconds <= 0)
            return false;
        s.interval = seconds;
        return true;
    }
    if (key == kDay) {
        const qsizetype tab = value.indexOf('\t');
        const CalendarDate d = ParseSettingsFileDate(tab < 0 ? value : value.first(tab));
        // Without a tab the day has no name and is still taken; a name that cannot be read costs
        // the whole line.
        const std::optional<QString> name = tab < 0 ? QString() : ReadHolidayName(value.sliced(tab + 1).trimmed());
        if (d.isNull() || !name || s.days.size() >= static_cast<std::size_t>(kSubscriptionDayLimit) ||
            std::any_of(s.days.begin(), s.days.end(), [d](const Holiday& h) { return h.date == d; }))
            return false;
        s.days.emplace_back(d, HolidayNameBytes(*name));
        return true;
    }
    return false;
}

} // namespace

bool IsSubscriptionAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

QByteArray FormatFetchTime(std::int64_t secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970, Qt::UTC).toString(Qt::ISODate).toLatin1();
}

std::optional<std::int64_t> ParseFetchTime(QByteArrayView text)
{
    // ISO text without the Z could be read as local time or with another offset, so it is refused
    // before parsing.
    if (!text.endsWith('Z'))
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time.toSecsSinceEpoch();
}

void WriteSubscriptions(const CalendarSettings& settings, QList<QByteArray>& lines)
{
    for (const Subscription& s : settings.Subscriptions) {
        lines << Line(kAddress, QByteArray::fromStdString(s.address));
        // A name equal to the address is not written, since the reader starts with the address as
        // the name.
        if (!s.name.empty() && s.name != s.address)
            lines << Line(kName, QByteArray::fromStdString(s.name));
        lines << Line(kYears, YearsText(s));
        if (!s.etag.empty())
            lines << Line(kEtag, QByteArray::fromStdString(s.etag));
        if (!s.lastModified.empty())
            lines << Line(kLastModified, QByteArray::fromStdString(s.lastModified));
        if (s.fetched > 0)
            lines << Line(kFetched, FormatFetchTime(s.fetched));
        if (s.interval > 0)
            lines << Line(kInterval, QByteArray::number(static_cast<qlonglong>(s.interval)));
        for (const Holiday& h : s.days)
            lines << Line(kDay, FormatSettingsFileDate(h.date) +
                                    (h.name.empty() ? QByteArray() : '\t' + QByteArray::fromStdString(h.name)));
    }
}

std::optional<SettingsFileProblem> ReadSubscriptionLine(QByteArrayView line, int lineNumber, int index,
                                                        CalendarSettings& settings)
{
    // A subscription left out leaves out its lines up to the next address.
    static thread_local bool skipping = false;
    // Done before the check for a blank line, so that a blank first line also clears what an
    // earlier file read on this thread left behind.
    if (index == 0)
        skipping = false;
    if (line.isEmpty())
        return std::nullopt;
    std::vector<Subscription>& all = settings.Subscriptions;
    const qsizetype tab = line.indexOf('\t');
    const QByteArrayView key = tab < 0 ? line : line.first(tab);
    const QByteArrayView value = tab < 0 ? QByteArrayView() : line.sliced(tab + 1);
    bool taken = false;
    if (key == kAddress) {
        const QString address = QString::fromUtf8(value.trimmed());
        // With 4 subscriptions read, a fifth address starts the skipping, and so does an address
        // already listed. The next address that passes all three tests ends it.
        skipping = !IsSubscriptionAddress(address) || all.size() >= static_cast<std::size_t>(kSubscriptionLimit) ||
                   FindSubscription(all, address.toStdString()) != nullptr;
        if (!skipping) {
            Subscription s;
            s.address = address.toStdString();
            s.name = s.address;
            all.push_back(std::move(s));
            taken = true;
        }
    } else if (!skipping && !all.empty() && tab >= 0) {
        // A line without a tab or before the first address stays untaken and is noted below. A Day
        // value goes on untrimmed; ReadValue trims its name part.
        taken = ReadValue(key, key == kDay ? value : value.trimmed(), all.back());
    }
    // Sorting after each day taken keeps the list ascending whatever order the file has. ReadValue
    // has refused repeated dates, so the date alone settles the order.
    if (!taken)
        settings.SubscriptionLinesLeftOut.push_back(lineNumber);
    else if (key == kDay)
        std::sort(all.back().days.begin(), all.back().days.end(),
                  [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
    return std::nullopt;
}

QString DescribeSubscriptionLinesLeftOut(const CalendarSettings& settings)
{
    if (settings.SubscriptionLinesLeftOut.empty())
        return {};
    return LinesLeftOutText(
        SettingsFile::tr("Not every line of the subscribed calendars could be read. Lines left out: %1, on "
                         "these lines: %2. The other lines were read. The next refresh of a subscription "
                         "fetches its days anew; Save would write the file without those lines."),
        settings.SubscriptionLinesLeftOut);
}

} // namespace daytab
