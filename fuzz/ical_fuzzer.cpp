// Feeds arbitrary bytes to the calendar file importer, over a span of years
// chosen by their number (so that the seeds stay calendars), through both
// sides of the reader process's lines: the request served as the reader
// process serves it, and its answer read as the program reads it, which must
// give what the reader gives.  libical must never crash or hang on them, and
// whatever the importer makes of them must be dates the holiday list can
// take: sorted runs of real days within the span, imported all or nothing,
// and exported and read back the same.

#include "calendar.h"
#include "calendar_reader_child.h"
#include "calendar_reader_protocol.h"
#include "holiday_calendar.h"
#include "holiday_name.h"
#include "holiday_dates_check.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <variant>

using namespace daytab;

namespace {

// The spans the input's size chooses from.
constexpr YearSpan kSpans[] = {{2027, 2028}, {2027, 2027}, {1, 9999}, kAllYears};

void CheckList(const CalendarState& state)
{
    Require(state.HolidayCount >= 0 && state.HolidayCount <= state.HolidayCapacity, "HolidayCount out of range");
    for (std::int16_t i = 1; i <= state.HolidayCount; ++i) {
        Require(!state.Holidays[i].date.isNull(), "a null date in the holiday list");
        Require(i == 1 || state.Holidays[i - 1].date < state.Holidays[i].date, "holidays out of order or listed twice");
        const std::string& name = state.Holidays[i].name;
        Require(name.empty() || IsHolidayName(QString::fromStdString(name)), "a holiday name that is no name");
    }
}

// The file's content as the program gets it from the reader process.
HolidayCalendarContent ReadThroughTheReader(QByteArrayView bytes, YearSpan span)
{
    QByteArray answer;
    Require(ServeReaderRequest(FormatReaderRequest(bytes, span, {}), [&](QByteArrayView b) { answer += b; }, false),
            "the reader does not take the program's request");
    ReaderAnswer reading(span);
    Require(reading.take(answer), "the program does not take the reader's answer");
    const std::optional<HolidayCalendarContent> content = reading.content();
    Require(content.has_value(), "the reader's answer is not whole");
    Require(*content == ReadHolidayCalendar(bytes, span), "the answer is not what the reader read");
    return *content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const YearSpan span = kSpans[size % std::size(kSpans)];
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (bytes.size() > kHolidayCalendarReadLimit)
        return 0;
    const HolidayCalendarContent content = ReadThroughTheReader(bytes, span);
    if (const auto* problem = std::get_if<HolidayCalendarProblem>(&content)) {
        Require(!DescribeHolidayCalendarProblem(*problem).isEmpty(), "a problem without words");
        return 0;
    }
    const auto& dates = std::get<HolidayCalendarDates>(content);
    CheckDates(dates, span);

    CalendarState state;
    SetStartupDefaults(state, CalendarDate::fromYmd(2027, 6, 15));
    AddHoliday(state, CalendarDate::fromYmd(2027, 12, 25));
    const CalendarState before = state;
    const HolidayImport import = ApplyHolidayCalendar(state, dates);
    CheckList(state);
    Require(!import.message.isEmpty(), "an import without a message");
    if (import.refused) {
        Require(state == before, "a refused import changed the list");
        return 0;
    }
    for (const DateRun& run : dates.runs) {
        Require(IsHoliday(state, run.first) && IsHoliday(state, run.last), "an imported date is not listed");
    }

    // The export reads back as the list.
    const HolidayCalendarContent again =
        ReadHolidayCalendar(FormatHolidayCalendar(state, QDateTime::fromSecsSinceEpoch(0)), kAllYears);
    const auto* reread = std::get_if<HolidayCalendarDates>(&again);
    Require(reread != nullptr && reread->dateCount == state.HolidayCount, "the export does not read back");
    CalendarState restored;
    SetStartupDefaults(restored, CalendarDate::fromYmd(2027, 6, 15));
    Require(!ApplyHolidayCalendar(restored, *reread).refused && restored.HolidayCount == state.HolidayCount,
            "the export reads back as another list");
    for (std::int16_t i = 1; i <= state.HolidayCount; ++i) {
        const Holiday& h = state.Holidays[i];
        // A holiday without a name comes back named as the export calls it.
        Require(restored.Holidays[i].date == h.date &&
                    (h.name.empty() || restored.Holidays[i].name == h.name),
                "the export reads back as another list");
    }
    return 0;
}
