/*
 * Draws in the month view's units on a borrowed painter, through one scale fixed at construction.
 * Fills, outlines and texts pass through toDevice, which adds the area's corner; toPixel also
 * applies the painter's own transform. The text position stays in units between calls, and print
 * moves it down a line.
 */
#include "painter_canvas.h"

#include "ui/month_grid_geometry.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace daytab {

namespace {

constexpr double kUnits = 700;
// The window's cells are about three of its lines high.
constexpr double kTextHeightUnits = 30;

} // namespace

// The smaller ratio keeps the cells square and inside the area: 1400 by 2100 without the week
// column gives 2, not 3, and the spare height stays empty below.
PainterCanvas::PainterCanvas(QPainter& painter, const QRectF& area, bool rightToLeft, bool weekColumn,
                             double outlineUnits)
    : painter_(painter), area_(area), rightToLeft_(rightToLeft),
      width_(kUnits + (weekColumn ? MonthGridGeometry::kWeekColumnWidth : 0)), outline_(outlineUnits),
      unit_(std::min(area.width() / width_, area.height() / kUnits)), font_(painter.font())
{
    // At a scale of 2 the font is 60 pixels high; at least 1, as Qt rejects a pixel size of zero.
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(kTextHeightUnits * unit_))));
}

QPointF PainterCanvas::toDevice(double x, double y) const
{
    return {area_.left() + x * unit_, area_.top() + y * unit_};
}

QRectF PainterCanvas::toDevice(double x1, double y1, double x2, double y2) const
{
    return QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
}

void PainterCanvas::fillRect(double x1, double y1, double x2, double y2, const QColor& colour)
{
    painter_.fillRect(toDevice(x1, y1, x2, y2), colour);
}

void PainterCanvas::drawOutline(double x1, double y1, double x2, double y2, const QColor& colour)
{
    const QRectF r = toDevice(x1, y1, x2, y2);
    // Capped at the rectangle's own sides, so that no bar reaches past the opposite edge.
    const double w = std::min({outline_ * unit_, r.width(), r.height()});
    painter_.fillRect(QRectF(r.left(), r.top(), r.width(), w), colour);
    painter_.fillRect(QRectF(r.left(), r.bottom() - w, r.width(), w), colour);
    painter_.fillRect(QRectF(r.left(), r.top(), w, r.height()), colour);
    painter_.fillRect(QRectF(r.right() - w, r.top(), w, r.height()), colour);
}

void PainterCanvas::print(const QString& text)
{
    const QFontMetricsF metrics(font_, painter_.device());
    if (!text.isEmpty()) {
        painter_.save();
        painter_.setFont(font_);
        painter_.setPen(textColour_);
        const QPointF corner = toDevice(textX_, textY_);
        const double left = rightToLeft_ ? corner.x() - metrics.horizontalAdvance(text) : corner.x();
        painter_.drawText(QPointF(left, corner.y() + metrics.ascent()), text);
        painter_.restore();
    }
    textX_ = rightToLeft_ ? width_ : 0;
    // The metrics are in device units, the position is not.
    textY_ += metrics.height() / unit_;
}

QPoint PainterCanvas::toPixel(double x, double y) const
{
    const QPointF p = painter_.transform().map(toDevice(x, y));
    // Floor takes -0.5 to -1, where a cast alone would give 0.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace daytab
