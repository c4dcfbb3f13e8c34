#include "region_notes.h"

#include "model/calendar_state.h"
#include "regions/region_data.h"
#include "text/date_text.h"

#include <QLineEdit>

#include <array>

namespace daytab {

void RegionNotes::UpdateAnswerNote(QLineEdit& answer, const CalendarState& state, const QString& startText)
{
    const std::array<CalendarDate, 2> days{ParseDateText(startText), ParseDateText(answer.text())};
    const QString note = RegionYearsNoteFor(state.Region, days).value_or(QString());
    answer.setToolTip(note);
    answer.setAccessibleDescription(note);
}

} // namespace daytab
