#pragma once

#include <QCoreApplication>

namespace daytab {

// The translation context of every message of the storage layer.
class SettingsFile {
    Q_DECLARE_TR_FUNCTIONS(daytab::SettingsFile)
};

} // namespace daytab
