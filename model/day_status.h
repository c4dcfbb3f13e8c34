#pragma once

#include <cstdint>
#include <string>

namespace daytab {

// What kind of day a date is.  A listed holiday is a holiday whatever its
// weekday; a working date (the user's, or a make-up day of the region) is
// worked whatever its weekday and whatever public holiday of the region
// falls on it; a weekday that is a weekend day makes its dates weekend days
// otherwise.
enum class DayKind : std::uint8_t {
    NoDate,          // the null date: a blank cell, no day at all
    Working,
    Weekend,
    Holiday,         // on the user's holiday list
    RegionHoliday,   // a public holiday of the chosen region
    WorkedWeekend,   // a weekend date that is a working date
    WorkedHoliday,   // a public holiday of the region that is a working date
    SubscribedHoliday,   // a day of a published calendar subscribed to
};

// Which kind of day off a region's holiday is, as its government gives it.
// Public holidays count; bank holidays (days off for banks and most
// offices, such as 24 December in Germany) and optional days (days that
// employers or local authorities may give, such as Brazil's pontos
// facultativos) count only when the user chooses them.
enum class RegionDayType : std::uint8_t { Public, Bank, Optional };

// Whether a day of the kind is a working day: a working weekday, or a
// working date on a weekend day or a public holiday.
constexpr bool IsWorkingKind(DayKind kind)
{
    return kind == DayKind::Working || kind == DayKind::WorkedWeekend || kind == DayKind::WorkedHoliday;
}

// The one answer to "what is this day?": the grid's shading, the markers,
// the screen reader's cells and the calculators all ask it.  Every member
// has its default, so that a status names only what it sets
// ({.kind = DayKind::WorkedWeekend, .madeUp = true}).
struct DayStatus {
    DayKind kind = DayKind::NoDate;
    std::string name{};      // the holiday's name, when it has one (UTF-8); a worked holiday's too
    bool observed = false;   // a region holiday that stands in for one on another day
    bool madeUp = false;     // worked as one of the region's official make-up days, not (only) the user's
    RegionDayType regionType = RegionDayType::Public;   // a region holiday's kind
    bool estimated = false;  // a region holiday of a year whose official list is not published yet
    std::string source{};    // SubscribedHoliday: the subscription's name

    bool working() const { return IsWorkingKind(kind); }
    // A working day that is one by exception: a working date on a weekend
    // day or a public holiday.
    bool worked() const { return kind == DayKind::WorkedWeekend || kind == DayKind::WorkedHoliday; }

    friend bool operator==(const DayStatus&, const DayStatus&) = default;
};

} // namespace daytab
