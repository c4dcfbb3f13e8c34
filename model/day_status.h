#pragma once

#include <cstdint>
#include <string>

namespace daytab {

// What kind of day a date is.  A listed holiday is a holiday whatever its
// weekday; a weekday that is a weekend day makes its dates weekend days
// otherwise.
enum class DayKind : std::uint8_t {
    NoDate,          // the null date: a blank cell, no day at all
    Working,
    Weekend,
    Holiday,         // on the user's holiday list
    RegionHoliday,   // a public holiday of the chosen region
};

// The one answer to "what is this day?": the grid's shading, the markers,
// the screen reader's cells and the calculators all ask it.
struct DayStatus {
    DayKind kind = DayKind::NoDate;
    std::string name;        // the holiday's name, when it has one (UTF-8)
    bool observed = false;   // a region holiday that stands in for one on another day

    bool working() const { return kind == DayKind::Working; }

    friend bool operator==(const DayStatus&, const DayStatus&) = default;
};

} // namespace daytab
