#pragma once

#include <QObject>

#include <initializer_list>

class QPainter;
class QPalette;
class QPushButton;
class QRect;

namespace daytab {

// The keyboard on the window's push buttons: Enter presses a focused button
// as Space does, and the focus mark is a plain ring in the highlight colour
// on top of the style's own, which on small buttons is a faint edge.  An
// unfocused button looks as it would without this.
class ButtonKeys : public QObject {
    Q_OBJECT

public:
    // Takes care of `buttons`; a child of `parent`, the window that holds
    // them, made after them so that it goes after them.
    ButtonKeys(QObject* parent, std::initializer_list<QPushButton*> buttons);

    // The width in pixels of the focus ring.
    static constexpr int kRingWidth = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Draws the window's focus ring, kRingWidth pixels wide in the palette's
// highlight colour, along the inside of `rect`.
void DrawFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette);

} // namespace daytab
