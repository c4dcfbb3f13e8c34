// Feeds arbitrary bytes to both sides of the calendar reader's lines: as the
// reader's answer, read by the program in two pieces split where the input
// says, and as a request, read by the reader.  Neither may crash or hang;
// an answer the program takes must hold dates the holiday list can take and
// read back the same once written again; a request the reader takes must be
// written back byte for byte.

#include "calendar_reader_protocol.h"
#include "holiday_name.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <variant>

using namespace daytab;

namespace {

constexpr YearSpan kSpans[] = {{2027, 2028}, {2027, 2027}, {1, 9999}, kAllYears};

void CheckDates(const HolidayCalendarDates& dates, YearSpan asked)
{
    std::int64_t count = 0;
    for (std::size_t i = 0; i < dates.runs.size(); ++i) {
        const DateRun& run = dates.runs[i];
        Require(!run.first.isNull() && !run.last.isNull() && run.first <= run.last, "a run that is no run");
        Require(asked.all || (run.first.year() >= asked.first && run.last.year() <= asked.last),
                "a date outside the years asked for");
        Require(i == 0 || dates.runs[i - 1].last.serial() + 1 < run.first.serial(), "runs out of order or touching");
        count += run.last.serial() - run.first.serial() + 1;
    }
    Require(count == dates.dateCount, "the date count is not the days of the runs");
    for (const NamedRun& named : dates.named)
        Require(IsHolidayName(named.name) && named.run.first <= named.run.last, "a named run that is none");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const YearSpan asked = kSpans[size % std::size(kSpans)];

    // The program's side: the bytes as the reader's answer.
    ReaderAnswer answer(asked);
    const qsizetype split = size > 0 ? data[0] % (bytes.size() + 1) : 0;
    const bool taken = answer.take(bytes.first(split)) && answer.take(bytes.sliced(split));
    Require(answer.done() <= answer.total(), "progress beyond its total");
    if (const std::optional<HolidayCalendarContent> content = answer.content()) {
        Require(taken, "an answer out of form was taken");
        if (const auto* dates = std::get_if<HolidayCalendarDates>(&*content))
            CheckDates(*dates, asked);
        else
            Require(std::get<HolidayCalendarProblem>(*content).kind != HolidayCalendarProblem::Kind::ReaderFailed,
                    "the reader said it failed");
        // Written again, it reads back the same.
        ReaderAnswer again(asked);
        Require(again.take(FormatReaderAnswer(*content)) && again.content() == content,
                "an answer taken does not read back the same");
    }

    // The reader's side: the bytes as a request.
    if (const std::optional<CalendarReaderRequest> request = ParseReaderRequest(bytes)) {
        Require(FormatReaderRequest(request->file, request->span, request->limits) == bytes,
                "a request taken is not written back the same");
    }
    return 0;
}
