#include "month_grid_geometry.h"

#include "model/calendar_state.h"
#include "ui/month_canvas.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace daytab {

namespace {

// The column or row (1..7) of a position along one axis of the view.
std::int16_t Index(double v)
{
    return static_cast<std::int16_t>(
        std::clamp(1 + static_cast<int>(std::floor(v / MonthGridGeometry::kCellSize)), 1, 7));
}

} // namespace

MonthGridGeometry::MonthGridGeometry(const MonthCanvas& view, const CalendarState& state) : view_(view), state_(state)
{
}

std::int16_t MonthGridGeometry::columnPlace(std::int16_t column) const
{
    return view_.printsRightToLeft() ? static_cast<std::int16_t>(kColumns + 1 - column) : column;
}

GridCell MonthGridGeometry::cellAt(double x, double y) const
{
    return {columnPlace(Index(x - gridLeft())), Index(y)};
}

double MonthGridGeometry::cellLeft(std::int16_t column) const
{
    return gridLeft() + (columnPlace(column) - 1) * kCellSize;
}

bool MonthGridGeometry::hasWeekColumn() const
{
    return view_.scaleWidth() > kColumns * kCellSize;
}

double MonthGridGeometry::gridLeft() const
{
    return hasWeekColumn() && !view_.printsRightToLeft() ? view_.scaleWidth() - kColumns * kCellSize : 0;
}

double MonthGridGeometry::weekColumnLeft() const
{
    return view_.printsRightToLeft() ? kColumns * kCellSize : 0;
}

bool MonthGridGeometry::inWeekColumn(double x) const
{
    if (!hasWeekColumn())
        return false;
    return view_.printsRightToLeft() ? x >= kColumns * kCellSize : x < gridLeft();
}

QRectF MonthGridGeometry::weekNumberArea(std::int16_t row) const
{
    return QRectF(weekColumnLeft(), (row - 1) * kCellSize, view_.scaleWidth() - kColumns * kCellSize, kCellSize);
}

QRectF MonthGridGeometry::cellArea(GridCell cell) const
{
    return QRectF(cellLeft(cell.column), (cell.row - 1) * kCellSize, kCellSize, kCellSize);
}

QRect MonthGridGeometry::cellPixels(GridCell cell) const
{
    const QRectF area = cellArea(cell);
    return QRect(view_.toPixel(area.left(), area.top()), view_.toPixel(area.right(), area.bottom()) - QPoint(1, 1));
}

CalendarDate MonthGridGeometry::dateAt(GridCell cell) const
{
    if (cell.row < kFirstWeekRow || cell.row > kLastRow || cell.column < 1 || cell.column > kColumns)
        return {};
    return state_.MonthGrid[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(cell.column)];
}

CalendarDate MonthGridGeometry::dayAt(GridCell cell) const
{
    const CalendarDate first = state_.MonthGrid[1][1];
    return first.isNull() ? CalendarDate() : first + std::chrono::days{WeekCellNumber(cell)};
}

std::optional<GridCell> MonthGridGeometry::cellOf(CalendarDate d) const
{
    const CalendarDate first = state_.MonthGrid[1][1];
    if (d.isNull() || first.isNull())
        return std::nullopt;
    const auto n = d.serial() - first.serial();
    if (n < 0 || n >= kWeekCells || dateAt(WeekCell(n)) != d)
        return std::nullopt;
    return WeekCell(n);
}

GridCell MonthGridGeometry::WeekCell(int n)
{
    return {static_cast<std::int16_t>(1 + n % kColumns), static_cast<std::int16_t>(kFirstWeekRow + n / kColumns)};
}

int MonthGridGeometry::WeekCellNumber(GridCell cell)
{
    return (cell.row - kFirstWeekRow) * kColumns + (cell.column - 1);
}

} // namespace daytab
