#include "button_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace daytab {

namespace {

// The application's style, with a stronger focus mark on push buttons.
class FocusRingStyle : public QProxyStyle {
public:
    // A fresh copy of the application's style: a proxy owns its base.
    FocusRingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // The style itself shows the focus only once the keyboard was used
        // in the window; so does the ring.
        const QStyle::State focused = State_HasFocus | State_KeyboardFocusChange;
        if (element != CE_PushButton || (option->state & focused) != focused)
            return;
        // Over the button's edge, to leave its caption the room it has.
        DrawFocusRing(*painter, option->rect, option->palette);
    }
};

} // namespace

void DrawFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    qDrawPlainRect(&painter, rect, palette.color(QPalette::Highlight), ButtonKeys::kRingWidth);
    painter.restore();
}

ButtonKeys::ButtonKeys(QObject* parent, std::initializer_list<QPushButton*> buttons) : QObject(parent)
{
    auto* style = new FocusRingStyle;
    style->setParent(this);
    for (QPushButton* button : buttons) {
        button->setStyle(style);
        button->installEventFilter(this);
    }
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
        (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !button->isEnabled())
        return false;
    // A held key clicks once, as Space does.
    if (!key.isAutoRepeat())
        button->click();
    return true;
}

} // namespace daytab
