#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace daytab {

class CalendarDate;
struct CalendarState;

// The holiday list dialog's page of the user's working dates: a count line
// ("2 of 100 working days listed"), a table of the dates in order (Date,
// Weekday, and what the day would be without the mark: a weekend day, or
// the public holiday's name) and Remove (also the Delete key), which takes
// the selected dates off the list, so that they are worked no more.
// Changes go straight into the state.
class WorkingDatesPane : public QWidget {
    Q_OBJECT

public:
    explicit WorkingDatesPane(CalendarState& state, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void removeSelected();
    void updateButtons();

    CalendarState& state_;
    QLabel* count_;
    QTableWidget* table_;
    QPushButton* remove_;
};

} // namespace daytab
