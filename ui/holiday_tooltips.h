#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace daytab {

struct CalendarState;
class PictureBox;

// The tooltips of the month view's cells, as DayDescription gives them: a
// listed holiday's date in the locale's long form and its name, "Friday, 25
// December 2026: Christmas Day", and a public holiday of the region, "Monday,
// 29 March 2027: Easter Monday (public holiday, DE-BY)", then on a line of
// its own the date's ISO week, "Week 13"; other dates say their week alone,
// and the column of week numbers its row's.  Blank cells have none.  The
// object is a child of the view.
class HolidayToolTips : public QObject {
    Q_OBJECT

public:
    HolidayToolTips(PictureBox& view, const CalendarState& state);

    // The tooltip of the cell at `pos` (in the view's pixels); empty for
    // none.
    QString textAt(QPoint pos) const;

    // What a subscribed calendar's day adds when the calendar's last refresh
    // failed: the problem of the calendar named `source`, empty for none.
    using SubscriptionProblems = std::function<QString(const std::string& source)>;
    void setSubscriptionProblems(SubscriptionProblems problems) { problems_ = std::move(problems); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBox& view_;
    const CalendarState& state_;
    SubscriptionProblems problems_;
};

} // namespace daytab
