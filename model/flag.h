#pragma once

#include <cstdint>

namespace daytab {

// A 16-bit flag: set is -1, clear is 0.
enum class Flag : std::int16_t { kFalse = 0, kTrue = -1 };

// Only a set flag makes a weekday a weekend day: any other value, read from
// a file or left in memory, leaves it a working weekday.
constexpr bool IsWeekendFlag(Flag f) { return f == Flag::kTrue; }

} // namespace daytab
