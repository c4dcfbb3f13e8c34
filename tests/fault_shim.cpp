// A library for LD_PRELOAD that makes chosen system calls fail, so that the
// tests can reach the calls Qt makes inside QSaveFile.  It is driven by one
// environment variable, read anew at every call:
//
//   DAYTAB_FAULT="call=write,errno=28,after=0,count=1,mode=short,dir=/tmp/x,id=7"
//
//   call   write (write, pwrite), sync (fsync, fdatasync), truncate
//          (ftruncate), rename (rename, renameat, renameat2), link (link,
//          linkat), open (open, openat), stat (fstatat), mkdir (mkdir,
//          mkdirat) or flock
//   errno  the error to fail with (default EIO)
//   after  how many matching calls to let through first (default 0)
//   count  how many calls to fail (default: every one after `after`)
//   mode   fail: return -1 (default); short: a write writes half of its bytes
//          and returns that, later ones fail; zero: a write returns 0;
//          stop: the process stops itself (SIGSTOP) and, once continued,
//          makes the call; kill: the process kills itself (SIGKILL) before
//          the call, a kill at a known point of a save
//   dir    only files, and paths, under this folder count
//   id     any text; a changed value starts the counting afresh
//
// Unset, every call goes straight to the system.  daytab_fault_hits() tells
// how many calls were made to fail since the variable last changed.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Fault {
    char call[16] = "";
    int error = EIO;
    long after = 0;
    long count = -1;
    char mode[8] = "fail";
    char dir[512] = "";
};

char lastConfig[1024];
long seen = 0;     // matching calls since the configuration changed
long hits = 0;     // of them, the ones made to fail

bool Value(const char* config, const char* key, char* out, std::size_t size)
{
    const std::size_t keyLength = std::strlen(key);
    for (const char* p = config; p != nullptr && *p != '\0';) {
        if (std::strncmp(p, key, keyLength) == 0 && p[keyLength] == '=') {
            const char* start = p + keyLength + 1;
            const char* end = std::strchr(start, ',');
            std::size_t length = end ? static_cast<std::size_t>(end - start) : std::strlen(start);
            if (length >= size)
                length = size - 1;
            std::memcpy(out, start, length);
            out[length] = '\0';
            return true;
        }
        p = std::strchr(p, ',');
        if (p != nullptr)
            ++p;
    }
    return false;
}

// The fault armed for `call`, or null.
const Fault* Armed(const char* call)
{
    static Fault fault;
    const char* config = std::getenv("DAYTAB_FAULT");
    if (config == nullptr || *config == '\0')
        return nullptr;
    if (std::strncmp(config, lastConfig, sizeof lastConfig) != 0) {
        std::snprintf(lastConfig, sizeof lastConfig, "%s", config);
        fault = Fault{};
        char number[32];
        Value(config, "call", fault.call, sizeof fault.call);
        if (Value(config, "errno", number, sizeof number))
            fault.error = std::atoi(number);
        if (Value(config, "after", number, sizeof number))
            fault.after = std::atol(number);
        if (Value(config, "count", number, sizeof number))
            fault.count = std::atol(number);
        Value(config, "mode", fault.mode, sizeof fault.mode);
        Value(config, "dir", fault.dir, sizeof fault.dir);
        seen = 0;
        hits = 0;
    }
    return std::strcmp(fault.call, call) == 0 ? &fault : nullptr;
}

bool Under(const Fault& fault, const char* path)
{
    const std::size_t length = std::strlen(fault.dir);
    return length > 0 && std::strncmp(path, fault.dir, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

// The path that `fd` stands for, into `path`.
bool FdPath(int fd, char* path, std::size_t size)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, size - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    return true;
}

bool FdUnder(const Fault& fault, int fd)
{
    char path[4096];
    return FdPath(fd, path, sizeof path) && Under(fault, path);
}

bool PathUnder(const Fault& fault, int dirfd, const char* path)
{
    if (path == nullptr)
        return false;
    if (path[0] == '/')
        return Under(fault, path);
    char base[4096];
    if (dirfd == AT_FDCWD ? getcwd(base, sizeof base) == nullptr : !FdPath(dirfd, base, sizeof base))
        return false;
    char full[8192];
    std::snprintf(full, sizeof full, "%s/%s", base, path);
    return Under(fault, full);
}

// Whether this matching call is to fail.
bool Strikes(const Fault& fault)
{
    const long index = seen++;
    if (index < fault.after || (fault.count >= 0 && index >= fault.after + fault.count))
        return false;
    ++hits;
    if (std::strcmp(fault.mode, "kill") == 0)
        raise(SIGKILL);
    return true;
}

template <typename F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// A write that is to fail: -1, 0, or half of the bytes through `real`.
template <typename Real>
ssize_t FailWrite(const Fault& fault, std::size_t n, Real real)
{
    if (std::strcmp(fault.mode, "zero") == 0)
        return 0;
    if (std::strcmp(fault.mode, "short") == 0 && hits == 1 && n > 1)
        return real(n / 2);
    errno = fault.error;
    return -1;
}

// A call on `fd` that fails when a fault for `call` is armed and strikes.
template <typename Real, typename... Args>
int FdCall(const char* call, Real real, int fd, Args... args)
{
    const Fault* fault = Armed(call);
    if (fault && FdUnder(*fault, fd) && Strikes(*fault)) {
        if (std::strcmp(fault->mode, "stop") == 0) {
            raise(SIGSTOP);
            return real(fd, args...);
        }
        errno = fault->error;
        return -1;
    }
    return real(fd, args...);
}

// A call on a path (relative to `dirfd`, or to a second one) that fails
// when a fault for `call` is armed and strikes; `stop` stops first and then
// makes the call.
template <typename Real>
auto PathCall(const char* call, int dirfd, const char* path, int otherDir, const char* other, Real real)
    -> decltype(real())
{
    const Fault* fault = Armed(call);
    if (fault && (PathUnder(*fault, dirfd, path) || (other != nullptr && PathUnder(*fault, otherDir, other))) &&
        Strikes(*fault)) {
        if (std::strcmp(fault->mode, "stop") == 0) {
            raise(SIGSTOP);
            return real();
        }
        errno = fault->error;
        return -1;
    }
    return real();
}

// The mode argument of open(), there only when a file may be created.
mode_t ModeOf(int flags, va_list args)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) long daytab_fault_hits()
{
    return hits;
}

