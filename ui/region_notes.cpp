#include "region_notes.h"

#include "model/calendar_state.h"
#include "model/working_calendar.h"
#include "regions/region_data.h"
#include "text/date_text.h"
#include "text/region_text.h"
#include "ui/month_grid_geometry.h"
#include "ui/picture_box.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include <array>

namespace daytab {

RegionNotes::RegionNotes(PictureBox& grid, const CalendarState& state) : QObject(&grid), grid_(grid), state_(state)
{
    setObjectName(QStringLiteral("RegionNotes"));
    grid_.installEventFilter(this);
}

bool RegionNotes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &grid_ || event->type() != QEvent::ToolTip)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const MonthGridGeometry geometry(grid_, state_);
    for (int n = 0; n < MonthGridGeometry::kWeekCells; ++n) {
        const GridCell cell = MonthGridGeometry::WeekCell(n);
        const QRect pixels = geometry.cellPixels(cell);
        if (!pixels.contains(help->pos()))
            continue;
        const CalendarDate d = geometry.dateAt(cell);
        const QString text = RegionHolidayDescription(d, WorkingCalendar(state_).status(d), state_.Region.code);
        if (!text.isEmpty()) {
            QToolTip::showText(help->globalPos(), text, &grid_, pixels);
            return true;
        }
        break;
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void RegionNotes::UpdateAnswerNote(QLineEdit& answer, const CalendarState& state, const QString& startText)
{
    const std::array<CalendarDate, 2> days{ParseDateText(startText), ParseDateText(answer.text())};
    const QString note = RegionYearsNoteFor(state.Region, days).value_or(QString());
    answer.setToolTip(note);
    answer.setAccessibleDescription(note);
}

} // namespace daytab
