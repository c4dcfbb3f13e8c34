#pragma once

#include <cstdint>

namespace daytab {

// The month view shows its weekday columns (1 = Sunday .. 7 = Saturday) from
// Sunday at the left, or from Sunday at the right when it is laid out right
// to left.  For weekday column `column`, the place from the left (1..7) where
// the view shows it; as the mapping is its own inverse, for a place from the
// left, the weekday column shown there.  The drawing, the hit test of a
// press and the keys all go through it.
constexpr std::int16_t ColumnPlace(std::int16_t column, bool rightToLeft)
{
    return rightToLeft ? static_cast<std::int16_t>(8 - column) : column;
}

// The left edge, in the month view's units (a cell is 100 wide), of weekday
// column `column` as the view shows it.
constexpr double CellLeft(std::int16_t column, bool rightToLeft)
{
    return (ColumnPlace(column, rightToLeft) - 1) * 100.0;
}

} // namespace daytab
