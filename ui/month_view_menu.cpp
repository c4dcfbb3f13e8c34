#include "month_view_menu.h"

#include "model/calendar_state.h"
#include "ui/month_grid_geometry.h"
#include "ui/month_view_keys.h"
#include "ui/picture_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace daytab {

namespace {

// The keys that open the menu from the keyboard, besides the platform's
// own context-menu key events.
const QKeyCombination kOpeningKeys[] = {Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10};

} // namespace

MonthViewMenu::MonthViewMenu(QWidget& window, PictureBox& grid, const CalendarState& state)
    : QObject(&window), window_(window), grid_(grid), state_(state), menu_(new QMenu(&grid))
{
    setObjectName(QStringLiteral("MonthViewMenu"));
    menu_->setObjectName(QStringLiteral("MonthViewMenu"));
    // Lines next to each other, or at the top or the bottom, show as none:
    // an empty section takes no room.
    menu_->setSeparatorsCollapsible(true);
    for (QAction*& end : ends_)
        end = menu_->addSeparator();
    grid_.installEventFilter(this);
}

void MonthViewMenu::add(Section section, QAction* action)
{
    Q_ASSERT(action != nullptr);
    menu_->insertAction(ends_[static_cast<std::size_t>(section)], action);
    // The key works wherever the focus is in the window.
    window_.addAction(action);
}

bool MonthViewMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &grid_)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (menuEvent->reason() == QContextMenuEvent::Mouse)
            open(menuEvent->pos());
        else
            open(keyboardPosition(), Opening::ByKeyboard);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const QKeyCombination pressed = static_cast<QKeyEvent*>(event)->keyCombination();
        if (std::find(std::begin(kOpeningKeys), std::end(kOpeningKeys), pressed) != std::end(kOpeningKeys)) {
            open(keyboardPosition(), Opening::ByKeyboard);
            return true;
        }
    }
    return false;
}

KeyHelp MonthViewMenu::OpeningKeys()
{
    //: In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.
    return {KeyNames({std::begin(kOpeningKeys), std::end(kOpeningKeys)}), tr("Opens the month view's menu")};
}

QPoint MonthViewMenu::keyboardPosition() const
{
    const MonthGridGeometry grid(grid_, state_);
    if (const auto* keys = grid_.findChild<const MonthViewKeys*>(); keys != nullptr && keys->active())
        return grid.cellPixels({keys->column(), keys->row()}).center();
    if (state_.SelectionActive == Flag::kTrue && state_.SelectedColumn >= 1 && state_.SelectedRow >= 1) {
        const QPointF centre = grid.cellArea({state_.SelectedColumn, state_.SelectedRow}).center();
        return grid_.toPixel(centre.x(), centre.y());
    }
    return grid_.rect().center();
}

void MonthViewMenu::open(QPoint pos, Opening opening)
{
    // Opened from the keyboard, the menu starts on its first entry that can
    // be used, as a screen reader then says: the mouse opens it with none.
    // Looked for after the owners' aboutToShow, which were connected first.
    QMetaObject::Connection start;
    if (opening == Opening::ByKeyboard) {
        start = connect(
            menu_, &QMenu::aboutToShow, this,
            [this] {
                const QList<QAction*> entries = menu_->actions();
                const auto first = std::find_if(entries.begin(), entries.end(), [](const QAction* action) {
                    return !action->isSeparator() && action->isVisible() && action->isEnabled();
                });
                if (first != entries.end())
                    QMetaObject::invokeMethod(
                        menu_, [this, action = *first] { menu_->setActiveAction(action); }, Qt::QueuedConnection);
            });
    }
    menu_->exec(grid_.mapToGlobal(pos));
    disconnect(start);
}

} // namespace daytab
