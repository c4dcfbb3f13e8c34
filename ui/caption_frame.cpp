#include "caption_frame.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <qdrawutil.h>

namespace daytab {

QRect CaptionFrame::captionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    // A gap of half an average character on either side of the text.
    const int gap = metrics.averageCharWidth() / 2;
    const int left = metrics.averageCharWidth();
    const int width = metrics.horizontalAdvance(title()) + 2 * gap;
    // Laid out right to left, the caption stands near the right end.
    return QStyle::visualRect(layoutDirection(), rect(), QRect(left, 0, width, metrics.height()));
}

int CaptionFrame::topLine() const
{
    return fontMetrics().height() / 2;
}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    // The etched rectangle is two lines deep; its top pair straddles topLine().
    const QRect frame = rect().adjusted(0, topLine() - 1, 0, 0);
    if (!title().isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(caption)));
    qDrawShadeRect(&painter, frame, palette(), /*sunken=*/true, /*lineWidth=*/1, /*midLineWidth=*/0);
    painter.setClipping(false);
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

} // namespace daytab
