#include "year_planner.h"

#include "model/calendar.h"
#include "model/calendar_state.h"
#include "model/working_calendar.h"
#include "text/date_text.h"
#include "text/day_description.h"
#include "ui/month_drawing.h"
#include "ui/month_grid_geometry.h"
#include "ui/painter_canvas.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace daytab {

namespace {

// The first and the last day printed.
std::pair<CalendarDate, CalendarDate> PrintedDays(const Printout& printout)
{
    const int year = printout.month.year();
    if (printout.range == Printout::Range::Year)
        return {CalendarDate::fromYmd(year, 1, 1), CalendarDate::fromYmd(year, 12, 31)};
    const CalendarDate first = CalendarDate::fromYmd(year, static_cast<int>(printout.month.month()), 1);
    const QDate q = ToQDate(first);
    return {first, FromQDate(q.addDays(q.daysInMonth() - 1))};
}

// The page's areas, laid out left to right and then mirrored for a
// right-to-left language.
class Sheet {
public:
    Sheet(const QRectF& page, bool rightToLeft) : page_(page), rightToLeft_(rightToLeft) {}
    QRectF place(const QRectF& r) const
    {
        if (!rightToLeft_)
            return r;
        return QRectF(page_.left() + page_.right() - r.right(), r.top(), r.width(), r.height());
    }
    bool rightToLeft() const { return rightToLeft_; }

private:
    QRectF page_;
    bool rightToLeft_;
};

// A line of text in `area`, at its leading edge, or centred.
void DrawLine(QPainter& painter, const Sheet& sheet, const QRectF& area, const QString& text, bool centred = false)
{
    // The leading edge: the right one for text laid out right to left.
    QTextOption option((centred ? Qt::AlignHCenter : Qt::AlignLeading) | Qt::AlignVCenter);
    option.setTextDirection(sheet.rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(area, metrics.elidedText(text, Qt::ElideRight, area.width()), option);
}

QFont SizedFont(const QFont& base, double pixels, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    // Without ligatures ("ff" as one glyph), so that the PDF's text is found
    // and copied letter for letter; Qt keeps the ligatures a script needs.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

// One month's grid in the square `area`, with its name above it in `titleArea`.
void PaintMonth(QPainter& painter, const Sheet& sheet, const QRectF& titleArea, const QRectF& area,
                const CalendarState& state, const Printout& printout, CalendarDate month, const QString& title)
{
    CalendarState shown = state;
    BuildMonthGrid(shown, month);
    PainterCanvas canvas(painter, sheet.place(area), sheet.rightToLeft(), printout.weekNumbers);
    const MonthGridGeometry grid(canvas, shown);
    DrawWeekdayHeader(canvas, grid);
    DrawMonthCells(canvas, grid, WorkingCalendar(shown), month, printout.today);
    DrawWeekNumbers(canvas, grid);
    if (title.isEmpty())
        return;
    painter.setPen(Qt::black);
    DrawLine(painter, sheet, sheet.place(titleArea), title, true);
}

// The named days in the column `area`: as large as they fit, in up to three
// columns; nothing, not even the heading, when there are none.
void PaintNamedDays(QPainter& painter, const Sheet& sheet, const QRectF& area, const QString& heading,
                    const QStringList& lines, double largest)
{
    if (lines.isEmpty())
        return;
    const QFont base = painter.font();
    double size = largest;
    int columns = 1;
    for (;; size *= 0.92) {
        const QFont font = SizedFont(base, size);
        const QFontMetricsF metrics(font, painter.device());
        const double line = metrics.lineSpacing();
        const auto rows = std::max<qsizetype>(1, static_cast<qsizetype>((area.height() - 1.6 * line) / line));
        columns = static_cast<int>((lines.size() + rows - 1) / rows);
        double widest = 0;
        for (const QString& text : lines)
            widest = std::max(widest, metrics.horizontalAdvance(text));
        const double columnWidth = area.width() / std::max(1, columns);
        if ((columns <= 3 && widest <= columnWidth * 0.96) || size < largest * 0.3)
            break;
    }
    columns = std::max(1, columns);
    painter.setPen(Qt::black);
    painter.setFont(SizedFont(base, size * 1.15, true));
    const double headingHeight = QFontMetricsF(painter.font(), painter.device()).lineSpacing();
    DrawLine(painter, sheet, sheet.place(QRectF(area.left(), area.top(), area.width(), headingHeight)), heading);
    painter.setFont(SizedFont(base, size));
    const double line = QFontMetricsF(painter.font(), painter.device()).lineSpacing();
    const double top = area.top() + headingHeight + 0.6 * line;
    const auto rows = std::max<qsizetype>(1, static_cast<qsizetype>((area.bottom() - top) / line));
    const double columnWidth = area.width() / columns;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype column = i / rows, row = i % rows;
        if (column >= columns)
            break;
        const QRectF at(area.left() + static_cast<double>(column) * columnWidth,
                        top + static_cast<double>(row) * line, columnWidth * 0.97, line);
        DrawLine(painter, sheet, sheet.place(at), lines[i]);
    }
    painter.setFont(base);
}

QString NamedDaysHeading()
{
    //: The heading of the list of named days beside a printed month or year:
    //: the holidays with a name, the region's public holidays and the
    //: working days by exception.
    return QCoreApplication::translate("daytab::Printout", "Holidays and working days");
}

} // namespace

QString YearText(int year)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(year);
}

