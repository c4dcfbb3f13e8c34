#pragma once

#include <cstdint>

namespace daytab {

// A 16-bit flag: set is -1, clear is 0.
enum class Flag : std::int16_t { kFalse = 0, kTrue = -1 };

} // namespace daytab
