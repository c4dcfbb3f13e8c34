// Reading and writing files without following another user's links.
//
//   - one description for each kind of failure, for reading and writing
//   - system calls that are checked
//   - every step relative to the folder, opened once: the path's walk
//     (OpenFolder, FindPlace), the new file that replaces the old one
//     (ReplaceFile) and the write in place (OverwriteFile)
//   - the public calls: FollowOwnLinks, WriteFileSafely, ReadFileSafely
//   - the lock of the file itself: FileLock, TryLockFile, FileLockHolder;
//     CreateFolders
#include "safe_file.h"

#include "storage/storage_messages.h"
#include "text/message_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace daytab {

namespace {

// More links in a row than this are taken for a loop, as the system does.
constexpr int kMaxLinks = 40;

// The largest file written over in place: its old content is kept in memory
// until the new one is on the disk.
constexpr off_t kMaxInPlaceSize = 64 * 1024 * 1024;

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

QString Details(const QString& reason)
{
    //: The system's own words for the cause of a failure, on a line of their own.
    return QLatin1Char('\n') + SettingsFile::tr("Details: %1").arg(reason);
}

QString SystemReason(int error)
{
    return Details(qt_error_string(error));
}

// --- One description for each kind of failure, for reading and writing ------

QString FolderInTheWay()
{
    return SettingsFile::tr("A folder stands where the file should be. Rename or remove that folder, then try "
                            "again.");
}

QString NotAnOrdinaryFile(mode_t mode)
{
    //: Goes into "This is not an ordinary file but %1."
    const QString what = S_ISFIFO(mode)                      ? SettingsFile::tr("a named pipe (FIFO)")
                         : S_ISCHR(mode) || S_ISBLK(mode)    ? SettingsFile::tr("a device")
                         : S_ISSOCK(mode)                    ? SettingsFile::tr("a socket")
                                                             : SettingsFile::tr("something other than a file");
    return SettingsFile::tr("This is not an ordinary file but %1. Only ordinary files are read or written; remove "
                            "it, then try again.")
        .arg(what);
}

QString OwnerName(uid_t uid)
{
    if (const passwd* user = getpwuid(uid))
        return QString::fromLocal8Bit(user->pw_name);
    //: Names a user who has no name on this system, by the user's number.
    return SettingsFile::tr("user number %1").arg(uid);
}

QString ForeignLink(uid_t owner)
{
    return SettingsFile::tr("This is a symbolic link that belongs to another user (%1). Links are followed only "
                            "when they are your own or the system's, so the file it leads to was neither read nor "
                            "changed. Remove the link if you did not make it, then try again.")
        .arg(Isolated(OwnerName(owner)));
}

QString DanglingLink(const QString& target)
{
    return SettingsFile::tr("This is a symbolic link to \"%1\", and there is no such file. A link is never "
                            "followed to create a file, so nothing was created. Create that file or remove the "
                            "link, then try again.")
        .arg(IsolatedPath(target));
}

QString LinkLoop()
{
    return SettingsFile::tr("This is a symbolic link that never reaches a file: its links lead round in a circle "
                            "or through too many others. Correct or remove the link, then try again.");
}

QString Unreachable(int error)
{
    return SettingsFile::tr("The file cannot be reached.") + SystemReason(error);
}

QString NotReadable()
{
    return SettingsFile::tr("You are not allowed to read this file. Give yourself read permission for it (or ask "
                            "whoever looks after this computer to), then try again.");
}

QString WriteProtected(int error)
{
    return SettingsFile::tr("The file is write-protected and was not changed. Remove the write protection, then "
                            "try again.") +
           SystemReason(error);
}

QString Missing()
{
    return SettingsFile::tr("There is no such file.");
}

QString CannotOpen(int error)
{
    return SettingsFile::tr("The file could not be opened.") + SystemReason(error);
}

QString ReadFailed(int error)
{
    return SettingsFile::tr("The file could not be read to its end.") + SystemReason(error);
}

QString Replaced()
{
    return SettingsFile::tr("The file was replaced by another one while it was being read or written, so it was "
                            "left alone. Try again.");
}

// A step of writing that failed, what became of the file, and why.
enum class Kept { OldContent, Nothing };

QString WriteFailure(const QString& step, Kept kept, const QString& reason)
{
    const QString outcome = kept == Kept::OldContent
                                ? SettingsFile::tr("Nothing was changed: the file still holds what it held before.")
                                : SettingsFile::tr("Putting the old content back failed as well, so the file may "
                                                   "now be incomplete; write it again once the problem is solved.");
    return JoinSentences(step, outcome) + Details(reason);
}

QString WriteStepFailed()
{
    return SettingsFile::tr("The new content could not be written.");
}

QString SyncStepFailed()
{
    return SettingsFile::tr("The disk did not confirm that the new content is stored.");
}

// --- System calls that are checked ------------------------------------------

// Writes all of `bytes` at the file's current position (or at `offset` when
// it is not negative).  Returns 0, or the error.
int WriteAll(int fd, const QByteArray& bytes, off_t offset = -1)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const auto rest = static_cast<size_t>(bytes.size() - done);
        const ssize_t n = offset < 0 ? ::write(fd, bytes.constData() + done, rest)
                                     : ::pwrite(fd, bytes.constData() + done, rest, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;   // the system took nothing and said nothing
        done += n;
    }
    return 0;
}

