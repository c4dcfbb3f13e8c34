#pragma once

#include <QByteArray>
#include <QString>

#include <QtGlobal>

#include <optional>
#include <variant>

#include <sys/stat.h>

namespace daytab {

// Files are read and written only when they are ordinary files.  A symbolic
// link is followed only when it belongs to the user or to root; anyone else's
// link (for example one planted in a folder that others may write) is
// refused, and so is a link to a file that is not there: no file is ever
// created through a link.

// Where `path` leads: `path` itself when it is no symbolic link, else the end
// of its chain of links.  `exists` tells whether anything stands there.
struct FileTarget {
    QString path;
    bool exists = false;
};

// Follows the links of `path` by the rule above.  Returns the target, or why
// it is refused in plain words (a dangling link, a loop of links, another
// user's link), without the file's name.
[[nodiscard]] std::variant<FileTarget, QString> FollowOwnLinks(const QString& path);

// When `path` is a link (or a chain of links) by the rule above that leads
// to nothing: the path it leads to, where nothing stands.  Nothing for any
// other path.
std::optional<QString> DanglingLinkTarget(const QString& path);

// Whether `path` leads by the rule above to an ordinary file that the user may
// write.
bool IsWritableOwnFile(const QString& path);

// Whether anything at all stands at `path`: a file, a folder or a link, also
// one that leads nowhere.
bool PathIsTaken(const QString& path);

// Writes `bytes` as the whole content of the file at `path`, so that the
// file afterwards holds either its old bytes or the new ones.  Returns
// nothing once the new bytes are on the disk, else the problem in plain words
// with the system's reason on a line of its own (the file's name is left to
// the caller, which puts its own first line above it).
//
// The new bytes normally go to a temporary file beside the old one, which
// replaces it once every write and the sync to the disk have succeeded; a
// temporary file of this kind that an interrupted earlier write left behind
// is removed first.  A write-protected file is never replaced.  A writable
// file in a folder that the user may not write is written over in place: the
// new bytes over the old ones, then the file is cut to its new length, then
// synced; should any step fail, the old bytes are written back.  A kill
// between the write and the cut leaves the new bytes followed by the rest of
// the old ones, so a reader must ignore what follows its content.
[[nodiscard]] std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes);

// Reads the file at `path`: at most limit + 1 bytes, so that the caller can
// tell a file longer than `limit` from one that ends within it.  Never waits:
// a named pipe or a device is refused before it is read.  Returns the bytes,
// or the problem in plain words with the system's reason on a line of its own
// (again without the file's name).
//
// When nothing stands at the file's place as it is read (also when it was
// there a moment before), `missing`, if given, is set.
[[nodiscard]] std::variant<QByteArray, QString> ReadFileSafely(const QString& path, qsizetype limit, bool* missing = nullptr);

// Makes the folder `folder` and those missing above it, walking the path
// as the file's own walk does: each folder made relative to the one before,
// never through another user's link.  Returns nothing once the folder is
// there, else why not in plain words.
[[nodiscard]] std::optional<QString> CreateFolders(const QString& folder);

enum class FileLockKind { Shared, Exclusive };

// Another holds the lock: what is locked, for FileLockHolder.
struct FileLockBusy {
    quint64 device = 0;
    quint64 inode = 0;
};

// A lock of the kernel's (flock) on the file itself, or on its folder while
// there is no file yet.  It follows the file whatever path or link names
// it, needs no file of its own, and the kernel drops it when the object goes
// or its process ends.  One that is not held stands for a path that no
// write would go through (another user's link, a link that leads nowhere,
// something other than an ordinary file, a file that can be neither read nor
// written), whose write says why, and for a file system without locks or a
// folder that may not be read, where a missing file is created unlocked.
class FileLock {
public:
    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

    bool held() const { return fd_ >= 0; }
    // What is locked: its device and inode numbers.
    quint64 device() const { return device_; }
    quint64 inode() const { return inode_; }

private:
    friend std::variant<FileLock, FileLockBusy, QString> TryLockFile(const QString&, FileLockKind);
    FileLock(int fd, const struct stat& st);
    int fd_ = -1;
    quint64 device_ = 0;
    quint64 inode_ = 0;
};

// One attempt, never waiting, to lock the file at `path` as ReadFileSafely
// and WriteFileSafely reach it (the same walk, the file opened with
// O_NOFOLLOW relative to its folder), or while nothing stands there its
// folder.  Once locked, what was locked is checked to be still in its place:
// the file still at its name, the name still free; when another writer put
// a new file there meanwhile, that one is locked instead.  Returns the lock,
// that another holds it, or why it could not be had.
[[nodiscard]] std::variant<FileLock, FileLockBusy, QString> TryLockFile(const QString& path, FileLockKind kind);

// The process number of the holder of the lock found busy, as /proc/locks
// tells it; 0 when it is not known.
qint64 FileLockHolder(const FileLockBusy& busy);

} // namespace daytab
