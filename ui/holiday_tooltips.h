#pragma once

#include <QObject>

namespace daytab {

struct CalendarState;
class PictureBox;

// The tooltips of the month view's holiday cells: the day's date in the
// locale's long form and its name, "Friday, 25 December 2026: Christmas
// Day" (HolidayDescription).  Other cells, and listed holidays without a
// name, are left to the view's other tooltips (the region's public
// holidays).  The object is a child of the view; made after those others,
// it sees the tooltip events first.
class HolidayToolTips : public QObject {
    Q_OBJECT

public:
    HolidayToolTips(PictureBox& view, const CalendarState& state);

    // The tooltip of the cell at `pos` (in the view's pixels); empty for
    // none.
    QString textAt(QPoint pos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBox& view_;
    const CalendarState& state_;
};

} // namespace daytab