QString PrintoutTitle(const Printout& printout)
{
    if (printout.range == Printout::Range::Year)
        return YearText(printout.month.year());
    return LongMonthTitle(printout.month);
}

QStringList NamedDays(const CalendarState& state, const Printout& printout)
{
    const WorkingCalendar calendar(state);
    const QLocale locale;
    const auto [first, last] = PrintedDays(printout);
    QStringList lines;
    for (CalendarDate d = first; d <= last; d = d + std::chrono::days{1}) {
        const QString note = DayNote(calendar.status(d), state.Region.code);
        if (!note.isEmpty())
            lines << ShortDateText(d) + QStringLiteral("  ") + note;
    }
    return lines;
}

void PaintPrintout(QPainter& painter, const QRectF& page, const CalendarState& state, const Printout& printout)
{
    const Sheet sheet(page, QGuiApplication::isRightToLeft());
    const QFont base = painter.font();
    // Everything is sized from the page: a title of a 25th of its height.
    const double unit = std::min(page.width(), page.height());
    const double titleHeight = unit / 18;
    painter.setPen(Qt::black);
    painter.setFont(SizedFont(base, titleHeight * 0.7, true));
    DrawLine(painter, sheet, sheet.place(QRectF(page.left(), page.top(), page.width(), titleHeight)),
             PrintoutTitle(printout));
    const double gap = unit / 60;
    const QRectF body(page.left(), page.top() + titleHeight + gap, page.width(), page.height() - titleHeight - gap);
    const QStringList named = NamedDays(state, printout);
    const bool landscape = page.width() >= page.height();

    if (printout.range == Printout::Range::Year) {
        // 4 by 3 months, the list in the last quarter of the width (below
        // them on a portrait page).
        const double listShare = 0.26;
        const QRectF months = landscape ? QRectF(body.left(), body.top(), body.width() * (1 - listShare) - gap,
                                                 body.height())
                                        : QRectF(body.left(), body.top(), body.width(), body.height() * 0.7);
        const QRectF list = landscape ? QRectF(months.right() + 2 * gap, body.top(), body.width() * listShare - gap,
                                               body.height())
                                      : QRectF(body.left(), months.bottom() + gap, body.width(),
                                               body.bottom() - months.bottom() - gap);
        const int across = landscape ? 4 : 3, down = landscape ? 3 : 4;
        const double blockWidth = (months.width() - (across - 1) * gap) / across;
        const double blockHeight = (months.height() - (down - 1) * gap) / down;
        const double nameHeight = std::min(blockWidth, blockHeight) / 8;
        const double side = std::min(blockWidth, blockHeight - nameHeight);
        const QFont nameFont = SizedFont(base, nameHeight * 0.7, true);
        for (int m = 1; m <= 12; ++m) {
            const int column = (m - 1) % across, row = (m - 1) / across;
            const double left = months.left() + column * (blockWidth + gap) + (blockWidth - side) / 2;
            const double top = months.top() + row * (blockHeight + gap);
            painter.setFont(nameFont);
            PaintMonth(painter, sheet, QRectF(left, top, side, nameHeight), QRectF(left, top + nameHeight, side, side),
                       state, printout, CalendarDate::fromYmd(printout.month.year(), m, 1),
                       QLocale().standaloneMonthName(m, QLocale::LongFormat));
        }
        painter.setFont(base);
        PaintNamedDays(painter, sheet, list, NamedDaysHeading(), named, nameHeight * 0.6);
        return;
    }

    // The month as large as the page allows, the list beside or below it.
    const double side = landscape ? std::min(body.height(), body.width() * 0.68) : std::min(body.width(), body.height() * 0.7);
    const QRectF grid(body.left(), body.top(), side, side);
    const QRectF list = landscape ? QRectF(grid.right() + 2 * gap, body.top(), body.right() - grid.right() - 2 * gap,
                                           body.height())
                                  : QRectF(body.left(), grid.bottom() + 2 * gap, body.width(),
                                           body.bottom() - grid.bottom() - 2 * gap);
    PaintMonth(painter, sheet, QRectF(), grid, state, printout, printout.month, QString());
    PaintNamedDays(painter, sheet, list, NamedDaysHeading(), named, titleHeight * 0.4);
    painter.setFont(base);
}

} // namespace daytab
