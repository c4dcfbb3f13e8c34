#pragma once

#include <QObject>

class QLineEdit;

namespace daytab {

struct CalendarState;
class PictureBox;

// What the window tells about the region's public holidays besides the
// shading: a tooltip on each of their cells ("Monday, 29 March 2027: Easter
// Monday (public holiday, DE-BY)"), and on the calculator's answer box a
// tooltip and accessible description when the start or the answer lies
// outside the region's years ("Public holidays of CN are known for
// 2018–2023 only").  The screen reader's cells say the same as the
// tooltips (MonthViewAccessible).
class RegionNotes : public QObject {
public:
    // Shows the tooltips of `grid`, the month view of `state`; both must
    // outlive the object, which is a child of the grid.
    RegionNotes(PictureBox& grid, const CalendarState& state);

    // Sets the note of the answer box after the calculator answered from the
    // start box's text: empty when everything lies within the region's years.
    static void UpdateAnswerNote(QLineEdit& answer, const CalendarState& state, const QString& startText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBox& grid_;
    const CalendarState& state_;
};

} // namespace daytab
