#pragma once

#include <QColor>

namespace daytab {

class MonthCanvas;

// The mark of today's cell in the month view: a short dark blue bar under
// the day number, in the grid's flat style, apart from the red frame of the
// selection and clear of a working date's mark; it shows on white and grey
// cells alike.
inline const QColor kTodayMarkColour(0, 0, 128);

// Draws the mark into the cell whose top-left corner is (left, top), in the
// month view's units (a cell is 100 by 100).
void DrawTodayMark(MonthCanvas& view, double left, double top);

} // namespace daytab
