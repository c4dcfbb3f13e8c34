/*
 * Builds three checkable or plain actions as children of this object, which the window owns in
 * turn; two pass their trigger on as a signal, while the week number action changes the view
 * directly.
 */
#include "month_view_actions.h"

#include "ui/month_view.h"
#include "ui/user_preferences.h"

#include <QAction>
#include <QWidget>

namespace daytab {

MonthViewActions::MonthViewActions(QWidget& window, MonthView& view)
    : QObject(&window), today_(new QAction(tr("&Today"), this)), weekNumbers_(new QAction(tr("&Week Numbers"), this)),
      countWorkingDays_(new QAction(tr("&Count Working Days…"), this))
{
    setObjectName(QStringLiteral("MonthViewActions"));
    today_->setObjectName(QStringLiteral("Today"));
    //: The key of "Today": shows today's month with today selected.
    today_->setShortcut(QKeySequence(tr("Ctrl+T")));
    connect(today_, &QAction::triggered, this, &MonthViewActions::todayChosen);

    weekNumbers_->setObjectName(QStringLiteral("WeekNumbers"));
    weekNumbers_->setCheckable(true);
    // Set before the connection below, so that restoring the kept choice neither saves it again
    // nor redraws the view.
    weekNumbers_->setChecked(WeekNumbersPreferred());
    // The view is held by reference, so it must outlive any toggle of this action.
    connect(weekNumbers_, &QAction::toggled, this, [&view](bool shown) {
        // A toggle that only brings the check mark in line with the view ends here, with nothing
        // saved or redrawn.
        if (shown == view.weekNumbersShown())
            return;
        SetWeekNumbersPreferred(shown);
        view.setWeekNumbersShown(shown);
        view.redraw();
    });

    countWorkingDays_->setObjectName(QStringLiteral("CountWorkingDays"));
    connect(countWorkingDays_, &QAction::triggered, this, &MonthViewActions::countChosen);
}

} // namespace daytab
