/*
 * Takes and releases the settings file's lock by calling TryLockFile in a loop with growing
 * pauses. Take, TakeWaiting and TakeShared go through Wait and differ in the kind of lock and in
 * the callback that says whether to go on. Wait gives back a lock, a problem text, or an empty
 * text when the callback gave up. A held lock is entered by device and inode in a list shared by
 * the whole process, and its destructor takes it out; TakeShared looks there to see whether this
 * program is the writer.
 */
#include "settings_file_lock.h"

#include "storage/storage_messages.h"
#include "text/message_text.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace daytab {

namespace {

// The files and folders this program holds locked, so that a reader's
// second look does not wait for the program's own write.
struct HeldLocks {
    std::mutex mutex;
    // Device and inode, the pair that FileLockBusy carries too, so the two can be compared.
    // Nothing stops a pair from standing here twice: two locks on one file make two entries.
    std::vector<std::pair<quint64, quint64>> held;
};

HeldLocks& Held()
{
    static HeldLocks locks;
    return locks;
}

bool HeldHere(quint64 device, quint64 inode)
{
    HeldLocks& locks = Held();
    const std::lock_guard guard(locks.mutex);
    return std::find(locks.held.begin(), locks.held.end(), std::pair{device, inode}) != locks.held.end();
}

void Forget(const FileLock& lock)
{
    if (!lock.held())
        return;
    HeldLocks& locks = Held();
    const std::lock_guard guard(locks.mutex);
    // One entry goes, not all equal ones, so another lock on the same file stays listed.
    const auto found = std::find(locks.held.begin(), locks.held.end(), std::pair{lock.device(), lock.inode()});
    if (found != locks.held.end())
        locks.held.erase(found);
}

// Tries until `goOn(holder)` says no, pausing between the tries: a save
// takes a few milliseconds, so the pauses start short.  For a writer the
// file's folder is made first when it is missing.
std::variant<FileLock, QString> Wait(const QString& path, FileLockKind kind,
                                     const std::function<bool(const FileLockBusy&)>& goOn)
{
    if (kind == FileLockKind::Exclusive && !PathIsTaken(path)) {
        // A folder that cannot be made is reported by the write.
        (void)CreateFolders(QFileInfo(path).absolutePath());
    }
    // The pauses run 2, 4, 8, 16, 32, 64 and then 100 ms for as long as goOn agrees; the loop has
    // no limit of its own.
    for (std::chrono::milliseconds pause{2};; pause = std::min(2 * pause, std::chrono::milliseconds{100})) {
        std::variant<FileLock, FileLockBusy, QString> attempt = TryLockFile(path, kind);
        if (auto* lock = std::get_if<FileLock>(&attempt))
            return std::move(*lock);
        if (auto* problem = std::get_if<QString>(&attempt))
            return std::move(*problem);
        // Asked only after a failed try, so a wait of 0 ms still gets one attempt. The empty text
        // means given up, not failed.
        if (!goOn(std::get<FileLockBusy>(attempt)))
            return QString();
        QThread::msleep(static_cast<unsigned long>(pause.count()));
    }
}

} // namespace

SettingsFileLock::SettingsFileLock(FileLock lock) : lock_(std::move(lock))
{
    if (!lock_.held())
        return;
    HeldLocks& locks = Held();
    const std::lock_guard guard(locks.mutex);
    locks.held.emplace_back(lock_.device(), lock_.inode());
}

// The list is left as it is: an entry is found by device and inode, not by object, so it now goes
// with the new owner.
SettingsFileLock::SettingsFileLock(SettingsFileLock&& other) noexcept : lock_(std::move(other.lock_)) {}

SettingsFileLock& SettingsFileLock::operator=(SettingsFileLock&& other) noexcept
{
    // After the swap the former lock belongs to `other` and stays listed until that object goes.
    std::swap(lock_, other.lock_);
    return *this;
}

SettingsFileLock::~SettingsFileLock()
{
    Forget(lock_);
}

QString SettingsFileLock::Busy(const QString& path, qint64 holder)
{
    const QString name = Isolated(QFileInfo(path).fileName());
    return holder > 0 ? SettingsFile::tr("%1 is being saved by another program (PID %2).").arg(name).arg(holder)
                      : SettingsFile::tr("%1 is being saved by another program.").arg(name);
}

std::variant<SettingsFileLock, QString> SettingsFileLock::Take(const QString& path, std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    qint64 holder = 0;
    std::variant<FileLock, QString> taken = Wait(path, FileLockKind::Exclusive, [&](const FileLockBusy& busy) {
        if (!deadline.hasExpired())
            return true;
        // Looked up once, when the wait is over, as only the message needs it.
        holder = FileLockHolder(busy);
        return false;
    });
    if (auto* problem = std::get_if<QString>(&taken)) {
        if (!problem->isEmpty())
            return std::move(*problem);
        return JoinSentences(Busy(path, holder),
                             SettingsFile::tr("Nothing was written. Try again once the other program has finished."));
    }
    return SettingsFileLock(std::move(std::get<FileLock>(taken)));
}

std::variant<SettingsFileLock, QString> SettingsFileLock::TakeWaiting(const QString& path,
                                                                      const std::function<bool(qint64 holder)>& goOn)
{
    std::variant<FileLock, QString> taken =
        Wait(path, FileLockKind::Exclusive, [&](const FileLockBusy& busy) { return goOn(FileLockHolder(busy)); });
    if (auto* problem = std::get_if<QString>(&taken))
        return std::move(*problem);
    return SettingsFileLock(std::move(std::get<FileLock>(taken)));
}

std::optional<SettingsFileLock> SettingsFileLock::TakeShared(const QString& path)
{
    const QDeadlineTimer deadline(kSettingsFileLockWait);
    std::variant<FileLock, QString> taken = Wait(path, FileLockKind::Shared, [&](const FileLockBusy& busy) {
        // A lock this program holds ends the wait at the first failed try; the deadline matters
        // only for other holders.
        return !HeldHere(busy.device, busy.inode) && !deadline.hasExpired();
    });
    if (auto* lock = std::get_if<FileLock>(&taken); lock != nullptr && lock->held())
        return SettingsFileLock(std::move(*lock));
    return std::nullopt;
}

} // namespace daytab
