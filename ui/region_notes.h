#pragma once

#include <QString>

class QLineEdit;

namespace daytab {

struct CalendarState;

// What the window tells about the region's public holidays besides the
// shading and the cells' tooltips (HolidayToolTips): on the calculator's
// answer box a tooltip and accessible description when the start or the
// answer lies outside the region's years ("Public holidays of CN are known
// for 2018–2023 only").
class RegionNotes {
public:
    // Sets the note of the answer box after the calculator answered from the
    // start box's text: empty when everything lies within the region's years.
    static void UpdateAnswerNote(QLineEdit& answer, const CalendarState& state, const QString& startText);
};

} // namespace daytab
