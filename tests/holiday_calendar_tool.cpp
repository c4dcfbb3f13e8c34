// The calendar file importer and exporter for the Python tests:
//   holiday_calendar_tool import FILE A-B       the dates, yyyy-mm-dd, one a line, each
//                                               followed by a tab and its name
//   holiday_calendar_tool export FILE DATE...   the export of those dates; a DATE may be
//                                               followed by a tab and a name
//   holiday_calendar_tool raw DTSTART RRULE      libical's own expansion of a whole-day event
//                                               (yyyymmdd) with that rule, without the
//                                               program's checks: the dates, yyyy-mm-dd
// The import reads the file in the program's reader process, as the program
// does.  Exit status 0, or 1 with the problem on standard error.

#include "calendar.h"
#include "calendar_reader_process.h"
#include "holiday_calendar.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include <cstdio>
#include <variant>

using namespace daytab;

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}

int Import(const QString& path, const QString& years)
{
    const std::optional<YearSpan> span = ParseYearSpan(years);
    if (!span)
        return Fail(QStringLiteral("not a span of years: ") + years);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot open ") + path);
    const HolidayCalendarContent content = ReadHolidayCalendarApart(file.readAll(), *span);
    if (const auto* problem = std::get_if<HolidayCalendarProblem>(&content))
        return Fail(DescribeHolidayCalendarProblem(*problem));
    const HolidayCalendarDates& dates = std::get<HolidayCalendarDates>(content);
    for (const DateRun& run : dates.runs) {
        for (CalendarDate d = run.first; !d.isNull() && d <= run.last; d = d + std::chrono::days{1})
            std::printf("%04d-%02d-%02d\t%s\n", d.year(), d.month(), d.day(),
                        HolidayCalendarName(dates, d).toUtf8().constData());
    }
    return 0;
}

int Export(const QString& path, const QStringList& dates)
{
    CalendarState state;
    SetStartupDefaults(state, CalendarDate::fromYmd(2027, 1, 1));
    for (const QString& text : dates) {
        const QDate d = QDate::fromString(text.section(QLatin1Char('\t'), 0, 0), Qt::ISODate);
        if (!d.isValid() || state.HolidayCount >= state.HolidayCapacity)
            return Fail(QStringLiteral("not a date, or one too many: ") + text);
        AddHoliday(state, CalendarDate::fromYmd(d.year(), d.month(), d.day()),
                   text.section(QLatin1Char('\t'), 1).toStdString());
    }
    if (const std::optional<QString> problem = ExportHolidayCalendar(state, path))
        return Fail(*problem);
    return 0;
}

void PrintOccurrence(icalcomponent*, icaltime_span* span, void*)
{
    const icaltimetype t = icaltime_from_timet_with_zone(span->start, 1, icaltimezone_get_utc_timezone());
    std::printf("%04d-%02d-%02d\n", t.year, t.month, t.day);
}

int Raw(const QString& start, const QString& rule)
{
    icalerror_set_errors_are_fatal(0);
    const QByteArray event = QStringLiteral("BEGIN:VEVENT\r\nUID:raw\r\nDTSTART;VALUE=DATE:%1\r\nRRULE:%2\r\n"
                                            "END:VEVENT\r\n")
                                 .arg(start, rule)
                                 .toLatin1();
    icalcomponent* component = icalparser_parse_string(event.constData());
    if (component == nullptr)
        return Fail(QStringLiteral("libical cannot read ") + rule);
    const icaltimetype from = icalcomponent_get_dtstart(component);
    icaltimetype to = from;
    to.year += 100;
    icalcomponent_foreach_recurrence(component, from, to, PrintOccurrence, nullptr);
    icalcomponent_free(component);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SetCalendarReaderProgram(QStringLiteral(DAYTAB_PROGRAM));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("import"))
        return Import(args[2], args[3]);
    if (args.size() >= 3 && args[1] == QLatin1String("export"))
        return Export(args[2], args.mid(3));
    if (args.size() == 4 && args[1] == QLatin1String("raw"))
        return Raw(args[2], args[3]);
    return Fail(QStringLiteral("usage: holiday_calendar_tool import FILE A-B | export FILE DATE... | raw DTSTART RRULE"));
}
