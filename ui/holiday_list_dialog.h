#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace daytab {

class CalendarDate;
struct CalendarState;
class SettingsOwner;
class HolidayListModel;

// The dialog "Holidays": every holiday of the window's state in a table of
// its own model (Date, Weekday, Name), sortable by any column, with a count
// line above it ("23 of 100 holidays listed") and the buttons Remove (also
// the Delete key: the selected rows), Remove Before… (asks for a date,
// today by default, and says how many holidays it will remove before it
// does), Show (also Enter, and a double click on the date or the weekday:
// closes the dialog to show that holiday's month) and Close.  A name is
// edited in place with F2 or a double click on it.  Changes go straight into
// the state.
class HolidayListDialog : public QDialog {
    Q_OBJECT

public:
    HolidayListDialog(CalendarState& state, CalendarDate today, QWidget* parent = nullptr);
    ~HolidayListDialog() override;

    // The holiday that Show chose, once the dialog has closed; an invalid
    // date when it was closed otherwise.
    QDate dateToShow() const { return shown_; }

    // Opens the dialog over `window`, modal, on the settings that `settings`
    // owns: the list's changes are one change of the settings, told when the
    // dialog closes.  Returns the holiday that Show chose, whose month the
    // window then shows; an invalid date when the dialog was closed otherwise.
    // `subscriptionProblems`: what went wrong in the subscribed calendars'
    // last refreshes, shown above the list while their last good copies count.
    static QDate Open(SettingsOwner& settings, QWidget& window, CalendarDate today,
                      const QStringList& subscriptionProblems = {});

    // Shows `problems` (the subscribed calendars' failed refreshes) above the
    // list; none: nothing is shown.
    void showSubscriptionProblems(const QStringList& problems);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The selected holidays, in date order; the current one when none is
    // selected.
    QList<CalendarDate> selectedDates() const;
    void removeSelected();
    void removeBefore();
    void showCurrent();
    void showRow(int sourceRow);
    void updateButtons();

    HolidayListModel* model_;
    QSortFilterProxyModel* sorted_;
    QLabel* count_;
    QLabel* problems_;
    QTableView* table_;
    QPushButton* remove_;
    QPushButton* removeBefore_;
    QPushButton* show_;
    QPushButton* close_;
    QDate today_;
    QDate shown_;
};

} // namespace daytab
