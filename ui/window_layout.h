#pragma once

#include <QFont>
#include <QString>

namespace daytab {

// The window's layout is given in twips; 15 twips are one pixel at 96 dpi.
constexpr int Px(int twips) { return twips / 15; }

// The window's font.  One family: fontconfig itself stands in a
// metric-compatible one (Arimo) or the sans-serif default when it is
// missing.  A list of families would have each looked up, and their
// fallbacks too, when the first text is laid out.
inline QFont WindowFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

} // namespace daytab
