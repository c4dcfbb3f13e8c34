#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace daytab {

class MonthView;
class SettingsOwner;

// The working days of the month view's range (Shift+click, Shift and the
// arrow keys), shown at once above the "Make" frame, right of the command
// buttons, where the window has no control, and told to a screen reader; the
// count follows every change of the settings (each redraws the view).  Without a range nothing shows.
class RangeCount : public QObject {
    Q_OBJECT

public:
    // The object is a child of `window`; `view` and `settings` must outlive it.
    RangeCount(QWidget& window, MonthView& view, const SettingsOwner& settings);

    // The label with the count, hidden while there is no range.
    QLabel& label() const { return *label_; }

private:
    // Shows the range's count, or hides it; tells a screen reader of a new
    // count when `announce` says so.
    void show(bool announce);

    QWidget& window_;
    MonthView& view_;
    const SettingsOwner& settings_;
    QLabel* label_;
};

} // namespace daytab
