#include "holiday_tooltips.h"

#include "model/calendar.h"
#include "model/working_calendar.h"
#include "text/day_description.h"
#include "text/week_text.h"
#include "ui/month_grid_geometry.h"
#include "ui/picture_box.h"

#include <QHelpEvent>
#include <QToolTip>

namespace daytab {

HolidayToolTips::HolidayToolTips(PictureBox& view, const CalendarState& state)
    : QObject(&view), view_(view), state_(state)
{
    view.installEventFilter(this);
}

QString HolidayToolTips::textAt(QPoint pos) const
{
    const MonthGridGeometry geometry(view_, state_);
    const QPointF units = view_.toUser(pos);
    const GridCell cell = geometry.cellAt(units.x(), units.y());
    // Beside a row: its number's week, by the row's Monday.
    if (geometry.inWeekColumn(units.x())) {
        const CalendarDate monday = geometry.dateAt({2, cell.row});
        return monday.isNull() ? QString() : WeekText(monday);
    }
    const CalendarDate d = geometry.dateAt(cell);
    if (d.isNull())
        return QString();
    // Every date's week, shown or not, on a line after what the day is.
    const DayStatus status = WorkingCalendar(state_).status(d);
    const QString day = DayDescription(d, status, state_.Region.code);
    const QString text = day.isEmpty() ? WeekText(d) : day + QLatin1Char('\n') + WeekText(d);
    // A subscribed day, last: its calendar's failed refresh.
    const QString problem =
        status.kind == DayKind::SubscribedHoliday && problems_ ? problems_(status.source) : QString();
    return problem.isEmpty() ? text : text + QLatin1Char('\n') + problem;
}

bool HolidayToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_ || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = textAt(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Shown while the pointer stays in the cell.
    const MonthGridGeometry geometry(view_, state_);
    const QPointF units = view_.toUser(help->pos());
    QToolTip::showText(help->globalPos(), text, &view_, geometry.cellPixels(geometry.cellAt(units.x(), units.y())));
    return true;
}

} // namespace daytab