ssize_t write(int fd, const void* buf, size_t n)
{
    static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const Fault* fault = Armed("write");
    if (fault && FdUnder(*fault, fd) && Strikes(*fault))
        return FailWrite(*fault, n, [&](size_t part) { return real(fd, buf, part); });
    return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset)
{
    static const auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const Fault* fault = Armed("write");
    if (fault && FdUnder(*fault, fd) && Strikes(*fault))
        return FailWrite(*fault, n, [&](size_t part) { return real(fd, buf, part, offset); });
    return real(fd, buf, n, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off_t offset)
{
    return pwrite(fd, buf, n, offset);
}

int fsync(int fd)
{
    static const auto real = Next<int (*)(int)>("fsync");
    return FdCall("sync", real, fd);
}

int fdatasync(int fd)
{
    static const auto real = Next<int (*)(int)>("fdatasync");
    return FdCall("sync", real, fd);
}

int ftruncate(int fd, off_t length)
{
    static const auto real = Next<int (*)(int, off_t)>("ftruncate");
    return FdCall("truncate", real, fd, length);
}

int ftruncate64(int fd, off_t length)
{
    return ftruncate(fd, length);
}

int rename(const char* from, const char* to)
{
    static const auto real = Next<int (*)(const char*, const char*)>("rename");
    return PathCall("rename", AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static const auto real = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return PathCall("rename", fromDir, from, toDir, to, [&] { return real(fromDir, from, toDir, to); });
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    static const auto real = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return PathCall("rename", fromDir, from, toDir, to, [&] { return real(fromDir, from, toDir, to, flags); });
}

// A link counts by the new name alone: the unnamed file linked in has no path.
int link(const char* from, const char* to)
{
    static const auto real = Next<int (*)(const char*, const char*)>("link");
    return PathCall("link", AT_FDCWD, to, AT_FDCWD, nullptr, [&] { return real(from, to); });
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static const auto real = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
    return PathCall("link", toDir, to, AT_FDCWD, nullptr, [&] { return real(fromDir, from, toDir, to, flags); });
}

int flock(int fd, int operation)
{
    static const auto real = Next<int (*)(int, int)>("flock");
    return FdCall("flock", real, fd, operation);
}

int openat(int dirfd, const char* path, int flags, ...)
{
    static const auto real = Next<int (*)(int, const char*, int, ...)>("openat");
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return PathCall("open", dirfd, path, AT_FDCWD, nullptr, [&] { return real(dirfd, path, flags, mode); });
}

int openat64(int dirfd, const char* path, int flags, ...) __attribute__((alias("openat")));

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return openat(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) __attribute__((alias("open")));

int fstatat(int dirfd, const char* path, struct stat* st, int flags)
{
    static const auto real = Next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    return PathCall("stat", dirfd, path, AT_FDCWD, nullptr, [&] { return real(dirfd, path, st, flags); });
}

int fstatat64(int dirfd, const char* path, struct stat64* st, int flags)
{
    static_assert(sizeof(struct stat64) == sizeof(struct stat), "one struct on this system");
    return fstatat(dirfd, path, reinterpret_cast<struct stat*>(st), flags);
}

int mkdirat(int dirfd, const char* path, mode_t mode)
{
    static const auto real = Next<int (*)(int, const char*, mode_t)>("mkdirat");
    return PathCall("mkdir", dirfd, path, AT_FDCWD, nullptr, [&] { return real(dirfd, path, mode); });
}

int mkdir(const char* path, mode_t mode)
{
    return mkdirat(AT_FDCWD, path, mode);
}

}  // extern "C"
