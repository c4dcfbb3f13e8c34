#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include "ui/month_canvas.h"

#include <memory>
#include <optional>
#include <vector>

class QMouseEvent;
class QString;

namespace daytab {

// A drawing surface with a user coordinate system: (0, 0) at the top-left
// corner and (scaleWidth, scaleHeight) at the bottom-right corner of the whole
// widget.  What is drawn goes into a retained image; a repaint only shows that
// image.  A mouse press is reported in user units.
class PictureBox : public QWidget, public MonthCanvas {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // While one is alive, the box's drawing calls share one painter on the
    // image and one repaint request for the area they changed, made when it
    // ends, instead of each starting its own: for drawing many cells in a
    // row, such as a month.  What is drawn is the same either way.  Batches
    // may nest: the shared painter and the repaint belong to the outermost
    // one.
    class Batch {
    public:
        explicit Batch(PictureBox& box);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PictureBox& box_;
    };

    // Sets the user coordinate system and starts a fresh image, in the
    // widget's present size and device pixel ratio.
    void setScale(double width, double height);

    // The width of the user coordinate system.
    double scaleWidth() const override { return scaleWidth_; }

    void setLineWidth(int pixels) { lineWidth_ = pixels; }
    int lineWidth() const { return lineWidth_; }

    // The rectangle from (x1, y1) to (x2, y2), edges included.
    void fillRect(double x1, double y1, double x2, double y2, const QColor& colour) override;
    // Its outline, lineWidth() pixels thick, drawn inward from the edges.
    void drawOutline(double x1, double y1, double x2, double y2, const QColor& colour) override;

    void setTextColor(const QColor& colour) override { textColour_ = colour; }
    void setTextPosition(double x, double y) override { textX_ = x; textY_ = y; }
    // Prints the text with its top-left corner at the text position (its
    // top-right corner when the box is laid out right to left), in the
    // widget's font at its normal size, then moves the position to the start
    // of the next line.
    void print(const QString& text) override;
    bool printsRightToLeft() const override { return isRightToLeft(); }

    // The pixel (in device-independent pixels) that a user position falls on,
    // and the user position of a pixel's centre.
    QPoint toPixel(double x, double y) const override;
    QPointF toUser(QPointF pixel) const;

    // Where the image shows printed text inside `area` (both in
    // device-independent pixels): the bounds of the ink of the texts printed
    // there since a fill last covered them, or an empty rectangle.
    QRect printedTextIn(const QRect& area) const;

signals:
    // A mouse button went down at (x, y).
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);
    // The second press of a double-click went down at (x, y); it is not
    // reported as mouseDown.
    void mouseDoubleClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Device pixels of the image that a user rectangle covers, edges included.
    QRect deviceRect(double x1, double y1, double x2, double y2) const;
    // The painter in `painter`, opened on the image for text first if it is
    // not open yet: the batch's, or one for a single call.
    QPainter& openPainter(std::optional<QPainter>& painter);
    // Fills a rectangle of device pixels of the image.
    void fillDeviceRect(const QRect& r, const QColor& colour);
    double deviceX(double x) const;
    double deviceY(double y) const;
    // The user position of a mouse event: the centre of its pixel.
    QPointF toUser(const QMouseEvent* event) const;
    // A repaint of the image's device pixels `area`, or in a batch a note to
    // repaint them when it ends.
    void changed(const QRect& area);

    struct BatchState;

    QImage image_;
    qreal ratio_ = 1;   // device pixels per device-independent pixel
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
    int lineWidth_ = 1;
    QColor textColour_;
    double textX_ = 0;
    double textY_ = 0;
    std::unique_ptr<BatchState> batch_;   // set while a Batch is alive
    std::vector<QRect> printed_;          // device pixels of the texts' ink on the image
};

} // namespace daytab
