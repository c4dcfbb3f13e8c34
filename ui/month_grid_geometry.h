#pragma once

// moc cannot parse the C++20 headers that the date includes; this header
// has no Q_OBJECT, but is included by headers that do.
#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#endif

#include <QRect>
#include <QRectF>

#include <cstdint>
#include <optional>

namespace daytab {

struct CalendarState;
class MonthCanvas;

// A cell of the month view: weekday column 1 (Sunday) .. 7 (Saturday) and
// row 1 (the weekday header) or 2..7 (the week rows, MonthGrid rows 1..6).
struct GridCell {
    std::int16_t column = 1;
    std::int16_t row = 2;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Where things are in the month view, as one value for the month on display:
// which cell holds which date, and a cell's place in the view's units (a
// cell is 100 by 100 of the 700 by 700) and in its pixels.  The view shows
// Sunday's column at the left, or at the right when laid out right to
// left.  A view wider than 700 units shows the weeks' numbers in a column
// of the rest of its width, before Sunday's column: at the left, or at the
// right when laid out right to left.  The drawing, the mouse, the keys, the screen reader's table and
// the context menu all ask it; build one when needed, it is cheap.
class MonthGridGeometry {
public:
    static constexpr std::int16_t kColumns = 7;
    static constexpr std::int16_t kHeaderRow = 1;
    static constexpr std::int16_t kFirstWeekRow = 2;
    static constexpr std::int16_t kLastRow = 7;
    static constexpr int kWeekCells = kColumns * (kLastRow - kFirstWeekRow + 1);
    static constexpr double kCellSize = 100;
    // The width of the column of the weeks' numbers, in the view's units.
    static constexpr double kWeekColumnWidth = 80;

    // The geometry of `view` showing `state`'s month grid; both must outlive
    // the value.  The view is the window's month view or a printed page.
    MonthGridGeometry(const MonthCanvas& view, const CalendarState& state);

    // For weekday column `column`, the place from the left (1..7) where the
    // view shows it; as the mapping is its own inverse, for a place from the
    // left, the weekday column shown there.
    std::int16_t columnPlace(std::int16_t column) const;
    // The cell a position in the view's units falls in; positions outside
    // the view count as in its nearest cell.
    GridCell cellAt(double x, double y) const;
    // A cell's left edge, its area in the view's units, and the view's
    // pixels it covers (edges included).
    double cellLeft(std::int16_t column) const;
    QRectF cellArea(GridCell cell) const;
    QRect cellPixels(GridCell cell) const;

    // The column of the weeks' numbers: whether the view has one, its left
    // edge, whether a position in the view's units falls in it, and the
    // area beside row `row` (1 the header, 2..7 the weeks).
    bool hasWeekColumn() const;
    double weekColumnLeft() const;
    bool inWeekColumn(double x) const;
    QRectF weekNumberArea(std::int16_t row) const;

    // The date a week-row cell shows; null for a blank cell and the header.
    CalendarDate dateAt(GridCell cell) const;
    // The date a week-row cell stands for, a blank one included: the day it
    // would hold.  Null when the grid shows no dates at all.
    CalendarDate dayAt(GridCell cell) const;
    // The week-row cell that shows d, if the grid shows it.
    std::optional<GridCell> cellOf(CalendarDate d) const;
    // The week-row cell `n` cells on from the first week's Sunday (0..41),
    // and back.
    static GridCell WeekCell(int n);
    static int WeekCellNumber(GridCell cell);

private:
    // The left edge of the seven weekday columns.
    double gridLeft() const;

    const MonthCanvas& view_;
    const CalendarState& state_;
};

} // namespace daytab
