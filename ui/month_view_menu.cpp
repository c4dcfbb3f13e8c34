#include "month_view_menu.h"

#include <QMenu>

#include <algorithm>

namespace daytab {

MonthViewMenu::MonthViewMenu(QWidget& window, QWidget& grid)
    : QObject(&window), window_(window), grid_(grid), menu_(new QMenu(&grid))
{
    setObjectName(QStringLiteral("MonthViewMenu"));
    menu_->setObjectName(QStringLiteral("MonthViewMenu"));
    // Lines next to each other, or at the top or the bottom, show as none:
    // an empty section takes no room.
    menu_->setSeparatorsCollapsible(true);
    for (QAction*& end : ends_)
        end = menu_->addSeparator();
}

void MonthViewMenu::add(Section section, QAction* action)
{
    Q_ASSERT(action != nullptr);
    menu_->insertAction(ends_[static_cast<std::size_t>(section)], action);
    // The key works wherever the focus is in the window.
    window_.addAction(action);
}

void MonthViewMenu::open(QPoint pos, Opening opening)
{
    // Opened from the keyboard, the menu starts on its first entry that can
    // be used, as a screen reader then says: the mouse opens it with none.
    // Looked for after the owners' aboutToShow, which were connected first.
    QMetaObject::Connection start;
    if (opening == Opening::ByKeyboard) {
        start = connect(menu_, &QMenu::aboutToShow, this, [this] {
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
