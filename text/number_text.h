#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace daytab {

// The number at the start of a text, as used for the calculator's count and
// the data file's holiday count.  Leading blanks (spaces and tabs) are
// skipped; then an optional sign, digits with an optional decimal fraction and
// an optional exponent ("12", "-3", "2.7", "1e3").  A text that starts with no
// number gives 0.  A fraction is cut off toward zero (2.7 gives 2, -2.7 gives
// -2).  A number outside -32768..32767 gives no value (std::nullopt).
std::optional<std::int16_t> LenientNumber(std::string_view text);

} // namespace daytab
