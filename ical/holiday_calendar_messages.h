#pragma once

#include <QCoreApplication>

namespace daytab {

// The translation context of the messages about calendar files.
class HolidayCalendar {
    Q_DECLARE_TR_FUNCTIONS(daytab::HolidayCalendar)
};

} // namespace daytab