int Sync(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A file descriptor, closed with the object.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// --- Every step relative to the folder, opened once ------------------------
//
// The path is walked one name at a time from the root (or the working
// folder), each folder opened with O_PATH relative to the one before and
// checked there; the file itself is then opened, created, renamed and synced
// relative to its folder's descriptor.  No name is ever looked up twice, so
// a link that someone puts in place between a check and a use is never
// followed.

QString ForeignFolderLink(const QString& link, uid_t owner)
{
    return SettingsFile::tr("\"%1\" on the way to the file is a symbolic link that belongs to another user (%2). "
                            "Links are followed only when they are your own or the system's, so it was not "
                            "followed and nothing was read or changed. Remove the link if you did not make it, "
                            "then try again.")
        .arg(IsolatedPath(link), Isolated(OwnerName(owner)));
}

QString FolderMissing(const QString& folder)
{
    return SettingsFile::tr("Its folder \"%1\" does not exist.").arg(IsolatedPath(folder));
}

QByteArray ReadLinkAt(int folder, const QByteArray& name)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlinkat(folder, name.constData(), target.data(), static_cast<size_t>(target.size()));
    if (n <= 0 || n >= target.size())
        return {};
    target.truncate(n);
    return target;
}

// The names of a path, in order; empty ones and "." left out.
QList<QByteArray> Names(const QByteArray& path)
{
    QList<QByteArray> names;
    for (const QByteArray& name : path.split('/'))
        if (!name.isEmpty() && name != ".")
            names.append(name);
    return names;
}

QString FolderNotCreated(const QString& folder, int error)
{
    return SettingsFile::tr("Its folder \"%1\" could not be created, so nothing was saved. Check that you may "
                            "create it and that no file stands in its place, then try again.")
               .arg(IsolatedPath(folder)) +
           SystemReason(error);
}

