#pragma once

#include "storage/safe_file.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

namespace daytab {

// One writer of a settings file at a time.  Whoever reads the file in order to
// change it and write it back (the window's Save, the command line's
// --import, --set-region, --remove-before and every other command that
// changes the settings) holds the lock from the read to the write.  The
// lock is the kernel's (FileLock): on the settings file itself, whatever path or
// link names it, or on its folder while the file does not exist yet.  No
// lock file is made, so the lock works in a folder the user may not write,
// no one else's file can block it, and the kernel drops it when its holder
// ends, killed or not.  Readers never wait for it.
//
// Save writes a new file and renames it over the old one, so the lock of
// the old file does not keep out a writer that finds the new one.  Hence a
// writer that gets the lock checks that the locked file is still the one at
// the name, and when it is not (another writer put a new one there
// meanwhile) locks that one instead; and a new file is locked before it is
// renamed into place.  So no writer ever writes from what it read before
// another writer's change.

inline constexpr std::chrono::milliseconds kSettingsFileLockWait{5000};

// A lock that is held until the object goes.
class SettingsFileLock {
public:
    SettingsFileLock(SettingsFileLock&&) noexcept;
    SettingsFileLock& operator=(SettingsFileLock&&) noexcept;
    ~SettingsFileLock();

    // Takes the lock of the settings file at `path`, waiting up to `wait` for
    // another holder to finish; makes the file's folder when it is missing.
    // Returns the held lock, or the message why none could be had: "<name>
    // is being saved by another program (PID n)." and that nothing was
    // written.
    [[nodiscard]] static std::variant<SettingsFileLock, QString> Take(const QString& path,
                                                        std::chrono::milliseconds wait = kSettingsFileLockWait);

    // Takes the lock for as long as `goOn` agrees: it is called with the
    // holder's process number (0 when not known) each time the lock is found
    // held, and from the thread that waits.  When it says no, the message
    // is empty.
    [[nodiscard]] static std::variant<SettingsFileLock, QString> TakeWaiting(const QString& path,
                                                               const std::function<bool(qint64 holder)>& goOn);

    // A shared lock of the file at `path`, for a reader that met the file
    // half written: waits up to kSettingsFileLockWait for the writer.  None
    // when this program is the writer, or the writer did not finish.
    [[nodiscard]] static std::optional<SettingsFileLock> TakeShared(const QString& path);

    // "<name> is being saved by another program (PID n)." for the file at
    // `path` and its holder (0 when not known).
    static QString Busy(const QString& path, qint64 holder);

private:
    explicit SettingsFileLock(FileLock lock);
    FileLock lock_;
};

// How Save takes the lock: SettingsFileLock::Take, unless the window waits
// in its own way.  An empty message: the user gave up waiting.
using SettingsFileLockTaker = std::function<std::variant<SettingsFileLock, QString>(const QString& path)>;

} // namespace daytab
