#pragma once

#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#endif

#include <QCoreApplication>

class QWidget;

namespace daytab {

class SettingsOwner;

// "Count Working Days…": two dates typed as the calculator's start box reads
// them, and the working days between them counted as `daytab --count`
// counts them (WorkingDaysCountText), worked out as they are typed.  Enter
// (the Count button) marks a box that names no date, as the start box is
// marked, and tells a screen reader the count.
class CountWorkingDaysDialog {
    Q_DECLARE_TR_FUNCTIONS(CountWorkingDaysDialog)

public:
    // Opens the dialog over `window`, modal, with `from` and `to` in its
    // boxes, and returns once it is closed.
    static void Open(const SettingsOwner& settings, QWidget& window, CalendarDate from, CalendarDate to);
};

} // namespace daytab