// Opens the folder `folder`, relative to `start` unless it begins with "/",
// following links on the way: only those of the user's own and root's, as
// the system's rule for links in shared folders has it (protected_symlinks)
// and nothing wider: the owner of the folder that holds a link does not
// count, since in a folder that a group may write to that may be whoever
// planted it.  With `create`, missing folders are made on the way, each
// relative to the one before.  `shown` is the start's path, for messages.
// `links` counts the links followed so far.
std::variant<Descriptor, QString> OpenFolder(Descriptor start, QString shown, const QByteArray& folder, int& links,
                                             bool create = false)
{
    const QString whole = QFile::decodeName(folder);
    int made = 0;
    Descriptor current = std::move(start);
    if (folder.startsWith('/')) {
        current = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        shown = QStringLiteral("/");
    }
    if (current.get() < 0)
        return Unreachable(errno);
    QList<QByteArray> todo = Names(folder);
    while (!todo.isEmpty()) {
        const QByteArray name = todo.takeFirst();
        const QString here = QDir(shown).filePath(QFile::decodeName(name));
        struct stat st {};
        if (::fstatat(current.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return Unreachable(errno);
            if (!create)
                return FolderMissing(here);
            // Made where the walk stands, never through a link; one that
            // someone else made meanwhile is looked at as any other.
            if (++made > kMaxLinks)
                return FolderNotCreated(whole, EEXIST);
            if (::mkdirat(current.get(), name.constData(), 0777) != 0 && errno != EEXIST)
                return FolderNotCreated(whole, errno);
            todo.prepend(name);
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks)
                return LinkLoop();
            if (st.st_uid != ::geteuid() && st.st_uid != 0)
                return ForeignFolderLink(here, st.st_uid);
            const QByteArray target = ReadLinkAt(current.get(), name);
            if (target.isEmpty())
                return Unreachable(errno ? errno : EINVAL);
            if (target.startsWith('/')) {
                current = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                shown = QStringLiteral("/");
            }
            todo = Names(target) + todo;
            continue;
        }
        if (!S_ISDIR(st.st_mode))
            return create ? FolderNotCreated(whole, ENOTDIR) : Unreachable(ENOTDIR);
        Descriptor next(::openat(current.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat opened {};
        if (next.get() < 0 || ::fstat(next.get(), &opened) != 0 || !SameFile(opened, st))
            return Replaced();
        current = std::move(next);
        shown = here;
    }
    return current;
}

// Where a file is: its folder, opened, and its name in it.
struct Place {
    Descriptor folder;   // O_PATH
    QByteArray name;
    QString path;        // the file's path as reached, for messages
    bool exists = false;
    struct stat st {};   // when it exists
};

// Finds the file at `path`.  A link in the last place is followed when it is
// the user's own or root's, by reading it once and going on from its
// target's folder in the same way; a link that leads nowhere is refused.
std::variant<Place, QString> FindPlace(const QString& path)
{
    int links = 0;
    Descriptor folder(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    QString shown = QDir::currentPath();
    QByteArray rest = Native(path);
    for (;;) {
        const qsizetype slash = rest.lastIndexOf('/');
        const QByteArray name = rest.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..")
            return FolderInTheWay();
        const QByteArray folderPart = slash < 0 ? QByteArray() : slash == 0 ? QByteArray("/") : rest.left(slash);
        auto opened = OpenFolder(std::move(folder), shown, folderPart, links);
        if (auto* problem = std::get_if<QString>(&opened))
            return std::move(*problem);
        Place place;
        place.folder = std::move(std::get<Descriptor>(opened));
        place.name = name;
        if (folderPart.startsWith('/'))
            shown = QFile::decodeName(folderPart);
        else if (!folderPart.isEmpty())
            shown = QDir(shown).filePath(QFile::decodeName(folderPart));
        place.path = QDir(shown).filePath(QFile::decodeName(name));
        if (::fstatat(place.folder.get(), name.constData(), &place.st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return Unreachable(errno);
            if (links > 0)
                return DanglingLink(place.path);
            return place;
        }
        if (!S_ISLNK(place.st.st_mode)) {
            place.exists = true;
            return place;
        }
        if (place.st.st_uid != ::geteuid() && place.st.st_uid != 0)
            return ForeignLink(place.st.st_uid);
        if (++links > kMaxLinks)
            return LinkLoop();
        rest = ReadLinkAt(place.folder.get(), name);
        if (rest.isEmpty())
            return Unreachable(errno ? errno : EINVAL);
        folder = std::move(place.folder);
    }
}

// Opens the file of `place` with `flags` and O_NOFOLLOW, without waiting
// (O_NONBLOCK), and checks that it is still the ordinary file found there.
// A refused permission is described by `denied`.
std::variant<Descriptor, QString> OpenSameFile(const Place& place, int flags, QString (*denied)(int error))
{
    Descriptor file(::openat(place.folder.get(), place.name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? denied(errno)
               : errno == ELOOP                                   ? Replaced()
                                                                  : CannotOpen(errno);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0)
        return CannotOpen(errno);
    if (!S_ISREG(st.st_mode) || !SameFile(st, place.st))
        return Replaced();
    return file;
}

// Our temporary files: hidden, with the program's name and a fixed marker,
// ".daytab.dat.daytab-tmp-" and six letters or digits; a name no user
// would choose.
QByteArray TemporaryPrefix(const QByteArray& name)
{
    return '.' + name + ".daytab-tmp-";
}

constexpr qsizetype kTemporarySuffixLength = 6;

// A temporary file as old as this is no other save's that is still going on.
constexpr std::chrono::seconds kStaleTemporaryAge{60};

bool IsTemporaryName(const QByteArray& candidate, const QByteArray& prefix)
{
    if (candidate.size() != prefix.size() + kTemporarySuffixLength || !candidate.startsWith(prefix))
        return false;
    const QByteArray suffix = candidate.mid(prefix.size());
    return std::all_of(suffix.begin(), suffix.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Removes what an interrupted replacement of the file left behind: our own
// temporary files beside it, ordinary files of the user's that are older
// than a minute.  Nothing else is touched.
void RemoveLeftoverTemporaryFiles(const Place& place)
{
    const int listing = ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* folder = ::fdopendir(listing);
    if (folder == nullptr) {
        ::close(listing);
        return;
    }
    const QByteArray prefix = TemporaryPrefix(place.name);
    const auto now = std::chrono::system_clock::now();
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray candidate(entry->d_name);
        if (!IsTemporaryName(candidate, prefix))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(folder), candidate.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const auto modified = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
        if (now - modified > kStaleTemporaryAge)
            ::unlinkat(::dirfd(folder), candidate.constData(), 0);
    }
    ::closedir(folder);
}

// What took the name of the file of `place` after `file` was renamed to it,
// if anything did: a temporary file can be swapped for something else by
// whoever may write the folder, and the rename then puts that in the file's
// place.
std::optional<QString> CheckedInPlace(const Place& place, int file)
{
    struct stat made {}, there {};
    if (::fstat(file, &made) != 0)
        return std::nullopt;   // nothing to compare with
    if (::fstatat(place.folder.get(), place.name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(there, made))
        return std::nullopt;
    return SettingsFile::tr("The file was replaced by something else during the Save: what now stands in its "
                            "place is not the file that was written, so the new settings may not be in it. Look "
                            "at what is there, remove it if you did not put it there, then save again.");
}

// The lock file beside the settings file that earlier versions of the program
// made, "<name>.lock": an ordinary file holding a process number, or empty
// when its writer was stopped while making it.  It is no longer looked at;
// one of the user's own is removed, anyone else's left alone.
void RemoveLeftoverLockFile(const Place& place)
{
    const QByteArray name = place.name + ".lock";
    struct stat st {};
    if (::fstatat(place.folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || st.st_size > 1024)
        return;
    const Descriptor file(::openat(place.folder.get(), name.constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !SameFile(opened, st))
        return;
    char bytes[1025];
    const ssize_t n = ::read(file.get(), bytes, sizeof bytes);
    if (n < 0)
        return;
    const QByteArray content(bytes, n);
    const QByteArray firstLine = content.left(content.indexOf('\n'));
    const bool processNumber = !firstLine.isEmpty() && std::all_of(firstLine.begin(), firstLine.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (content.isEmpty() || processNumber)
        ::unlinkat(place.folder.get(), name.constData(), 0);
}

// A new temporary file beside the file of `place`, created (never through a
// link) with `mode`.  Its name goes to `name`.
Descriptor CreateTemporaryFile(const Place& place, mode_t mode, QByteArray& name)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryPrefix(place.name);
        for (qsizetype i = 0; i < kTemporarySuffixLength; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
        Descriptor file(::openat(place.folder.get(), name.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file.get() >= 0 || errno != EEXIST)
            return file;
    }
    errno = EEXIST;
    return Descriptor();
}

// Replaces the file of `place` (none yet when `old` is null) by a new one: a
// temporary file beside it takes the bytes, each write checked, is synced,
// and only then renamed over the old one; its folder is synced last.  The
// rename replaces whatever stands at the name, a link too, and never writes
// through one.
std::optional<QString> ReplaceFile(const Place& place, const QByteArray& bytes, const struct stat* old)
{
    RemoveLeftoverTemporaryFiles(place);
    QByteArray temporary;
    const Descriptor file = CreateTemporaryFile(place, 0666, temporary);
    if (file.get() < 0) {
        return WriteFailure(SettingsFile::tr("No new file could be made in its folder \"%1\".")
                                .arg(IsolatedPath(QFileInfo(place.path).absolutePath())),
                            Kept::OldContent, qt_error_string(errno));
    }
    if (old != nullptr)
        ::fchmod(file.get(), old->st_mode & 07777);   // the old file's permissions, as far as they can be had
    // Locked before it takes the file's place, so that a writer that finds
    // it there waits until this one has checked it (see CheckedInPlace).
    ::flock(file.get(), LOCK_EX | LOCK_NB);
    const auto failed = [&](const QString& step, int error) {
        ::unlinkat(place.folder.get(), temporary.constData(), 0);
        return WriteFailure(step, Kept::OldContent, qt_error_string(error));
    };
    if (const int error = WriteAll(file.get(), bytes))
        return failed(WriteStepFailed(), error);
    if (const int error = Sync(file.get()))
        return failed(SyncStepFailed(), error);
    // Another user's entry that a sticky folder keeps from being replaced
    // may come and go: a link is reported for what it is, and when the
    // name is free again the rename is tried once more.
    for (int attempt = 0;; ++attempt) {
        if (::renameat(place.folder.get(), temporary.constData(), place.folder.get(), place.name.constData()) == 0)
            break;
        const int error = errno;
        struct stat now {};
        const bool free = ::fstatat(place.folder.get(), place.name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 &&
                          errno == ENOENT;
        if (!free && S_ISLNK(now.st_mode) && now.st_uid != ::geteuid() && now.st_uid != 0) {
            ::unlinkat(place.folder.get(), temporary.constData(), 0);
            return ForeignLink(now.st_uid);
        }
        if (!free || (error != EPERM && error != EACCES) || attempt == 100)
            return failed(SettingsFile::tr("The new file could not take the place of the old one."), error);
    }
    if (std::optional<QString> problem = CheckedInPlace(place, file.get()))
        return problem;
    RemoveLeftoverLockFile(place);
    // The new name is on the disk only once its folder is; a folder that
    // cannot be synced is no reason to call the save failed.
    const Descriptor folder(::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return std::nullopt;
}

// Writes the file of `place` (an ordinary file) over in place.  The new
// bytes go over the old ones, which are kept in memory, and are synced; then
// the file is cut to its new length and synced again; when a step fails the
// old bytes are put back.  The caller holds the file's lock throughout, so
// no other writer comes between the steps, and a reader that meets the file
// half written reads it again once it has the lock itself.
std::optional<QString> OverwriteFile(const Place& place, const QByteArray& bytes)
{
    auto opened = OpenSameFile(place, O_RDWR, WriteProtected);
    if (const auto* problem = std::get_if<QString>(&opened))
        return *problem;
    const int fd = std::get<Descriptor>(opened).get();

    // The old content, to put back should a step fail.
    if (place.st.st_size > kMaxInPlaceSize)
        return SettingsFile::tr("The file is too large to be written over in place, so it was not changed.");
    QByteArray old(static_cast<qsizetype>(place.st.st_size), Qt::Uninitialized);
    for (qsizetype done = 0; done < old.size();) {
        const ssize_t n = ::pread(fd, old.data() + done, static_cast<size_t>(old.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return ReadFailed(n < 0 ? errno : EIO);
        done += n;
    }

    const auto restore = [&](const QString& step, int error) {
        const bool restored = WriteAll(fd, old, 0) == 0 &&
                              ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 && Sync(fd) == 0;
        return WriteFailure(step, restored ? Kept::OldContent : Kept::Nothing, qt_error_string(error));
    };
    if (const int error = WriteAll(fd, bytes, 0))
        return restore(WriteStepFailed(), error);
    if (const int error = Sync(fd))
        return restore(SyncStepFailed(), error);
    // Until the file is cut it holds the new content and then the rest of the
    // old one.
    if (old.size() > bytes.size()) {
        if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
            return restore(SettingsFile::tr("The file could not be cut to its new length."), errno);
        if (const int error = Sync(fd))
            return restore(SyncStepFailed(), error);
    }
    return std::nullopt;
}

// FollowOwnLinks; a link that leads nowhere also leaves the path it leads to
// in `danglingEnd`, when given.
std::variant<FileTarget, QString> FollowLinks(const QString& path, QString* danglingEnd)
{
    QString current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(Native(current).constData(), &st) != 0) {
            if (errno != ENOENT)
                return Unreachable(errno);
            if (links > 0 && danglingEnd != nullptr)
                *danglingEnd = current;
            if (links > 0)
                return DanglingLink(current);
            return FileTarget{current, false};
        }
        if (!S_ISLNK(st.st_mode))
            return FileTarget{current, true};
        if (st.st_uid != ::geteuid() && st.st_uid != 0)
            return ForeignLink(st.st_uid);
        const QString target = QFile::symLinkTarget(current);
        if (target.isEmpty())
            return Unreachable(errno);
        current = target;
    }
    return LinkLoop();
}

} // namespace

std::variant<FileTarget, QString> FollowOwnLinks(const QString& path)
{
    return FollowLinks(path, nullptr);
}

std::optional<QString> DanglingLinkTarget(const QString& path)
{
    QString end;
    FollowLinks(path, &end);
    if (end.isEmpty())
        return std::nullopt;
    return end;
}

bool IsWritableOwnFile(const QString& path)
{
    const auto followed = FollowOwnLinks(path);
    const auto* target = std::get_if<FileTarget>(&followed);
    if (target == nullptr || !target->exists)
        return false;
    struct stat st {};
    return ::stat(Native(target->path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::faccessat(AT_FDCWD, Native(target->path).constData(), W_OK, AT_EACCESS) == 0;
}

bool PathIsTaken(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::lstat(Native(path).constData(), &st) == 0;
}

std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes)
{
    std::variant<Place, QString> found = FindPlace(path);
    if (auto* problem = std::get_if<QString>(&found))
        return std::move(*problem);
    const Place& place = std::get<Place>(found);
    if (!place.exists)
        return ReplaceFile(place, bytes, nullptr);   // a new file
    if (S_ISDIR(place.st.st_mode))
        return FolderInTheWay();
    if (!S_ISREG(place.st.st_mode))
        return NotAnOrdinaryFile(place.st.st_mode);
    // Replacing the file would go around its write protection.
    if (::faccessat(place.folder.get(), place.name.constData(), W_OK, AT_EACCESS) != 0)
        return WriteProtected(errno);
    // Without the right to write its folder there is no room for a temporary
    // file beside it: it can only be written over in place.
    if (::faccessat(place.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return OverwriteFile(place, bytes);
    return ReplaceFile(place, bytes, &place.st);
}

std::variant<QByteArray, QString> ReadFileSafely(const QString& path, qsizetype limit, bool* missing)
{
    std::variant<Place, QString> found = FindPlace(path);
    if (auto* problem = std::get_if<QString>(&found))
        return std::move(*problem);
    const Place& place = std::get<Place>(found);
    if (!place.exists) {
        if (missing != nullptr)
            *missing = true;
        return Missing();
    }
    // The kind is checked before the file is opened: opening a device may do
    // something to it, and a named pipe would wait for a writer.
    if (S_ISDIR(place.st.st_mode))
        return FolderInTheWay();
    if (!S_ISREG(place.st.st_mode))
        return NotAnOrdinaryFile(place.st.st_mode);

    // Should a named pipe have taken the file's place meanwhile, the open
    // does not wait for it.
    auto opened = OpenSameFile(place, O_RDONLY, [](int) { return NotReadable(); });
    if (const auto* problem = std::get_if<QString>(&opened))
        return *problem;
    const int fd = std::get<Descriptor>(opened).get();

    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadFailed(errno);
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

// --- The lock of the file itself ---------------------------------------------

FileLock::FileLock(int fd, const struct stat& st) : fd_(fd), device_(st.st_dev), inode_(st.st_ino) {}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), device_(other.device_), inode_(other.inode_)
{
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    std::swap(fd_, other.fd_);
    std::swap(device_, other.device_);
    std::swap(inode_, other.inode_);
    return *this;
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_);   // the kernel drops the lock with the last descriptor of its open file
}

namespace {

// How often the file may turn out to have been replaced while its lock was
// waited for before the lock is given up: each time another writer put a
// new file in its place, which takes a save's time.
constexpr int kMaxLockRounds = 1000;

// Opens what is to be locked at `place`: the file itself, read-only, or when
// it may not be read, write-only (a lock does not care); while there is no
// file, its folder.  -1 when neither can be opened.
int OpenToLock(const Place& place)
{
    if (!place.exists)
        return ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const int mode : {O_RDONLY, O_WRONLY}) {
        const int fd = ::openat(place.folder.get(), place.name.constData(), mode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || (errno != EACCES && errno != EPERM))
            return fd;
    }
    return -1;
}

// Whether what `fd` locks is still what stands at `place`: the file at its
// name, or, for the folder, still no file at the name.
bool StillInPlace(const Place& place, const struct stat& locked)
{
    struct stat now {};
    const bool there = ::fstatat(place.folder.get(), place.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    return place.exists ? there && SameFile(now, locked) : !there && errno == ENOENT;
}

}  // namespace

std::variant<FileLock, FileLockBusy, QString> TryLockFile(const QString& path, FileLockKind kind)
{
    const int operation = (kind == FileLockKind::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    for (int round = 0; round < kMaxLockRounds; ++round) {
        std::variant<Place, QString> found = FindPlace(path);
        const Place* place = std::get_if<Place>(&found);
        // A path that the write refuses needs no lock: the write says why.
        if (place == nullptr || (place->exists && !S_ISREG(place->st.st_mode)))
            return FileLock();
        Descriptor fd(OpenToLock(*place));
        struct stat locked {};
        if (fd.get() < 0 || ::fstat(fd.get(), &locked) != 0)
            return FileLock();   // nothing that could be written: the write says why
        if (place->exists && !SameFile(locked, place->st))
            continue;   // replaced as it was opened
        int status = ::flock(fd.get(), operation);
        if (status != 0 && errno == EBADF && place->exists) {
            // NFS carries the lock as one on the file's bytes, which wants a
            // descriptor that may write.
            Descriptor writable(::openat(place->folder.get(), place->name.constData(),
                                         O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat again {};
            if (writable.get() >= 0 && ::fstat(writable.get(), &again) == 0 && SameFile(again, locked)) {
                fd = std::move(writable);
                status = ::flock(fd.get(), operation);
            }
        }
        if (status != 0) {
            if (errno == EWOULDBLOCK)
                return FileLockBusy{static_cast<quint64>(locked.st_dev), static_cast<quint64>(locked.st_ino)};
            if (errno == EINTR)
                continue;
            // A file system without locks (ENOLCK, EOPNOTSUPP): written as
            // it would be without the lock.
            return FileLock();
        }
        // Whoever held the lock before may have put a new file in the
        // place of the one locked: then that one is locked instead.
        if (!StillInPlace(*place, locked))
            continue;
        return FileLock(fd.release(), locked);
    }
    return Replaced();
}

qint64 FileLockHolder(const FileLockBusy& busy)
{
    // Lines like "3: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF"; those of
    // waiters have "->" after the number.
    std::ifstream locks("/proc/locks");
    std::string line;
    qint64 onInodeAlone = 0;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, type, advisory, access, where;
        qint64 pid = 0;
        if (!(fields >> number >> type) || type == "->" || type != "FLOCK" || !(fields >> advisory >> access >> pid >> where))
            continue;
        unsigned deviceMajor = 0, deviceMinor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &deviceMajor, &deviceMinor, &inode) != 3 ||
            inode != busy.inode || pid <= 0)
            continue;
        const auto device = static_cast<dev_t>(busy.device);
        if (deviceMajor == major(device) && deviceMinor == minor(device))
            return pid;
        if (onInodeAlone == 0)
            onInodeAlone = pid;   // a file system that numbers its devices otherwise
    }
    return onInodeAlone;
}

std::optional<QString> CreateFolders(const QString& folder)
{
    int links = 0;
    auto opened = OpenFolder(Descriptor(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)), QDir::currentPath(),
                             Native(folder), links, true);
    if (auto* problem = std::get_if<QString>(&opened))
        return std::move(*problem);
    return std::nullopt;
}

} // namespace daytab
