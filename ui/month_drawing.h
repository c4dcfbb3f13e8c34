#pragma once

#include "ui/palette.h"

#include <QString>

#include <cstdint>

namespace daytab {

class CalendarDate;
class MonthCanvas;
class MonthGridGeometry;
class WorkingCalendar;

// The month's picture, drawn the same on any canvas: the window's month view
// and a printed page.  Each cell is a box in its background colour with an
// outline and a line of text, 20 units in from its edge at the top.

// One cell: weekday column and row 1..7, where `grid` places it.
void DrawCell(MonthCanvas& canvas, const MonthGridGeometry& grid, std::int16_t column, std::int16_t row,
              const QString& text, PaletteIndex backIndex, PaletteIndex borderIndex, PaletteIndex textIndex);
// Row 1: the weekdays' names, blue on light grey.
void DrawWeekdayHeader(MonthCanvas& canvas, const MonthGridGeometry& grid);
// Rows 2 to 7: the weeks of `grid`, shaded as `calendar` counts each day
// (a blank cell as its weekday column), the day numbers of `month` in black
// and those of its neighbours in dark grey, with the marks of `today` and of
// a working date.
void DrawMonthCells(MonthCanvas& canvas, const MonthGridGeometry& grid, const WorkingCalendar& calendar,
                    CalendarDate month, CalendarDate today);
// The column of the ISO weeks' numbers beside the rows, when `grid` has one.
void DrawWeekNumbers(MonthCanvas& canvas, const MonthGridGeometry& grid);

} // namespace daytab
