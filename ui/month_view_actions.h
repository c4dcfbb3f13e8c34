#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace daytab {

class MonthView;

// The month view's commands, each a QAction made once with its key, for the
// context menu and the window's keys alike: "Today" (Ctrl+T) shows today's
// month with today selected, "Week Numbers" shows or hides the ISO weeks'
// numbers beside the rows (kept for the user, UserPreferences), and "Count
// Working Days…" asks for two dates.
class MonthViewActions : public QObject {
    Q_OBJECT

public:
    // The object is a child of `window`; the menu that shows the actions
    // puts their keys into the window.
    MonthViewActions(QWidget& window, MonthView& view);

    QAction* today() const { return today_; }
    QAction* weekNumbers() const { return weekNumbers_; }
    QAction* countWorkingDays() const { return countWorkingDays_; }

signals:
    // "Today" was chosen.
    void todayChosen();
    // "Count Working Days…" was chosen.
    void countChosen();

private:
    QAction* today_;
    QAction* weekNumbers_;
    QAction* countWorkingDays_;
};

} // namespace daytab
