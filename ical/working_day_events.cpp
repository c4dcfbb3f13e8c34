#include "ical/working_day_events.h"

#include <libical/ical.h>

#include <algorithm>
#include <chrono>

namespace daytab {

bool IsWorkingDayName(const QString& summary)
{
    const QString name = summary.trimmed();
    for (const char16_t* marker : {u"补班", u"補班", u"调休上班", u"調休上班"})
        if (name.contains(QStringView(marker)))
            return true;
    return name.endsWith(QStringView(u"(班)")) || name.endsWith(QStringView(u"（班）"));
}

bool IsWorkingDayEvent(icalcomponent* event)
{
    if (const char* summary = icalcomponent_get_summary(event);
        summary != nullptr && IsWorkingDayName(QString::fromUtf8(summary)))
        return true;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
        // libical gives a list of categories as one text, joined by commas.
        const char* categories = icalproperty_get_categories(p);
        const QStringList all = QString::fromUtf8(categories != nullptr ? categories : "").split(u',');
        for (const QString& category : all)
            if (category.trimmed().compare(QLatin1StringView(kWorkingDayCategory), Qt::CaseInsensitive) == 0)
                return true;
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(p);
        const char* value = icalproperty_get_x(p);
        if (name != nullptr && value != nullptr && qstricmp(name, "X-APPLE-SPECIAL-DAY") == 0 &&
            qstricmp(QByteArray(value).trimmed().constData(), "ALTERNATE-WORKDAY") == 0)
            return true;
    }
    return false;
}

WorkingDaySplit SplitWorkingDays(const HolidayCalendarDates& dates)
{
    WorkingDaySplit split;
    split.holidays = dates;
    std::vector<CalendarDate>& working = split.working;
    for (const NamedRun& named : dates.named)
        if (named.working)
            for (CalendarDate d = named.run.first; !d.isNull() && d <= named.run.last; d = d + std::chrono::days{1})
                working.push_back(d);
    if (working.empty())
        return split;
    std::sort(working.begin(), working.end());
    working.erase(std::unique(working.begin(), working.end()), working.end());

    std::erase_if(split.holidays.named, [](const NamedRun& named) { return named.working; });
    // The runs less the working days: each run cut where they fall.
    std::vector<DateRun> runs;
    std::int64_t count = 0;
    const auto keep = [&](CalendarDate first, CalendarDate last) {
        if (first.isNull() || last.isNull() || last < first)
            return;
        runs.push_back({first, last});
        count += last.serial() - first.serial() + 1;
    };
    for (const DateRun& run : dates.runs) {
        CalendarDate from = run.first;
        auto w = std::lower_bound(working.begin(), working.end(), run.first);
        for (; w != working.end() && *w <= run.last; ++w) {
            if (from < *w)
                keep(from, *w - std::chrono::days{1});
            from = *w + std::chrono::days{1};
        }
        if (!from.isNull() && from <= run.last)
            keep(from, run.last);
    }
    split.holidays.runs = std::move(runs);
    split.holidays.dateCount = count;
    return split;
}

} // namespace daytab
