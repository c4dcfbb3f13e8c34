#pragma once

#include <QGroupBox>
#include <QRect>

namespace daytab {

// A captioned frame drawn the way such frames look on the desktop: an etched
// rectangle whose top line runs through the middle of the caption, with the
// caption near its left end (its right end when laid out right to left) and
// the line broken behind it.  The colours come from the palette.  The frame
// and the caption take the top part of the box; controls placed below
// captionRect().bottom() keep clear of both.
class CaptionFrame : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // Where the caption is drawn, in the frame's coordinates.
    QRect captionRect() const;
    // The row of the frame's top line: inside captionRect()'s rows.
    int topLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace daytab
