#include "ical/holiday_calendar.h"

#include "ical/holiday_calendar_messages.h"
#include "ical/working_day_events.h"
#include "storage/safe_file.h"
#include "text/iso_date.h"
#include "text/message_text.h"

#include <libical/ical.h>

namespace daytab {

namespace {

// A TEXT value escaped as RFC 5545 wants it (backslash, semicolon, comma
// and line ends), by libical.
QByteArray EscapedText(const QString& text)
{
    icalvalue* value = icalvalue_new_text(text.toUtf8().constData());
    if (value == nullptr)
        return {};
    char* escaped = icalvalue_as_ical_string_r(value);
    QByteArray bytes(escaped);
    icalmemory_free_buffer(escaped);
    icalvalue_free(value);
    return bytes;
}

// Appends one content line, folded into lines of at most 75 octets without
// splitting a UTF-8 sequence, each ended by CR LF.
void AppendLine(QByteArray& out, const QByteArray& line)
{
    qsizetype start = 0;
    qsizetype room = 75;
    while (line.size() - start > room) {
        qsizetype cut = start + room;
        // Back to the first byte of a UTF-8 sequence.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out += line.sliced(start, cut - start);
        out += "\r\n ";
        start = cut;
        room = 74;   // the blank that starts a continued line counts
    }
    out += line.sliced(start);
    out += "\r\n";
}

QByteArray DateValue(CalendarDate d)
{
    QByteArray text(static_cast<qsizetype>(kIsoBasicDateLength), '0');
    WriteIsoBasicDate(d, text.data());
    return text;
}

} // namespace

// Written here rather than by libical, but for the escaping of the names:
// libical 3.0.16 writes no date after the year 3000 and loses VALUE=DATE on
// 1 January 1.
QByteArray FormatHolidayCalendar(const CalendarState& state, const QDateTime& stamp, const ExportedDays& more)
{
    QByteArray out;
    AppendLine(out, "BEGIN:VCALENDAR");
    AppendLine(out, "VERSION:2.0");
    AppendLine(out, "PRODID:-//DAYTAB//Working-day calendar//EN");
    AppendLine(out, "CALSCALE:GREGORIAN");
    const QByteArray stamped = "DTSTAMP:" + stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
    const QString unnamed = HolidayCalendar::tr("Non-working day");
    const auto event = [&](const Holiday& holiday, const QByteArray& uidKind, const char* category = nullptr) {
        const QByteArray date = DateValue(holiday.date);
        const QByteArray summary =
            "SUMMARY:" + EscapedText(holiday.name.empty() ? unnamed : QString::fromStdString(holiday.name));
        AppendLine(out, "BEGIN:VEVENT");
        // Made from the date alone: an export of the same day has the same UID.
        AppendLine(out, "UID:" + date + uidKind + "@daytab");
        AppendLine(out, stamped);
        AppendLine(out, "DTSTART;VALUE=DATE:" + date);
        AppendLine(out, summary);
        if (category != nullptr)
            AppendLine(out, "CATEGORIES:" + EscapedText(QString::fromUtf8(category)));
        // A day off does not make the user busy for others.
        AppendLine(out, "TRANSP:TRANSPARENT");
        AppendLine(out, "END:VEVENT");
    };
    for (std::int16_t i = 1; i <= state.HolidayCount; ++i)
        event(state.Holidays[i], "-non-working-day");
    const QByteArray regionKind = "-public-holiday-" + QByteArray::fromStdString(more.code).toLower();
    for (const Holiday& holiday : more.days)
        event(holiday, regionKind);
    // The working dates: named so, and told apart by their category, which
    // the import reads back.
    const std::string worked = HolidayCalendar::tr("Working day").toStdString();
    for (const CalendarDate d : state.WorkingDates)
        event(Holiday(d, worked), "-working-day", kWorkingDayCategory);
    const std::string madeUp = worked + " (" + more.code + ")";
    for (const CalendarDate d : more.workdays)
        event(Holiday(d, madeUp), "-make-up-day-" + QByteArray::fromStdString(more.code).toLower(), kWorkingDayCategory);
    AppendLine(out, "END:VCALENDAR");
    return out;
}

std::optional<QString> ExportHolidayCalendar(const CalendarState& state, const QString& path, const QDateTime& now,
                                             const ExportedDays& more)
{
    if (const std::optional<QString> problem = WriteFileSafely(path, FormatHolidayCalendar(state, now, more))) {
        return HolidayCalendar::tr("Cannot export the holidays to the calendar file \"%1\".\n%2")
            .arg(IsolatedPath(path), *problem);
    }
    return std::nullopt;
}

} // namespace daytab
