#include "accessible_roles.h"

#include <QAccessibleWidget>
#include <QDateEdit>
#include <QLineEdit>

namespace daytab {

namespace {

class FrameInterface : public QAccessibleWidget {
public:
    explicit FrameInterface(QWidget& window) : QAccessibleWidget(&window, QAccessible::Window) {}
};

// The date box's text is that of the line edit inside it; everything else
// is the box's own.
class DateEditInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DateEditInterface(QDateEdit& box) : QAccessibleWidget(&box, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const QDateEdit*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        return s;
    }

    // QAccessibleTextInterface, through the line edit.
    void selection(int index, int* start, int* end) const override { edit()->selection(index, start, end); }
    int selectionCount() const override { return edit()->selectionCount(); }
    void addSelection(int start, int end) override { edit()->addSelection(start, end); }
    void removeSelection(int index) override { edit()->removeSelection(index); }
    void setSelection(int index, int start, int end) override { edit()->setSelection(index, start, end); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text(start, end); }
    QRect characterRect(int offset) const override { return edit()->characterRect(offset); }
    int characterCount() const override { return edit()->characterCount(); }
    int offsetAtPoint(const QPoint& point) const override { return edit()->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { edit()->scrollToSubstring(start, end); }
    QString attributes(int offset, int* start, int* end) const override { return edit()->attributes(offset, start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return edit()->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return edit()->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return edit()->textAtOffset(offset, type, start, end);
    }

private:
    QAccessibleTextInterface* edit() const
    {
        auto* line = widget()->findChild<QLineEdit*>();
        return QAccessible::queryAccessibleInterface(line)->textInterface();
    }
};

} // namespace

void ReadWindowAsFrame(QWidget& window)
{
    QAccessible::registerAccessibleInterface(new FrameInterface(window));
}

void ReadDateEditAsText(QDateEdit& box)
{
    QAccessible::registerAccessibleInterface(new DateEditInterface(box));
}

} // namespace daytab
