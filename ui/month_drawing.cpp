#include "month_drawing.h"

#include "model/working_calendar.h"
#include "text/week_text.h"
#include "text/weekday_names.h"
#include "ui/month_canvas.h"
#include "ui/month_grid_geometry.h"
#include "ui/today_mark.h"
#include "ui/working_date_mark.h"

#include <QLocale>

namespace daytab {

namespace {

constexpr PaletteIndex kBlack = 0, kBlue = 1, kLightGrey = 7, kDarkGrey = 8, kWhite = 15;

} // namespace

void DrawCell(MonthCanvas& canvas, const MonthGridGeometry& grid, std::int16_t column, std::int16_t row,
              const QString& text, PaletteIndex backIndex, PaletteIndex borderIndex, PaletteIndex textIndex)
{
    const double x = grid.cellLeft(column), y = (row - 1) * MonthGridGeometry::kCellSize;
    canvas.fillRect(x, y, x + 100, y + 100, PaletteColor(backIndex));
    canvas.drawOutline(x, y, x + 100, y + 100, PaletteColor(borderIndex));
    canvas.setTextColor(PaletteColor(textIndex));
    // 20 units in from the edge the text starts at: the right one when the
    // canvas prints right to left.
    canvas.setTextPosition(canvas.printsRightToLeft() ? x + 80 : x + 20, y);
    canvas.print(text);
}

void DrawWeekdayHeader(MonthCanvas& canvas, const MonthGridGeometry& grid)
{
    for (std::int16_t column = 1; column <= 7; ++column)
        DrawCell(canvas, grid, column, 1, WeekdayHeaderName(column), kLightGrey, kBlack, kBlue);
}

void DrawMonthCells(MonthCanvas& canvas, const MonthGridGeometry& grid, const WorkingCalendar& calendar,
                    CalendarDate month, CalendarDate today)
{
    // The day numbers in the locale's digits, like the title and the dates
    // in the calculator.
    const QLocale locale;
    for (std::int16_t c = 1; c <= MonthGridGeometry::kColumns; ++c) {
        for (std::int16_t r = MonthGridGeometry::kFirstWeekRow; r <= MonthGridGeometry::kLastRow; ++r) {
            const CalendarDate cell = grid.dateAt({c, r});
            const QString text = cell.isNull() ? QString() : locale.toString(cell.day());
            const PaletteIndex textIndex = !cell.isNull() && cell.month() == month.month() ? kBlack : kDarkGrey;
            // A blank cell takes the shade of its weekday column.
            const DayStatus status = cell.isNull() ? calendar.weekdayStatus(c) : calendar.status(cell);
            const PaletteIndex back = status.working() ? kWhite : kLightGrey;
            DrawCell(canvas, grid, c, r, text, back, kBlack, textIndex);
            if (!cell.isNull() && cell == today)
                DrawTodayMark(canvas, grid.cellLeft(c), (r - 1) * MonthGridGeometry::kCellSize);
            if (status.worked())
                DrawWorkingDateMark(canvas, grid.cellLeft(c), (r - 1) * MonthGridGeometry::kCellSize);
        }
    }
}

void DrawWeekNumbers(MonthCanvas& canvas, const MonthGridGeometry& grid)
{
    if (!grid.hasWeekColumn())
        return;
    const QLocale locale;
    for (std::int16_t r = MonthGridGeometry::kHeaderRow; r <= MonthGridGeometry::kLastRow; ++r) {
        const QRectF area = grid.weekNumberArea(r);
        // The header's look: these are the rows' headings.
        canvas.fillRect(area.left(), area.top(), area.right(), area.bottom(), PaletteColor(kLightGrey));
        canvas.drawOutline(area.left(), area.top(), area.right(), area.bottom(), PaletteColor(kBlack));
        const CalendarDate monday = grid.dateAt({2, r});
        QString text;
        if (r == MonthGridGeometry::kHeaderRow)
            text = WeekNumberHeading();
        else if (!monday.isNull())
            text = locale.toString(IsoWeek(monday));
        canvas.setTextColor(PaletteColor(kBlue));
        canvas.setTextPosition(canvas.printsRightToLeft() ? area.right() - 10 : area.left() + 10, area.top());
        canvas.print(text);
    }
}

} // namespace daytab
