#include "safe_file.h"

#include "storage/storage_messages.h"
#include "text/message_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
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
    return QLatin1Char('\n') + CalendarFile::tr("Details: %1").arg(reason);
}

QString SystemReason(int error)
{
    return Details(qt_error_string(error));
}

// --- One description for each kind of failure, for reading and writing ------

QString FolderInTheWay()
{
    return CalendarFile::tr("A folder stands where the file should be. Rename or remove that folder, then try "
                            "again.");
}

QString NotAnOrdinaryFile(mode_t mode)
{
    //: Goes into "This is not an ordinary file but %1."
    const QString what = S_ISFIFO(mode)                      ? CalendarFile::tr("a named pipe (FIFO)")
                         : S_ISCHR(mode) || S_ISBLK(mode)    ? CalendarFile::tr("a device")
                         : S_ISSOCK(mode)                    ? CalendarFile::tr("a socket")
                                                             : CalendarFile::tr("something other than a file");
    return CalendarFile::tr("This is not an ordinary file but %1. Only ordinary files are read or written; remove "
                            "it, then try again.")
        .arg(what);
}

QString OwnerName(uid_t uid)
{
    if (const passwd* user = getpwuid(uid))
        return QString::fromLocal8Bit(user->pw_name);
    //: Names a user who has no name on this system, by the user's number.
    return CalendarFile::tr("user number %1").arg(uid);
}

QString ForeignLink(uid_t owner)
{
    return CalendarFile::tr("This is a symbolic link that belongs to another user (%1). Links are followed only "
                            "when they are your own or the system's, so the file it leads to was neither read nor "
                            "changed. Remove the link if you did not make it, then try again.")
        .arg(Isolated(OwnerName(owner)));
}

QString DanglingLink(const QString& target)
{
    return CalendarFile::tr("This is a symbolic link to \"%1\", and there is no such file. A link is never "
                            "followed to create a file, so nothing was created. Create that file or remove the "
                            "link, then try again.")
        .arg(IsolatedPath(target));
}

QString LinkLoop()
{
    return CalendarFile::tr("This is a symbolic link that never reaches a file: its links lead round in a circle "
                            "or through too many others. Correct or remove the link, then try again.");
}

QString Unreachable(int error)
{
    return CalendarFile::tr("The file cannot be reached.") + SystemReason(error);
}

QString NotReadable()
{
    return CalendarFile::tr("You are not allowed to read this file. Give yourself read permission for it (or ask "
                            "whoever looks after this computer to), then try again.");
}

QString WriteProtected(int error)
{
    return CalendarFile::tr("The file is write-protected and was not changed. Remove the write protection, then "
                            "try again.") +
           SystemReason(error);
}

QString Missing()
{
    return CalendarFile::tr("There is no such file.");
}

QString CannotOpen(int error)
{
    return CalendarFile::tr("The file could not be opened.") + SystemReason(error);
}

QString ReadFailed(int error)
{
    return CalendarFile::tr("The file could not be read to its end.") + SystemReason(error);
}

QString Replaced()
{
    return CalendarFile::tr("The file was replaced by another one while it was being read or written, so it was "
                            "left alone. Try again.");
}

// A step of writing that failed, what became of the file, and why.
enum class Kept { OldContent, Nothing };

QString WriteFailure(const QString& step, Kept kept, const QString& reason)
{
    const QString outcome = kept == Kept::OldContent
                                ? CalendarFile::tr("Nothing was changed: the file still holds what it held before.")
                                : CalendarFile::tr("Putting the old content back failed as well, so the file may "
                                                   "now be incomplete; write it again once the problem is solved.");
    return JoinSentences(step, outcome) + Details(reason);
}

QString WriteStepFailed()
{
    return CalendarFile::tr("The new content could not be written.");
}

