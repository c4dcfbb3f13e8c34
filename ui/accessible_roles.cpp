#include "accessible_roles.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLineEdit>

namespace daytab {

namespace {

class FrameInterface : public QAccessibleWidget {
public:
    explicit FrameInterface(QWidget& window) : QAccessibleWidget(&window, QAccessible::Window) {}
};

// A line edit whose editable state is its own: read-only when it is.
class TextBoxInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxInterface(QLineEdit& line) : QAccessibleWidget(&line, QAccessible::EditableText), line_(&line) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !s.readOnly;
        return s;
    }

    // QAccessibleTextInterface, on the line edit.
    void selection(int index, int* start, int* end) const override
    {
        const QLineEdit* line = edit();
        *start = *end = 0;
        if (index == 0 && line->hasSelectedText()) {
            *start = line->selectionStart();
            *end = *start + static_cast<int>(line->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { edit()->setSelection(start, end - start); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        const QString all = edit()->text();
        if (end < 0 || end > all.size())
            end = static_cast<int>(all.size());
        return start < 0 || start > end ? QString() : all.mid(start, end - start);
    }
    QRect characterRect(int) const override { return QRect(); }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QLineEdit* edit() const { return line_; }

    QLineEdit* line_;
};

class CurrentItemTeller : public QObject {
public:
    explicit CurrentItemTeller(QAbstractItemView& view) : QObject(&view), view_(view) { view.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            // After Qt's own event for the view.
            QMetaObject::invokeMethod(this, [this] { tell(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void tell()
    {
        const QModelIndex current = view_.currentIndex();
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&view_);
        if (!view_.hasFocus() || !current.isValid() || view == nullptr || view->tableInterface() == nullptr)
            return;
        QAccessibleInterface* cell = view->tableInterface()->cellAt(current.row(), current.column());
        const int child = cell != nullptr ? view->indexOfChild(cell) : -1;
        if (child < 0)
            return;
        QAccessibleEvent focus(&view_, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView& view_;
};

} // namespace

void TellCurrentItemOnFocus(QAbstractItemView& view)
{
    new CurrentItemTeller(view);
}

void ReadWindowAsFrame(QWidget& window)
{
    QAccessible::registerAccessibleInterface(new FrameInterface(window));
}

void ReadAnswerBoxAsReadOnly(QLineEdit& box)
{
    QAccessible::registerAccessibleInterface(new TextBoxInterface(box));
}

} // namespace daytab
