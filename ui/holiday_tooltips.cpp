#include "holiday_tooltips.h"

#include "model/calendar.h"
#include "model/working_calendar.h"
#include "text/holiday_name.h"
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
    const CalendarDate d = geometry.dateAt(geometry.cellAt(units.x(), units.y()));
    if (d.isNull())
        return {};
    const DayStatus status = WorkingCalendar(state_).status(d);
    if (status.kind != DayKind::Holiday || status.name.empty())
        return {};
    return HolidayDescription(d, QString::fromStdString(status.name));
}

bool HolidayToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_ || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = textAt(help->pos());
    if (text.isEmpty())
        return false;   // the view's other tooltips, or none
    QToolTip::showText(help->globalPos(), text, &view_, view_.rect());
    return true;
}

} // namespace daytab
