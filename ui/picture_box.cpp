#include "picture_box.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace daytab {

// A batch's painter, opened on the image by its first drawing, how many
// batches are alive, and the image's device pixels drawn since the outermost
// one began.
struct PictureBox::BatchState {
    std::optional<QPainter> painter;
    int depth = 0;
    QRect changed;
};

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setScale(width(), height());
}

PictureBox::~PictureBox() = default;

PictureBox::Batch::Batch(PictureBox& box) : box_(box)
{
    if (!box_.batch_)
        box_.batch_ = std::make_unique<BatchState>();
    ++box_.batch_->depth;
}

PictureBox::Batch::~Batch()
{
    if (--box_.batch_->depth > 0)
        return;
    const QRect area = box_.batch_->changed;
    box_.batch_.reset();   // ends the painter
    if (!area.isEmpty())
        box_.changed(area);
}

void PictureBox::changed(const QRect& area)
{
    if (batch_) {
        batch_->changed |= area;
        return;
    }
    // The widget's pixels that show the image's: whole ones, rounded outward.
    const QRectF shown(QPointF(area.topLeft()) / ratio_, QSizeF(area.size()) / ratio_);
    update(shown.toAlignedRect());
}

void PictureBox::setScale(double width, double height)
{
    scaleWidth_ = width > 0 ? width : 1;
    scaleHeight_ = height > 0 ? height : 1;
    // The image is kept in device pixels (its own ratio stays 1), so that
    // rectangles land on whole device pixels.
    ratio_ = devicePixelRatioF();
    if (batch_)
        batch_->painter.reset();
    image_ = QImage(size() * ratio_, QImage::Format_RGB32);
    image_.fill(palette().color(QPalette::Base));
    printed_.clear();
    changed(image_.rect());
}

double PictureBox::deviceX(double x) const
{
    return x * image_.width() / scaleWidth_;
}

double PictureBox::deviceY(double y) const
{
    return y * image_.height() / scaleHeight_;
}

QRect PictureBox::deviceRect(double x1, double y1, double x2, double y2) const
{
    // The far edge of the coordinate system is the last pixel row or column,
    // so outlines along the right and bottom edges stay visible.
    const auto clampX = [&](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, image_.width() - 1); };
    const auto clampY = [&](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, image_.height() - 1); };
    const int left = clampX(deviceX(std::min(x1, x2))), right = clampX(deviceX(std::max(x1, x2)));
    const int top = clampY(deviceY(std::min(y1, y2))), bottom = clampY(deviceY(std::max(y1, y2)));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QPainter& PictureBox::openPainter(std::optional<QPainter>& painter)
{
    if (!painter) {
        painter.emplace(&image_);
        // Text is drawn in device-independent pixels, scaled only by the
        // device pixel ratio, so that the unequal scale of the user units
        // does not stretch it.
        painter->scale(ratio_, ratio_);
        painter->setFont(font());
        painter->setLayoutDirection(layoutDirection());
    }
    return *painter;
}

void PictureBox::fillDeviceRect(const QRect& r, const QColor& colour)
{
    const QRect area = r.intersected(image_.rect());
    if (area.isEmpty())
        return;
    changed(area);
    std::erase_if(printed_, [&area](const QRect& text) { return area.contains(text); });
    // Through the batch's painter, or one of its own, in device pixels
    // rather than the text's scale.
    std::optional<QPainter> own;
    QPainter& painter = openPainter(batch_ ? batch_->painter : own);
    const QTransform textScale = painter.transform();
    painter.resetTransform();
    painter.fillRect(area, colour);
    painter.setTransform(textScale);
}

void PictureBox::fillRect(double x1, double y1, double x2, double y2, const QColor& colour)
{
    fillDeviceRect(deviceRect(x1, y1, x2, y2), colour);
}

