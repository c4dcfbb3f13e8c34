#pragma once

#include <QColor>

namespace daytab {

class MonthCanvas;

// The mark of a working date in the month view: a small dark green square
// in the cell's lower corner on the side away from its day number, so that
// a worked weekend date or public holiday is told apart from a plain
// working day at a glance.  The colour the mark is drawn in.
inline const QColor kWorkingDateMarkColour(0, 128, 0);

// Draws the mark into the cell whose top-left corner is (left, top), in the
// month view's units (a cell is 100 by 100).
void DrawWorkingDateMark(MonthCanvas& view, double left, double top);

} // namespace daytab
