#pragma once

#include "model/calendar_date.h"

#include <string>
#include <utility>

namespace daytab {

// One entry of the holiday list: a date and its name, which goes wherever
// the date goes.  The name is UTF-8 text; empty when the holiday has none.
struct Holiday {
    CalendarDate date;
    std::string name;

    Holiday() = default;
    // A date alone is a holiday without a name.
    Holiday(CalendarDate d, std::string n = {}) : date(d), name(std::move(n)) {}   // NOLINT: implicit on purpose

    friend bool operator==(const Holiday&, const Holiday&) = default;
};

} // namespace daytab
