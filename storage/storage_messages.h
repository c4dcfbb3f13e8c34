#pragma once

#include <QCoreApplication>

namespace daytab {

// The translation context of every message of the storage layer.
class CalendarFile {
    Q_DECLARE_TR_FUNCTIONS(daytab::CalendarFile)
};

} // namespace daytab
