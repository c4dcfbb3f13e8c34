// Feeds arbitrary bytes to both sides of the calendar reader's lines: as the
// reader's answer, read by the program in two pieces split where the input
// says, and as a request, read by the reader.  Neither may crash or hang;
// an answer the program takes must hold dates the holiday list can take and
// read back the same once written again; a request the reader takes must be
// written back byte for byte.

#include "calendar_reader_protocol.h"
#include "holiday_dates_check.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <variant>

using namespace daytab;

namespace {

constexpr YearSpan kSpans[] = {{2027, 2028}, {2027, 2027}, {1, 9999}, kAllYears};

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
