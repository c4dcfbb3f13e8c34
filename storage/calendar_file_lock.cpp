#include "calendar_file_lock.h"

#include "storage/storage_messages.h"
#include "text/message_text.h"

#include <QDir>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QThread>

#include <algorithm>

namespace daytab {

CalendarFileLock::CalendarFileLock(std::unique_ptr<QLockFile> lock) : lock_(std::move(lock)) {}
CalendarFileLock::CalendarFileLock(CalendarFileLock&&) noexcept = default;
CalendarFileLock& CalendarFileLock::operator=(CalendarFileLock&&) noexcept = default;
CalendarFileLock::~CalendarFileLock() = default;   // QLockFile unlocks as it goes

QString CalendarFileLock::LockFilePath(const QString& path)
{
    return path + QStringLiteral(".lock");
}

std::variant<CalendarFileLock, QString> CalendarFileLock::Take(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);   // a folder that cannot be made is reported by the write

    auto lock = std::make_unique<QLockFile>(LockFilePath(path));
    lock->setStaleLockTime(static_cast<int>(kCalendarFileStaleLock.count()));
    // QLockFile's own wait first sleeps for a tenth of a second; a save
    // takes a few milliseconds, so the wait here starts shorter.
    const QDeadlineTimer deadline(kCalendarFileLockWait);
    for (std::chrono::milliseconds pause{2};; pause = std::min(2 * pause, std::chrono::milliseconds{100})) {
        if (lock->tryLock(0))
            return CalendarFileLock(std::move(lock));
        if (lock->error() != QLockFile::LockFailedError || deadline.hasExpired())
            break;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(pause.count(), deadline.remainingTime())));
    }

    switch (lock->error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host, program;
        const QString name = Isolated(file.fileName());
        const QString busy = lock->getLockInfo(&pid, &host, &program)
                                 ? CalendarFile::tr("%1 is being saved by another program (PID %2).").arg(name).arg(pid)
                                 : CalendarFile::tr("%1 is being saved by another program.").arg(name);
        return JoinSentences(busy,
                             CalendarFile::tr("Nothing was written. Try again once the other program has finished."));
    }
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
    case QLockFile::NoError:
        break;
    }
    // No lock file can be made here, by any program: the write goes on
    // without one and reports its own problem, if any.
    return CalendarFileLock(nullptr);
}

} // namespace daytab
