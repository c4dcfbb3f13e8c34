#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <variant>

class QLockFile;

namespace daytab {

// One writer of a data file at a time.  Whoever reads the file in order to
// change it and write it back (the window's Save, the command line's
// --import) holds the lock from the read to the write.  The lock is a
// QLockFile beside the data file, "<name>.lock", which holds the holder's
// process number.  It is never needed to read the file.
//
// A lock whose holder is gone (killed, or crashed) is taken over at once
// when the holder ran on this machine as the same program, and otherwise
// once it is older than kCalendarFileStaleLock.

inline constexpr std::chrono::milliseconds kCalendarFileLockWait{5000};
inline constexpr std::chrono::milliseconds kCalendarFileStaleLock{30000};

// A lock that is held until the object goes.
class CalendarFileLock {
public:
    CalendarFileLock(CalendarFileLock&&) noexcept;
    CalendarFileLock& operator=(CalendarFileLock&&) noexcept;
    ~CalendarFileLock();

    // Takes the lock of the data file at `path`, waiting up to
    // kCalendarFileLockWait for another holder to finish; makes the file's
    // folder when it is missing.  A folder that the user may not write has
    // no room for a lock file, and no other program of the user's can put
    // one there either: the file is then written without one, and so it is
    // wherever no lock file can be made.  Returns the
    // held lock, or the message why none could be had: "<name> is being
    // saved by another program (PID n)." and that nothing was written.
    static std::variant<CalendarFileLock, QString> Take(const QString& path);

    // The lock file's name for the data file at `path`.
    static QString LockFilePath(const QString& path);

private:
    explicit CalendarFileLock(std::unique_ptr<QLockFile> lock);
    std::unique_ptr<QLockFile> lock_;   // null: written without a lock
};

} // namespace daytab
