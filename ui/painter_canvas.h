#pragma once

#include "ui/month_canvas.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace daytab {

// A month's picture on any painter, a printer's or a PDF writer's page among
// them: the month view's 700 by 700 units mapped onto `area` (in the
// painter's coordinates), texts in `font` scaled to the cells as the window
// scales its own, outlines `outlineUnits` thick.
class PainterCanvas : public MonthCanvas {
public:
    // With `weekColumn`, the picture is wider by the column of the weeks'
    // numbers, as the month view is when it shows them.
    PainterCanvas(QPainter& painter, const QRectF& area, bool rightToLeft, bool weekColumn = false,
                  double outlineUnits = 1.5);

    bool printsRightToLeft() const override { return rightToLeft_; }
    void fillRect(double x1, double y1, double x2, double y2, const QColor& colour) override;
    void drawOutline(double x1, double y1, double x2, double y2, const QColor& colour) override;
    void setTextColor(const QColor& colour) override { textColour_ = colour; }
    void setTextPosition(double x, double y) override
    {
        textX_ = x;
        textY_ = y;
    }
    void print(const QString& text) override;
    QPoint toPixel(double x, double y) const override;
    double scaleWidth() const override { return width_; }

    // The font the texts print in: a cell's height holds about three lines.
    const QFont& font() const { return font_; }

private:
    QPointF toDevice(double x, double y) const;
    QRectF toDevice(double x1, double y1, double x2, double y2) const;

    QPainter& painter_;
    QRectF area_;
    bool rightToLeft_;
    double width_;
    double outline_;
    double unit_;   // device units per unit of the month view
    QFont font_;
    QColor textColour_;
    double textX_ = 0;
    double textY_ = 0;
};

} // namespace daytab