void PictureBox::drawOutline(double x1, double y1, double x2, double y2, const QColor& colour)
{
    const QRect r = deviceRect(x1, y1, x2, y2);
    const int w = std::max(1, static_cast<int>(std::lround(lineWidth_ * ratio_)));
    fillDeviceRect(QRect(r.left(), r.top(), r.width(), std::min(w, r.height())), colour);
    fillDeviceRect(QRect(r.left(), std::max(r.top(), r.bottom() - w + 1), r.width(), std::min(w, r.height())), colour);
    fillDeviceRect(QRect(r.left(), r.top(), std::min(w, r.width()), r.height()), colour);
    fillDeviceRect(QRect(std::max(r.left(), r.right() - w + 1), r.top(), std::min(w, r.width()), r.height()), colour);
}

void PictureBox::print(const QString& text)
{
    const QFontMetrics metrics(font());
    // An empty text draws nothing; it only moves the position on.
    if (!text.isEmpty()) {
        std::optional<QPainter> own;
        QPainter& painter = openPainter(batch_ ? batch_->painter : own);
        painter.setPen(textColour_);
        const QPointF corner(std::round(deviceX(textX_)) / ratio_, std::round(deviceY(textY_)) / ratio_);
        const qreal left = isRightToLeft() ? corner.x() - metrics.horizontalAdvance(text) : corner.x();
        // At the baseline one ascent below the top: what a top-aligned single
        // line gives, without the layout work of drawing into a rectangle.
        const QPointF baseline(left, corner.y() + metrics.ascent());
        painter.drawText(baseline, text);
        // The glyphs' ink may reach past the advance and the line height
        // (italics, accents); a pixel more on every side covers the
        // antialiasing.
        const QRectF ink = QRectF(metrics.boundingRect(text)).translated(baseline) |
                           QRectF(QPointF(left, corner.y()), QSizeF(metrics.horizontalAdvance(text), metrics.height()));
        const QRectF device(ink.topLeft() * ratio_, ink.size() * ratio_);
        printed_.push_back(device.toAlignedRect().intersected(image_.rect()));
        changed(device.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(image_.rect()));
    }
    textX_ = isRightToLeft() ? scaleWidth_ : 0;
    textY_ += metrics.height() * scaleHeight_ / std::max(1, height());
}

QPoint PictureBox::toPixel(double x, double y) const
{
    return QPoint(static_cast<int>(deviceX(x) / ratio_), static_cast<int>(deviceY(y) / ratio_));
}

QRect PictureBox::printedTextIn(const QRect& area) const
{
    const QRect device(QPoint(static_cast<int>(std::floor(area.left() * ratio_)),
                              static_cast<int>(std::floor(area.top() * ratio_))),
                       QPoint(static_cast<int>(std::ceil((area.right() + 1) * ratio_)) - 1,
                              static_cast<int>(std::ceil((area.bottom() + 1) * ratio_)) - 1));
    QRectF ink;
    for (const QRect& text : printed_)
        if (device.intersects(text))
            ink |= QRectF(text.intersected(device));
    if (ink.isEmpty())
        return {};
    return QRectF(ink.topLeft() / ratio_, ink.size() / ratio_).toAlignedRect();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRectF target(event->rect());
    painter.drawImage(target, image_, QRectF(target.topLeft() * ratio_, target.size() * ratio_));
}

QPointF PictureBox::toUser(const QMouseEvent* event) const
{
    return toUser(event->position());
}

QPointF PictureBox::toUser(QPointF p) const
{
    // Pixel p covers user positions from p to p + 1 pixels; its centre is
    // always inside 0..scale, so a press on the last pixel row or column
    // lands in the last cell.
    return QPointF((std::floor(p.x()) + 0.5) * scaleWidth_ / std::max(1, width()),
                   (std::floor(p.y()) + 0.5) * scaleHeight_ / std::max(1, height()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = toUser(event);
    emit mouseDown(event->button(), event->modifiers(), static_cast<float>(at.x()), static_cast<float>(at.y()));
    event->accept();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPointF at = toUser(event);
    emit mouseDoubleClick(event->button(), event->modifiers(), static_cast<float>(at.x()), static_cast<float>(at.y()));
    event->accept();
}

} // namespace daytab