QString SyncStepFailed()
{
    return CalendarFile::tr("The disk did not confirm that the new content is stored.");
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
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Opens `path` with `flags` and O_NOFOLLOW, without waiting (O_NONBLOCK), and
// checks that it is still the ordinary file that `expected` describes.  A
// refused permission is described by `denied`.
std::variant<Descriptor, QString> OpenSameFile(const QString& path, int flags, const struct stat& expected,
                                               QString (*denied)(int error))
{
    Descriptor file(::open(Native(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? denied(errno) : CannotOpen(errno);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0)
        return CannotOpen(errno);
    if (!S_ISREG(st.st_mode) || !SameFile(st, expected))
        return Replaced();
    return file;
}

// Whether the effective user may write into `folder` (create and remove
// entries there).
bool FolderIsWritable(const QString& folder)
{
    return ::faccessat(AT_FDCWD, Native(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The folder that holds `path`.
QString FolderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// Removes what an interrupted replacement of `path` left behind: QSaveFile's
// temporary files, named like the file with a dot and six letters, that are
// ordinary files of the user's own.  Nothing else is touched.
void RemoveLeftoverTemporaryFiles(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z]{6}")));
    const QStringList candidates = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : candidates) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray leftover = Native(folder.filePath(name));
        struct stat st {};
        if (::lstat(leftover.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(leftover.constData());
    }
}

// Replaces the file at `path` (no link) by a new one: QSaveFile writes a
// temporary file beside it and renames it over the old one on commit.  The
// bytes go straight to the temporary file's handle, each write checked, and
// the handle is synced before the commit, so that nothing is renamed over
// the old file unless it is complete on the disk.
std::optional<QString> ReplaceFile(const QString& path, const QByteArray& bytes)
{
    RemoveLeftoverTemporaryFiles(path);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return WriteFailure(CalendarFile::tr("No new file could be made in its folder \"%1\".")
                                .arg(IsolatedPath(FolderOf(path))),
                            Kept::OldContent, file.errorString());
    }
    const int fd = file.handle();
    if (const int error = WriteAll(fd, bytes)) {
        file.cancelWriting();
        return WriteFailure(WriteStepFailed(), Kept::OldContent, qt_error_string(error));
    }
    if (const int error = Sync(fd)) {
        file.cancelWriting();
        return WriteFailure(SyncStepFailed(), Kept::OldContent, qt_error_string(error));
    }
    if (!file.commit()) {
        RemoveLeftoverTemporaryFiles(path);
        return WriteFailure(CalendarFile::tr("The new file could not take the place of the old one."),
                            Kept::OldContent, file.errorString());
    }
    // The new name is on the disk only once its folder is; a folder that
    // cannot be synced is no reason to call the save failed.
    const int folderFd = ::open(Native(FolderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

// Writes the file at `path` (no link, an ordinary file that `expected`
// describes) over in place.  The new bytes go over the old ones, which are
// kept in memory, then the file is cut to its new length and synced; when a
// step fails the old bytes are put back.
std::optional<QString> OverwriteFile(const QString& path, const QByteArray& bytes, const struct stat& expected)
{
    auto opened = OpenSameFile(path, O_RDWR, expected, WriteProtected);
    if (const auto* problem = std::get_if<QString>(&opened))
        return *problem;
    const int fd = std::get<Descriptor>(opened).get();

    // The old content, to put back should a step fail.
    if (expected.st_size > kMaxInPlaceSize)
        return CalendarFile::tr("The file is too large to be written over in place, so it was not changed.");
    QByteArray old(static_cast<qsizetype>(expected.st_size), Qt::Uninitialized);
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
    // Until the file is cut it holds the new content and then the rest of the
    // old one.
    if (old.size() > bytes.size() && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return restore(CalendarFile::tr("The file could not be cut to its new length."), errno);
    if (const int error = Sync(fd))
        return restore(SyncStepFailed(), error);
    return std::nullopt;
}

}  // namespace

std::variant<FileTarget, QString> FollowOwnLinks(const QString& path)
{
    QString current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(Native(current).constData(), &st) != 0) {
            if (errno != ENOENT)
                return Unreachable(errno);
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
    const auto followed = FollowOwnLinks(path);
    if (const auto* problem = std::get_if<QString>(&followed))
        return *problem;
    const QString target = std::get<FileTarget>(followed).path;
    const QByteArray native = Native(target);

    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (errno != ENOENT)
            return Unreachable(errno);
        return ReplaceFile(target, bytes);   // a new file
    }
    if (S_ISDIR(st.st_mode))
        return FolderInTheWay();
    if (!S_ISREG(st.st_mode))
        return NotAnOrdinaryFile(st.st_mode);
    // Replacing the file would go around its write protection.
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        return WriteProtected(errno);
    // Without the right to write its folder there is no room for a temporary
    // file beside it: it can only be written over in place.
    if (!FolderIsWritable(FolderOf(target)))
        return OverwriteFile(target, bytes, st);
    return ReplaceFile(target, bytes);
}

std::variant<QByteArray, QString> ReadFileSafely(const QString& path, qsizetype limit)
{
    const auto followed = FollowOwnLinks(path);
    if (const auto* problem = std::get_if<QString>(&followed))
        return *problem;
    const FileTarget& target = std::get<FileTarget>(followed);
    if (!target.exists)
        return Missing();
    const QByteArray native = Native(target.path);

    // The kind is checked before the file is opened: opening a device may do
    // something to it, and a named pipe would wait for a writer.
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return Unreachable(errno);
    if (S_ISDIR(st.st_mode))
        return FolderInTheWay();
    if (!S_ISREG(st.st_mode))
        return NotAnOrdinaryFile(st.st_mode);

    // Should a named pipe have taken the file's place meanwhile, the open
    // does not wait for it.
    auto opened = OpenSameFile(target.path, O_RDONLY, st, [](int) { return NotReadable(); });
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

} // namespace daytab
