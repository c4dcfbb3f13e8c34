#include "subscription_copy.h"

#include "ical/holiday_calendar_messages.h"
#include "ical/working_day_events.h"
#include "storage/subscriptions_section.h"
#include "text/holiday_name.h"

#include <QByteArray>
#include <QList>

#include <libical/ical.h>

#include <algorithm>

namespace daytab {

namespace {

// The calendar's own lines before its first component, unfolded.
QList<QByteArray> HeadingLines(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    bool inCalendar = false;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(pos, end - pos);
        pos = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t')) {
            if (!lines.isEmpty())
                lines.back() += line.sliced(1);
            continue;
        }
        const QByteArray upper = line.toByteArray().toUpper();
        if (upper.startsWith("BEGIN:")) {
            if (inCalendar)
                break;
            inCalendar = upper == "BEGIN:VCALENDAR";
            continue;
        }
        if (inCalendar)
            lines << line.toByteArray();
    }
    return lines;
}

// The value of a text property, its escapes undone.
QString TextValue(QByteArrayView escaped)
{
    QByteArray out;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        if (c == '\\' && i + 1 < escaped.size()) {
            c = escaped[++i];
            if (c == 'n' || c == 'N')
                c = ' ';
        }
        out += c;
    }
    return QString::fromUtf8(out);
}

std::int64_t DurationSeconds(QByteArrayView text)
{
    const QByteArray value = text.trimmed().toByteArray();
    const icaldurationtype duration = icaldurationtype_from_string(value.constData());
    if (icaldurationtype_is_bad_duration(duration) || duration.is_neg)
        return 0;
    return icaldurationtype_as_int(duration);
}

} // namespace

CalendarHeading ReadCalendarHeading(QByteArrayView bytes)
{
    CalendarHeading heading;
    std::int64_t ttl = 0;
    for (const QByteArray& line : HeadingLines(bytes)) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.first(colon).toUpper();
        const QByteArrayView value = QByteArrayView(line).sliced(colon + 1);
        if (name == "X-WR-CALNAME")
            heading.name = TextValue(value).simplified().left(kHolidayNameLimit);
        else if (name.startsWith("REFRESH-INTERVAL"))
            heading.refreshSeconds = DurationSeconds(value);
        else if (name == "X-PUBLISHED-TTL")
            ttl = DurationSeconds(value);
    }
    if (heading.refreshSeconds <= 0)
        heading.refreshSeconds = ttl;
    return heading;
}

YearSpan SubscriptionYears(const Subscription& subscription, int thisYear)
{
    if (subscription.firstYear > 0)
        return {subscription.firstYear, subscription.lastYear};
    return {thisYear, std::min(kLastYear, thisYear + std::max(1, subscription.years) - 1)};
}

std::variant<SubscriptionCopy, QString> ReadSubscriptionCopy(QByteArrayView body, YearSpan span,
                                                             const HolidayCalendarProgress& progress,
                                                             const HolidayCalendarReader& reader)
{
    // Looked at in place: the body may be 4 MB.
    const QLatin1StringView text(body.trimmed());
    if (!text.endsWith(QLatin1StringView("END:VCALENDAR"), Qt::CaseInsensitive) &&
        text.contains(QLatin1StringView("BEGIN:VCALENDAR"), Qt::CaseInsensitive))
        return HolidayCalendar::tr("The calendar ends before its END:VCALENDAR line: it came cut off.");
    const HolidayCalendarContent content = reader(body, span, progress);
    if (const auto* problem = std::get_if<HolidayCalendarProblem>(&content))
        return DescribeHolidayCalendarProblem(*problem);
    SubscriptionCopy copy;
    copy.dates = std::get<HolidayCalendarDates>(content);
    copy.heading = ReadCalendarHeading(body);
    if (copy.dates.dateCount > kSubscriptionDayLimit)
        return HolidayCalendar::tr("The calendar gives %1 days for %2, more than the %3 a subscription can keep. "
                                   "Subscribe for fewer years.")
            .arg(copy.dates.dateCount)
            .arg(YearSpanText(copy.dates.span))
            .arg(kSubscriptionDayLimit);
    copy.days = SubscribedDaysOf(copy.dates);
    return copy;
}

std::vector<Holiday> SubscribedDaysOf(const HolidayCalendarDates& dates)
{
    // The calendar's working days are not the subscription's: only its days off are kept.
    const HolidayCalendarDates holidays = SplitWorkingDays(dates).holidays;
    std::vector<CalendarDate> each;
    for (const DateRun& run : holidays.runs)
        for (auto s = run.first.serial(); s <= run.last.serial(); ++s)
            each.push_back(CalendarDate::fromSerial(s));
    const HolidayCalendarNames names(holidays, each);
    std::vector<Holiday> days;
    days.reserve(each.size());
    for (const CalendarDate d : each)
        days.emplace_back(d, HolidayNameBytes(names.of(d)));
    return days;
}

bool LostMostDays(const std::vector<Holiday>& old, const std::vector<Holiday>& fresh)
{
    return old.size() >= 4 && fresh.size() * 2 < old.size();
}

} // namespace daytab
