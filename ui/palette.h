/*
 * Turns a palette index into an opaque colour from a fixed table.
 */
#pragma once

#include <QColor>
#include <array>
#include <cstdint>

namespace daytab {

// An index into the standard 16-colour palette.
using PaletteIndex = std::int16_t;

inline QColor PaletteColor(PaletteIndex index)
{
    static constexpr std::array<QRgb, 16> kColours = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
    };
    // The mask keeps the low four bits, so every index lands in the table: 16 wraps to 0, and -1
    // gives 15, white.
    return QColor(kColours[static_cast<std::size_t>(index) & 15u]);
}

} // namespace daytab
