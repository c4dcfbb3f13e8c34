#include "selection_frame.h"

#include "ui/palette.h"
#include "ui/picture_box.h"

namespace daytab {

void DrawSelectionFrame(PictureBox& view, const MonthGridGeometry& grid, GridCell cell)
{
    constexpr PaletteIndex kRed = 4;
    const QRectF area = grid.cellArea(cell);
    // A weekday: its whole column of weeks.
    const double top = cell.row == MonthGridGeometry::kHeaderRow ? area.bottom() : area.top();
    const double bottom =
        cell.row == MonthGridGeometry::kHeaderRow ? MonthGridGeometry::kLastRow * MonthGridGeometry::kCellSize
                                                  : area.bottom();
    const int width = view.lineWidth();
    view.setLineWidth(2);
    view.drawOutline(area.left(), top, area.right(), bottom, PaletteColor(kRed));
    view.setLineWidth(width);
}

} // namespace daytab
