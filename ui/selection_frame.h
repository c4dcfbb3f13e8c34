#pragma once

#include "ui/month_grid_geometry.h"

namespace daytab {

class PictureBox;

// The red frame that shows the month view's selection: around a date's cell,
// or, for a weekday picked in the header, around its column of weeks (the
// header cell itself stays unframed).  Drawn two pixels wide, inward from the
// edges, over whatever the cells show.
void DrawSelectionFrame(PictureBox& view, const MonthGridGeometry& grid, GridCell cell);

} // namespace daytab
