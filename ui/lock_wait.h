#pragma once

#include "storage/settings_file_lock.h"

#include <QCoreApplication>
#include <QString>

#include <variant>

class QWidget;

namespace daytab {

// The window's Save waiting for the lock of the settings file.  When another
// program holds it, the lock is waited for on a thread of its own while the
// window goes on working; a box beside the window says for whom it waits
// ("daytab.dat is being saved by another program (PID n).") and has Cancel,
// which ends the wait.
class LockWait {
    Q_DECLARE_TR_FUNCTIONS(daytab::LockWait)

public:
    // A SettingsFileLockTaker for the window `parent`: the lock, the
    // message why none could be had, or an empty message once the user gave
    // up waiting.
    [[nodiscard]] static std::variant<SettingsFileLock, QString> Take(QWidget* parent, const QString& path);
};

} // namespace daytab
