// Feeds arbitrary bytes to the working-day calculator.  The bytes give a
// calendar (weekend flags and up to 100 holidays), a locale, a start text and
// a count text; the calculator reads them and answers as the window would.
// It must never crash or hang, its answer must be the day a plain
// day-by-day count reaches, and every date text it writes must read back as
// the same day.
//
// Input layout (FuzzedDataProvider takes numbers from the end and texts from
// the front): the last byte holds the weekend flags (bit 0 Sunday ... bit 6
// Saturday), the byte before it the holiday count (0..100), then two bytes
// per holiday (days after 1 January 1990, high byte last) and two for the
// locale's index among QLocale::matchingLocales.  From the front: the start
// text in UTF-8 up to a backslash and the character after it, then the count
// text.

#include "calculator_text.h"
#include "calendar.h"
#include "date_text.h"
#include "number_text.h"
#include "require.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace daytab;

namespace {

const QList<QLocale>& Locales()
{
    static const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return all;
}

// The fuzzer's own idea of the calendar, kept apart from the model's code.
struct PlainCalendar {
    std::array<bool, 7> weekend{};   // Sunday first
    std::vector<QDate> holidays;     // sorted

    bool working(QDate d) const
    {
        const int sundayFirst = d.dayOfWeek() % 7;   // Qt counts Monday 1 ... Sunday 7
        return !weekend[static_cast<std::size_t>(sundayFirst)] &&
               !std::binary_search(holidays.begin(), holidays.end(), d);
    }

    // For a count of 0 or more, the first working day on or after `start`,
    // then `count` working days on; for a negative count, the last working
    // day on or before `start`, then as many working days back.  One day at
    // a time; nothing when the walk runs past 31 December 9999 or before
    // 1 January of year 1, or no weekday is a working day.
    std::optional<QDate> answer(QDate start, int count) const
    {
        if (std::all_of(weekend.begin(), weekend.end(), [](bool w) { return w; }))
            return std::nullopt;
        const int step = count < 0 ? -1 : 1;
        const QDate end = count < 0 ? QDate(1, 1, 1) : QDate(9999, 12, 31);
        QDate d = start;
        while (!working(d)) {
            if (d == end)
                return std::nullopt;
            d = d.addDays(step);
        }
        for (int i = 0; i < std::abs(count); ++i) {
            do {
                if (d == end)
                    return std::nullopt;
                d = d.addDays(step);
            } while (!working(d));
        }
        return d;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);

    CalendarState state;
    SetStartupDefaults(state, CalendarDate::fromYmd(2024, 3, 15));
    PlainCalendar plain;
    const auto weekendBits = input.ConsumeIntegral<std::uint8_t>();
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const bool weekend = (weekendBits >> (weekday - 1)) & 1;
        state.WeekendDays[static_cast<std::size_t>(weekday)] = weekend ? Flag::kTrue : Flag::kFalse;
        plain.weekend[static_cast<std::size_t>(weekday - 1)] = weekend;
    }
    const int holidayCount = input.ConsumeIntegralInRange<int>(0, kHolidayCapacity);
    const QDate holidayBase(1990, 1, 1);
    for (int i = 0; i < holidayCount; ++i) {
        const QDate d = holidayBase.addDays(input.ConsumeIntegral<std::uint16_t>());
        AddHoliday(state, FromQDate(d));
        plain.holidays.push_back(d);
    }
    std::sort(plain.holidays.begin(), plain.holidays.end());
    const QLocale& locale = Locales()[input.ConsumeIntegralInRange<qsizetype>(0, Locales().size() - 1)];
    const std::string startBytes = input.ConsumeRandomLengthString(64);
    const std::string countBytes = input.ConsumeRemainingBytesAsString();
    const QString startText = QString::fromUtf8(startBytes.data(), static_cast<qsizetype>(startBytes.size()));
    const QString countText = QString::fromUtf8(countBytes.data(), static_cast<qsizetype>(countBytes.size()));

    const std::optional<QString> answer = WorkDayAnswer(WorkingCalendar(state), startText, countText, locale);

    const CalendarDate start = ParseDateText(startText, locale);
    if (start.isNull()) {
        Require(!answer.has_value(), "a start that names no date was answered");
        return 0;
    }
    Require(answer.has_value(), "a start date was not answered");
    Require(ParseDateText(ShortDateText(start, locale), locale) == start, "the start's text reads as another day");

    const std::optional<std::int16_t> count = CountFromText(countText, locale);
    const std::optional<QDate> expected = count ? plain.answer(ToQDate(start), *count) : std::nullopt;
    if (!expected) {
        Require(answer->isEmpty(), "an answer where the plain count has none");
        return 0;
    }
    Require(!answer->isEmpty(), "no answer where the plain count has one");
    Require(*answer == ShortDateText(FromQDate(*expected), locale), "the answer is not the plain count's day");
    Require(ParseDateText(*answer, locale) == FromQDate(*expected), "the answer's text reads as another day");
    return 0;
}
