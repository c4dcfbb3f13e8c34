#include "today_mark.h"

#include "ui/month_canvas.h"

namespace daytab {

void DrawTodayMark(MonthCanvas& view, double left, double top)
{
    // Under the day number, which starts 20 units in from the left edge, or
    // from the right one in a right-to-left layout; a working date's mark
    // takes the lower corner on the other side.
    constexpr double kInset = 14, kLength = 44, kTop = 68, kHeight = 10;
    const double x = view.printsRightToLeft() ? left + 100 - kInset - kLength : left + kInset;
    view.fillRect(x, top + kTop, x + kLength, top + kTop + kHeight, kTodayMarkColour);
}

} // namespace daytab
