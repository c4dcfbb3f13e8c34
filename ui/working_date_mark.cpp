#include "working_date_mark.h"

#include "ui/month_canvas.h"

namespace daytab {

void DrawWorkingDateMark(MonthCanvas& view, double left, double top)
{
    // The day number starts 20 units in from the left edge, or from the
    // right one in a right-to-left layout.
    constexpr double kInset = 12, kSize = 18;
    const double x = view.printsRightToLeft() ? left + kInset : left + 100 - kInset - kSize;
    const double y = top + 100 - kInset - kSize;
    view.fillRect(x, y, x + kSize, y + kSize, kWorkingDateMarkColour);
}

} // namespace daytab
