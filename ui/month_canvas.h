#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

namespace daytab {

// What the month's picture is drawn on, in the month view's units: (0, 0) at
// the top-left corner of the grid and (700, 700) at its bottom-right, a cell
// 100 by 100.  The window's month view is one (PictureBox); a page being
// printed is another (PainterCanvas), so that the screen and the paper show
// the same drawing.
class MonthCanvas {
public:
    virtual ~MonthCanvas() = default;

    // Whether texts print right to left, with their top-right corner at the
    // text position, and Sunday's column is drawn at the right.
    virtual bool printsRightToLeft() const = 0;
    // The rectangle from (x1, y1) to (x2, y2), edges included.
    virtual void fillRect(double x1, double y1, double x2, double y2, const QColor& colour) = 0;
    // Its outline, drawn inward from the edges.
    virtual void drawOutline(double x1, double y1, double x2, double y2, const QColor& colour) = 0;
    virtual void setTextColor(const QColor& colour) = 0;
    virtual void setTextPosition(double x, double y) = 0;
    // Prints the text with its top-left corner at the text position (its
    // top-right corner when printing right to left), then moves the position
    // to the start of the next line.
    virtual void print(const QString& text) = 0;
    // How wide the picture is, in the units: 700, or more with the column of
    // the weeks' numbers beside the grid.
    virtual double scaleWidth() const = 0;
    // The pixel of the device that a position falls on.
    virtual QPoint toPixel(double x, double y) const = 0;
};

} // namespace daytab
