// Saving under faults: system calls that fail (made to by the preloaded
// fault library), a full disk, a kill at every call a save makes, and links
// planted by another user.
//
// Divisions, in the order of the suites:
//   ReplacingFaultTest, InPlaceFaultTest   each call of a save failing
//   FaultTest, FullDisk                    the lock's calls, a full disk
//   KillTest                               a kill at every call
//   ForeignLinkTest, GroupFolderSwapTest   another user's links and folders

#include "settings_file.h"
#include "settings_file_lock.h"
#include "calendar_save.h"
#include "command_line.h"
#include "fault_injection.h"
#include "file_test_helpers.h"
#include "test_printers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <optional>
#include <sstream>
#include <iostream>
#include <string>
#include <vector>

namespace daytab {

namespace {

using namespace daytab::test;

// The settings a file holds, or the message of its refusal.
std::string Holdings(const QString& path)
{
    const std::variant<CalendarSettings, QString> read = ReadCalendarSettings(path);
    if (const auto* problem = std::get_if<QString>(&read))
        return "refused: " + problem->toStdString();
    return FormatSettingsFile(CalendarSettingsOf([&] {
               CalendarState s;
               SetStartupDefaults(s, CalendarDate::fromYmd(2024, 3, 15));
               ApplyCalendarSettings(s, std::get<CalendarSettings>(read));
               return s;
           }()))
        .toStdString();
}

struct FaultRow {
    const char* name;
    std::string fault;
    int error;              // the reason the message must give
    bool kept;              // whether the old content could be put back
    bool mayBeUnreached;    // the call is not made on every file system
};

void PrintTo(const FaultRow& row, std::ostream* os)
{
    *os << row.name;
}

// One save under a fault, made in a child process as `uid`: the fault
// library's count of failed calls, then the message or nothing.
struct FaultySave {
    long hits = -1;
    std::optional<QString> error;
};

FaultySave SaveWithFault(uid_t uid, const FaultRow& row, const QString& dir,
                         const std::function<std::optional<QString>()>& save)
{
    const ScopedFault fault(row.fault, dir);
    const ChildResult child = InChild(uid, [&] {
        const std::optional<QString> error = save();
        return std::to_string(FaultHits()) + "\n" + (error ? "E" + error->toStdString() : std::string("OK"));
    });
    FaultySave result;
    const std::size_t split = child.output.find('\n');
    if (!child.exitedNormally || split == std::string::npos) {
        result.error = QString::fromStdString("the child failed: " + child.output);
        return result;
    }
    result.hits = std::stol(child.output.substr(0, split));
    const std::string rest = child.output.substr(split + 1);
    if (rest != "OK")
        result.error = QString::fromStdString(rest.substr(1));
    return result;
}

FaultySave SaveWithFault(uid_t uid, const FaultRow& row, const QString& dir, const QString& path,
                         const CalendarState& state)
{
    return SaveWithFault(uid, row, dir, [&] { return SaveCalendarSettings(CalendarSettingsOf(state), path); });
}

// A folder for the test files: in memory when /dev/shm is there, which keeps
// saving (and above all syncing) cheap in the kill loops.
QString TemporaryTemplate()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/daytab-test-XXXXXX")
                                                              : QDir::tempPath() + QStringLiteral("/daytab-test-XXXXXX");
}

// The old file has 100 holidays, the new content 2: in place, the new
// content is much shorter than the old one.
class FaultTest : public ::testing::Test {
protected:
    FaultTest() : root_(TemporaryTemplate()) {}

    void SetUp() override
    {
        ASSERT_NE(FaultHits(), -1) << "the fault library is not loaded";
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QFile::setPermissions(root_.path(), kOpenFolder | QFileDevice::WriteOwner));
        folder_ = QDir(root_.path()).filePath(QStringLiteral("folder"));
        ASSERT_TRUE(QDir().mkdir(folder_));
        ASSERT_EQ(SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(100)), path()), std::nullopt);
        oldBytes_ = FileBytes(path());
    }
    void TearDown() override { QFile::setPermissions(folder_, kOpenFolder | QFileDevice::WriteOwner); }

    QString path() const { return QDir(folder_).filePath(QStringLiteral("daytab.dat")); }

    // The folder locked against the user the save runs as, the file left
    // writable for that user: the file can only be written over in place.
    void lockFolder()
    {
        if (geteuid() == 0) {
            ASSERT_EQ(chown(QFile::encodeName(path()).constData(), kNobody, kNobody), 0);
        }
        ASSERT_TRUE(QFile::setPermissions(folder_, kOpenFolder));
    }

    void expectRefusedAndKept(const FaultRow& row, const FaultySave& save)
    {
        if (row.mayBeUnreached && save.hits == 0 && !save.error)
            GTEST_SKIP() << "this file system made no such call";
        EXPECT_GT(save.hits, 0) << "the fault was never reached";
        ASSERT_TRUE(save.error.has_value()) << "the save was reported as a success";
        const std::string message = save.error->toStdString();
        EXPECT_NE(message.find(QDir::toNativeSeparators(path()).toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find("Details: " + qt_error_string(row.error).toStdString()), std::string::npos)
            << message;
        EXPECT_EQ(message.find("may be full"), std::string::npos) << message;
        if (row.kept) {
            EXPECT_NE(message.find("Nothing was changed"), std::string::npos) << message;
            EXPECT_EQ(FileBytes(path()), oldBytes_) << "the old file was changed";
        } else {
            EXPECT_EQ(message.find("Nothing was changed"), std::string::npos) << message;
            EXPECT_NE(message.find("incomplete"), std::string::npos) << message;
        }
        EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("daytab.dat")}) << "something was left behind";
    }

    static constexpr QFileDevice::Permissions kOpenFolder =
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::ExeOther;

    QTemporaryDir root_;
    QString folder_;
    std::string oldBytes_;
};

class ReplacingFaultTest : public FaultTest, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(ReplacingFaultTest, FailedCallLeavesTheOldFileAndIsReported)
{
    const FaultRow& row = GetParam();
    const FaultySave save = SaveWithFault(geteuid(), row, folder_, path(), StateWithHolidays(2));
    expectRefusedAndKept(row, save);
    // Without the fault the same save succeeds.
    ASSERT_EQ(SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(2)), path()), std::nullopt);
    EXPECT_EQ(FileBytes(path()), FormatSettingsFile(CalendarSettingsOf(StateWithHolidays(2))).toStdString());
}

// The window's Save reads the file first, under its lock; a fault in the
// write that follows is reported and leaves the file as it was, as above.
TEST_P(ReplacingFaultTest, SaveThatLooksFirstReportsTheFaultAndKeepsTheFile)
{
    const FaultRow& row = GetParam();
    const CalendarSettings lastSeen = CalendarSettingsOf(StateWithHolidays(100));   // what the file holds
    const SettingsFileFolders folders{folder_, QDir(folder_).filePath(QStringLiteral("user"))};
    ASSERT_EQ(SettingsFileToSave(folders), path());
    const FaultySave save = SaveWithFault(geteuid(), row, folder_, [&]() -> std::optional<QString> {
        const SaveOutcome outcome = SaveLookingFirst(StateWithHolidays(2), lastSeen, folders,
                                                     [](const FileBeforeSave&) { return SaveAnswer::Cancel; });
        if (outcome.kind == SaveOutcome::Kind::Saved)
            return std::nullopt;
        return outcome.kind == SaveOutcome::Kind::Failed ? outcome.problem : QStringLiteral("asked a question");
    });
    expectRefusedAndKept(row, save);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, ReplacingFaultTest,
    ::testing::Values(FaultRow{"WriteOnAFullDisk", "call=write,errno=28", ENOSPC, true, false},
                      FaultRow{"WriteWithAnIoError", "call=write,errno=5", EIO, true, false},
                      FaultRow{"ShortWriteThenAFullDisk", "call=write,errno=28,mode=short", ENOSPC, true, false},
                      FaultRow{"WriteThatTakesNothing", "call=write,mode=zero", EIO, true, false},
                      FaultRow{"Sync", "call=sync,errno=5", EIO, true, false},
                      FaultRow{"Rename", "call=rename,errno=5", EIO, true, false},
                      FaultRow{"LinkOfTheUnnamedFile", "call=link,errno=28", ENOSPC, true, true}),
    [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

class InPlaceFaultTest : public FaultTest, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(InPlaceFaultTest, FailedCallPutsTheOldContentBackAndIsReported)
{
    const FaultRow& row = GetParam();
    lockFolder();
    const FaultySave save = SaveWithFault(OrdinaryUser(), row, folder_, path(), StateWithHolidays(2));
    expectRefusedAndKept(row, save);

    // Without the fault the same save succeeds, in place.
    const struct stat before = [&] {
        struct stat st {};
        stat(QFile::encodeName(path()).constData(), &st);
        return st;
    }();
    const FaultySave clean = SaveWithFault(OrdinaryUser(), {"none", "call=none", 0, true, false}, folder_, path(),
                                           StateWithHolidays(2));
    ASSERT_FALSE(clean.error.has_value()) << clean.error->toStdString();
    EXPECT_EQ(FileBytes(path()), FormatSettingsFile(CalendarSettingsOf(StateWithHolidays(2))).toStdString());
    struct stat after {};
    stat(QFile::encodeName(path()).constData(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced, not written in place";
}

INSTANTIATE_TEST_SUITE_P(
    Storage, InPlaceFaultTest,
    ::testing::Values(FaultRow{"WriteOnAFullDisk", "call=write,errno=28,count=1", ENOSPC, true, false},
                      FaultRow{"ShortWriteThenAFullDisk", "call=write,errno=28,mode=short,count=2", ENOSPC, true,
                               false},
                      FaultRow{"CutToLength", "call=truncate,errno=5,count=1", EIO, true, false},
                      FaultRow{"Sync", "call=sync,errno=5,count=1", EIO, true, false},
                      FaultRow{"SyncAfterTheCut", "call=sync,errno=5,after=1,count=1", EIO, true, false},
                      FaultRow{"WritesThatKeepFailing", "call=write,errno=5", EIO, false, false}),
    [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

// flock itself failing: on NFS, which carries the lock as one on the
// file's bytes and wants a descriptor that may write (EBADF), the lock is
// taken on one; a call interrupted by a signal is made again; on a file
// system without locks (ENOLCK) the file is written without one.  Whether
// the lock is held, the kernel tells: another descriptor cannot lock the
// file beside it.  The save under the same fault goes through.
TEST_F(FaultTest, LockThroughFailingFlockIsHeldOrLeftOutAndTheSaveGoesOn)
{
    struct Row {
        const char* name;
        std::string fault;
        bool held;
    };
    for (const Row& row : {Row{"NfsWantsAWritableDescriptor", "call=flock,errno=9,count=1", true},
                           Row{"Interrupted", "call=flock,errno=4,count=1", true},
                           Row{"NoLocksOnThisFileSystem", "call=flock,errno=37", false}}) {
        SCOPED_TRACE(row.name);
        long hits = 0;
        const std::variant<SettingsFileLock, QString> taken = [&] {
            const ScopedFault fault(row.fault, folder_);
            std::variant<SettingsFileLock, QString> lock = SettingsFileLock::Take(path(), std::chrono::milliseconds{0});
            hits = FaultHits();
            return lock;
        }();
        EXPECT_GT(hits, 0) << "the fault was never reached";
        ASSERT_TRUE(std::holds_alternative<SettingsFileLock>(taken)) << std::get<QString>(taken).toStdString();
        const int other = ::open(QFile::encodeName(path()).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        const bool lockedBeside = flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        close(other);
        EXPECT_EQ(lockedBeside, row.held);
        {
            const ScopedFault fault(row.fault, folder_);
            EXPECT_EQ(SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(2)), path()), std::nullopt);
        }
        EXPECT_EQ(FileBytes(path()), FormatSettingsFile(CalendarSettingsOf(StateWithHolidays(2))).toStdString());
    }
}

// A reader that meets a file half written over in place (its holiday count
// ahead of its dates) reads it once more as soon as it can share the lock,
// which its writer holds until it is done.  The reader is stopped by the
// fault library at that lock, so that the writer finishes just then; a file
// that is damaged for good is still reported, once read again.
TEST_F(FaultTest, ReaderThatMeetsAHalfWrittenFileReadsItAgainOnceTheWriterIsDone)
{
    const QByteArray start = QByteArray::fromStdString(FileWith("3", {"1/1/2024", "1/4/2024"}));
    const QByteArray half = start;                            // the last date not written yet
    const QByteArray whole = start + "1/7/2024\r\n";
    struct Row {
        const char* name;
        bool writerFinishes;
        const char* reads;
    };
    for (const Row& row : {Row{"half written", true, "read"}, Row{"damaged for good", false, "ends before line"}}) {
        SCOPED_TRACE(row.name);
        WriteBytes(path(), half);
        // The writer: the file's lock held on a descriptor of its own.
        const int writer = ::open(QFile::encodeName(path()).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(flock(writer, LOCK_EX), 0);
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const std::string fault = "call=flock,mode=stop,count=1,dir=" + folder_.toStdString() + ",id=" + row.name;
        const pid_t reader = fork();
        if (reader == 0) {
            close(channel[0]);
            close(writer);   // the writer's lock is not the reader's
            setenv("DAYTAB_FAULT", fault.c_str(), 1);
            const std::variant<CalendarSettings, QString> read = ReadCalendarSettings(path());
            const std::string out = std::holds_alternative<CalendarSettings>(read)
                                        ? "read " + std::to_string(std::get<CalendarSettings>(read).Holidays.size())
                                        : std::get<QString>(read).toStdString();
            (void)!::write(channel[1], out.data(), out.size());
            _exit(0);
        }
        close(channel[1]);
        int status = 0;
        ASSERT_EQ(waitpid(reader, &status, WUNTRACED), reader);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the reader never asked for the lock";
        kill(reader, SIGCONT);
        if (row.writerFinishes) {
            ASSERT_EQ(pwrite(writer, whole.constData(), static_cast<size_t>(whole.size()), 0), whole.size());
        }
        close(writer);
        const std::string said = ReadToEnd(channel[0]);
        waitpid(reader, &status, 0);
        EXPECT_NE(said.find(row.reads), std::string::npos) << said;
        if (row.writerFinishes) {
            EXPECT_EQ(said, "read 3");
        }
    }
}

// ---------------------------------------------------------------------------
// A real full disk: a small tmpfs, which only root may mount.

TEST(FullDisk, SaveOnAFullDiskSaysSoAndKeepsTheOldFile)
{
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root: " << qt_error_string(errno).toStdString();
    struct Unmount {
        QByteArray where;
        ~Unmount() { umount2(where.constData(), MNT_DETACH); }
    } unmount{where};

    const QString path = QDir(mountPoint.path()).filePath(QStringLiteral("daytab.dat"));
    ASSERT_EQ(SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(2)), path), std::nullopt);
    const std::string oldBytes = FileBytes(path);
    // Fills the disk to the last byte.
    {
        QFile filler(QDir(mountPoint.path()).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }

    const std::optional<QString> error = SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(100)), path);
    ASSERT_TRUE(error.has_value()) << "a save on a full disk was reported as a success";
    EXPECT_TRUE(error->contains(QStringLiteral("Nothing was changed"))) << error->toStdString();
    EXPECT_TRUE(error->contains(QStringLiteral("Details: ") + qt_error_string(ENOSPC))) << error->toStdString();
    EXPECT_EQ(FileBytes(path), oldBytes);
    EXPECT_EQ(Entries(mountPoint.path()), (QStringList{QStringLiteral("daytab.dat"), QStringLiteral("filler")}));

    ASSERT_TRUE(QFile::remove(QDir(mountPoint.path()).filePath(QStringLiteral("filler"))));
    ASSERT_EQ(SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(100)), path), std::nullopt);
    EXPECT_EQ(FileBytes(path), FormatSettingsFile(CalendarSettingsOf(StateWithHolidays(100))).toStdString());
}

// ---------------------------------------------------------------------------
// Kills at every point: a child takes the file's lock and saves two settings
// in turn, as every writer does, and is killed by the fault library at its
// n-th call of one kind, for every n until it gets through; afterwards the
// file must read back as one of the two settings, and the next writer must
// have the lock at once: the kernel let go of it with the killed holder.

struct KillTally {
    int first = 0, second = 0, missing = 0, leftovers = 0;
};

// The calls a save may make, each a point where a kill may fall: those of
// the path's walk and the lock (open, stat, mkdir, flock) and those of the
// write.
constexpr const char* kKillPoints[] = {"open", "stat", "mkdir", "flock", "write", "sync", "truncate", "rename", "link"};

class KillTest : public FaultTest {
protected:
    // Kills savers running as `uid` before each call they make in the
    // folder, one call per saver, and reads the file after every kill.  The
    // saver writes the second settings over the first and then the first
    // again: killed before its first write it leaves the first, killed as it
    // starts the second save it leaves the second.  `reset`, when given,
    // runs before each saver; then no file at all is a state a kill may
    // leave too.
    KillTally killLoop(uid_t uid, const QString& file, const std::function<void()>& reset = {})
    {
        const CalendarState first = StateWithHolidays(100);
        const CalendarState second = StateWithHolidays(2, CalendarDate::fromYmd(2030, 5, 1));
        const std::string firstBytes = FormatSettingsFile(CalendarSettingsOf(first)).toStdString();
        const std::string secondBytes = FormatSettingsFile(CalendarSettingsOf(second)).toStdString();
        static std::atomic<int> serial{0};
        KillTally tally;
        for (const char* call : kKillPoints) {
            // Far more calls than a save makes: the loop ends when a saver
            // is no longer killed.
            for (long n = 0; n < 1000; ++n) {
                SCOPED_TRACE(std::string(call) + " " + std::to_string(n));
                if (reset)
                    reset();
                const std::string fault = "call=" + std::string(call) + ",mode=kill,count=1,after=" +
                                          std::to_string(n) + ",dir=" + folder_.toStdString() + ",id=kill" +
                                          std::to_string(++serial);
                const pid_t pid = fork();
                if (pid == 0) {
                    if (!BecomeUser(uid))
                        _exit(3);
                    // Armed in the saver alone: the checks below are no part of it.
                    setenv("DAYTAB_FAULT", fault.c_str(), 1);
                    const auto save = [&](const CalendarState& state) {
                        const std::variant<SettingsFileLock, QString> lock = SettingsFileLock::Take(file);
                        return std::holds_alternative<SettingsFileLock>(lock) && !SaveCalendarSettings(CalendarSettingsOf(state), file);
                    };
                    _exit(save(second) && save(first) ? 0 : 2);
                }
                int status = 0;
                waitpid(pid, &status, 0);
                // The next writer never waits for a dead holder.
                {
                    const std::variant<SettingsFileLock, QString> next =
                        SettingsFileLock::Take(file, std::chrono::milliseconds{0});
                    EXPECT_TRUE(std::holds_alternative<SettingsFileLock>(next))
                        << "the killed saver's lock is still held: " << std::get<QString>(next).toStdString();
                }
                const std::string now = QFileInfo::exists(file) ? Holdings(file) : std::string("missing");
                if (WIFEXITED(status)) {
                    EXPECT_EQ(WEXITSTATUS(status), 0) << "the saver failed";
                    EXPECT_EQ(now, firstBytes) << "a save that got through";
                    break;
                }
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
                if (now == firstBytes)
                    ++tally.first;
                else if (now == secondBytes)
                    ++tally.second;
                else if (now == "missing" && reset)
                    ++tally.missing;
                else
                    ADD_FAILURE() << "after the kill the file holds " << now;
                const QString fileFolder = QFileInfo(file).absolutePath();
                const QStringList entries = QFileInfo(fileFolder).isDir() ? Entries(fileFolder) : QStringList();
                for (const QString& entry : entries)
                    EXPECT_FALSE(entry.endsWith(QStringLiteral(".lock"))) << entry.toStdString();
                tally.leftovers += static_cast<int>(entries.size()) - (QFileInfo::exists(file) ? 1 : 0);
                if (HasFailure())
                    return tally;
            }
        }
        return tally;
    }
};

TEST_F(KillTest, KilledReplacementLeavesTheOldOrTheNewSettingsAndNextSaveClearsUp)
{
    const KillTally tally = killLoop(geteuid(), path());
    RecordProperty("old", tally.first);
    RecordProperty("new", tally.second);
    RecordProperty("leftovers", tally.leftovers);
    EXPECT_GT(tally.first, 0);
    EXPECT_GT(tally.second, 0);
    // What the kills left are temporary files of the program's own pattern.
    // A save leaves those of the last minute, which may be another save's
    // still going on, and removes the older ones.
    QStringList leftovers = Entries(folder_);
    leftovers.removeOne(QStringLiteral("daytab.dat"));
    for (const QString& name : leftovers) {
        EXPECT_TRUE(name.startsWith(QStringLiteral(".daytab.dat.daytab-tmp-")) && name.size() == 29) << name.toStdString();
        QFile file(QDir(folder_).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(1)), path()), std::nullopt);
    EXPECT_EQ(Entries(folder_), QStringList{QStringLiteral("daytab.dat")});
}

TEST_F(KillTest, KilledWriteInPlaceLeavesTheOldOrTheNewSettings)
{
    lockFolder();
    const KillTally tally = killLoop(OrdinaryUser(), path());
    RecordProperty("old", tally.first);
    RecordProperty("new", tally.second);
    EXPECT_GT(tally.first, 0);
    EXPECT_GT(tally.second, 0);
    EXPECT_EQ(tally.leftovers, 0) << "a write in place made another file";
}

// The first save of all: its folder is made and locked while the file is
// created in it.
TEST_F(KillTest, KilledFirstSaveIntoANewFolderLeavesNoFileOrASavedOne)
{
    const QString folder = QDir(folder_).filePath(QStringLiteral("new"));
    const KillTally tally =
        killLoop(geteuid(), QDir(folder).filePath(QStringLiteral("daytab.dat")), [&] { QDir(folder).removeRecursively(); });
    RecordProperty("none", tally.missing);
    RecordProperty("new", tally.second);
    EXPECT_GT(tally.missing, 0);
    EXPECT_GT(tally.second, 0);
}

// ---------------------------------------------------------------------------
// Two users: root and nobody, and links planted by a third user in a folder
// that everyone may write, like /tmp.

constexpr uid_t kIntruder = 4242;

class ForeignLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "making links of other users needs root";
        ASSERT_TRUE(root_.isValid());
        ASSERT_EQ(chmod(QFile::encodeName(root_.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("shared")));
        ASSERT_EQ(chmod(QFile::encodeName(at("shared")).constData(), 01777), 0);
        ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("victim")));
        WriteBytes(at("victim/daytab.dat"), kVictimBytes);
        for (const char* own : {"victim", "victim/daytab.dat"})
            ASSERT_EQ(chown(QFile::encodeName(at(own)).constData(), kNobody, kNobody), 0);
        ASSERT_EQ(chmod(QFile::encodeName(at("victim")).constData(), 0700), 0);
    }

    QString at(const char* relative) const { return QDir(root_.path()).filePath(QString::fromLatin1(relative)); }

    // A link at `name` in the shared folder to `target`, owned by `owner`.
    QString plantLink(const char* name, const char* target, uid_t owner) const
    {
        const QString link = QDir(at("shared")).filePath(QString::fromLatin1(name));
        EXPECT_EQ(symlink(QFile::encodeName(at(target)).constData(), QFile::encodeName(link).constData()), 0);
        EXPECT_EQ(lchown(QFile::encodeName(link).constData(), owner, owner), 0);
        return link;
    }

    static inline const QByteArray kVictimBytes = FormatSettingsFile(CalendarSettingsOf(StateWithHolidays(3)));
    QTemporaryDir root_{TemporaryTemplate()};
};

TEST_F(ForeignLinkTest, AnotherUsersLinkIsNeitherReadNorWrittenByRootOrNobody)
{
    const QString toFile = plantLink("daytab.dat", "victim/daytab.dat", kIntruder);
    const QString toNothing = plantLink("new.dat", "victim/new.dat", kIntruder);

    for (const uid_t uid : {uid_t{0}, kNobody}) {
        SCOPED_TRACE(uid == 0 ? "as root" : "as nobody");
        const ChildResult child = InChild(uid, [&] {
            std::string out;
            for (const QString& link : {toFile, toNothing}) {
                const std::optional<QString> saved = SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(1)), link);
                const auto read = ReadCalendarSettings(link);
                out += (saved ? saved->toStdString() : std::string("saved")) + "\n--\n" +
                       (std::holds_alternative<QString>(read) ? std::get<QString>(read).toStdString()
                                                              : std::string("read")) +
                       "\n==\n";
            }
            return out;
        });
        ASSERT_TRUE(child.exitedNormally) << child.output;
        EXPECT_EQ(child.output.find("saved\n"), std::string::npos) << child.output;
        EXPECT_EQ(child.output.find("read\n"), std::string::npos) << child.output;
        std::size_t refusals = 0;
        for (std::size_t at = 0; (at = child.output.find("belongs to another user", at)) != std::string::npos; ++at)
            ++refusals;
        EXPECT_EQ(refusals, 4u) << child.output;
        EXPECT_EQ(FileBytes(at("victim/daytab.dat")), kVictimBytes.toStdString());
        EXPECT_FALSE(QFileInfo::exists(at("victim/new.dat")));
        EXPECT_TRUE(QFileInfo(toFile).isSymLink());
    }
}

TEST_F(ForeignLinkTest, LinksOfTheUserOrOfRootAreFollowed)
{
    const QString rootsLink = plantLink("system.dat", "victim/daytab.dat", 0);
    const QString ownLink = plantLink("own.dat", "victim/daytab.dat", kNobody);
    const QString ownDangling = plantLink("dangling.dat", "victim/new.dat", kNobody);

    const ChildResult child = InChild(kNobody, [&] {
        std::string out;
        const auto read = ReadCalendarSettings(rootsLink);
        out += std::holds_alternative<CalendarSettings>(read) ? "root's link read\n" : "root's link refused\n";
        const std::optional<QString> saved = SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(5)), ownLink);
        out += saved ? "own link refused: " + saved->toStdString() + "\n" : "own link saved\n";
        const std::optional<QString> dangling = SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(5)), ownDangling);
        out += dangling ? "dangling: " + dangling->toStdString() + "\n" : "dangling saved\n";
        return out;
    });
    ASSERT_TRUE(child.exitedNormally) << child.output;
    EXPECT_NE(child.output.find("root's link read\n"), std::string::npos) << child.output;
    EXPECT_NE(child.output.find("own link saved\n"), std::string::npos) << child.output;
    EXPECT_NE(child.output.find("dangling: "), std::string::npos) << child.output;
    EXPECT_NE(child.output.find("no such file"), std::string::npos) << child.output;
    EXPECT_EQ(FileBytes(at("victim/daytab.dat")), FormatSettingsFile(CalendarSettingsOf(StateWithHolidays(5))).toStdString());
    EXPECT_TRUE(QFileInfo(ownLink).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(at("victim/new.dat")));
}

// Another user's link as a folder on the way: shared/sub -> victim.  Neither
// Save nor Read goes through it, as the system's own rule for links in
// shared folders (protected_symlinks) would have it for every part of the
// path.
TEST_F(ForeignLinkTest, AnotherUsersLinkAsAFolderOnTheWayIsRefused)
{
    const QString sub = plantLink("sub", "victim", kIntruder);
    const QString through = QDir(sub).filePath(QStringLiteral("daytab.dat"));
    const ChildResult child = InChild(kNobody, [&] {
        const std::optional<QString> saved = SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(1)), through);
        const auto read = ReadCalendarSettings(through);
        return (saved ? saved->toStdString() : std::string("saved")) + "\n--\n" +
               (std::holds_alternative<QString>(read) ? std::get<QString>(read).toStdString() : std::string("read"));
    });
    ASSERT_TRUE(child.exitedNormally) << child.output;
    EXPECT_EQ(child.output.find("saved\n"), std::string::npos) << child.output;
    EXPECT_EQ(child.output.find("\nread"), std::string::npos) << child.output;
    std::size_t refusals = 0;
    for (std::size_t at = 0; (at = child.output.find("on the way to the file", at)) != std::string::npos; ++at)
        ++refusals;
    EXPECT_EQ(refusals, 2u) << child.output;
    EXPECT_NE(child.output.find(sub.toStdString()), std::string::npos) << "the message names the link";
    EXPECT_EQ(FileBytes(at("victim/daytab.dat")), kVictimBytes.toStdString());
    EXPECT_EQ(Entries(at("victim")), QStringList{QStringLiteral("daytab.dat")});

    // The victim's own link there is followed.
    ASSERT_EQ(lchown(QFile::encodeName(sub).constData(), kNobody, kNobody), 0);
    const ChildResult own = InChild(kNobody, [&] {
        const std::optional<QString> saved = SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(2)), through);
        return saved ? saved->toStdString() : std::string("saved");
    });
    EXPECT_EQ(own.output, "saved");
    EXPECT_EQ(FileBytes(at("victim/daytab.dat")), FormatSettingsFile(CalendarSettingsOf(StateWithHolidays(2))).toStdString());
}

// The race: another user keeps making and removing links named like the
// victim's files in a shared sticky folder, to the victim's private file,
// while the victim saves, imports and exports there.  Each run either writes
// an ordinary file of the victim's at the real path or reports the link; the
// private file is never written.
TEST_F(ForeignLinkTest, LinkRaceNeverWritesThroughAnotherUsersLink)
{
    const QString secret = at("victim/private.dat");
    WriteBytes(secret, kVictimBytes);
    const QString calendar = at("victim/holidays.ics");
    WriteBytes(calendar, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:a\r\n"
                         "DTSTART;VALUE=DATE:20270104\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    for (const char* own : {"victim/private.dat", "victim/holidays.ics"})
        ASSERT_EQ(chown(QFile::encodeName(at(own)).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(QFile::encodeName(secret).constData(), 0600), 0);
    const QString data = at("shared/daytab.dat"), exported = at("shared/holidays.ics");

    const pid_t intruder = fork();
    if (intruder == 0) {
        if (!BecomeUser(kIntruder))
            _exit(3);
        const QByteArray target = QFile::encodeName(secret);
        const QByteArray links[] = {QFile::encodeName(data), QFile::encodeName(exported)};
        for (;;) {
            for (const QByteArray& link : links)
                symlink(target.constData(), link.constData());
            for (const QByteArray& link : links)
                unlink(link.constData());
        }
    }
    ASSERT_GT(intruder, 0);
    // The import starts the program's calendar reader as the victim: it must
    // be able to reach it.
    for (QDir folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).dir();;) {
        struct stat seen {};
        if (stat(QFile::encodeName(folder.absolutePath()).constData(), &seen) != 0 || (seen.st_mode & S_IXOTH) == 0) {
            kill(intruder, SIGKILL);
            waitpid(intruder, nullptr, 0);
            GTEST_SKIP() << "other users cannot reach the program: " << folder.absolutePath().toStdString()
                         << " is closed to them (as mktemp -d makes it)";
        }
        if (folder.isRoot())
            break;
        folder.cdUp();
    }
    const ChildResult victim = InChild(kNobody, [&] {
        int written = 0, refused = 0;
        std::string other;
        for (int run = 0; run < 1000 && other.empty(); ++run) {
            std::ostringstream out, err;
            std::istringstream in;
            QString path = data;
            std::string problem;
            switch (run % 3) {
            case 0:
                if (const std::optional<QString> error = SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(1)), data))
                    problem = error->toStdString();
                break;
            case 1:
                if (RunCommandLine({QStringLiteral("daytab"), QStringLiteral("--settings"), data,
                                    QStringLiteral("--import"), calendar, QStringLiteral("--years"),
                                    QStringLiteral("2027-2027")},
                                   in, out, err) != 0)
                    problem = err.str() + "(import)";
                break;
            default:
                path = exported;
                if (RunCommandLine({QStringLiteral("daytab"), QStringLiteral("--settings"), secret,
                                    QStringLiteral("--export"), exported},
                                   in, out, err) != 0)
                    problem = err.str() + "(export)";
                break;
            }
            if (!problem.empty()) {
                if (problem.find("belongs to another user") != std::string::npos)
                    ++refused;
                else
                    other = "run " + std::to_string(run) + ": " + problem;
                continue;
            }
            struct stat st {};
            const QByteArray native = QFile::encodeName(path);
            if (lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())
                other = "run " + std::to_string(run) + ": reported written, but no file of the victim's is there";
            ++written;
            unlink(native.constData());   // so that the race goes on
        }
        return other.empty() ? std::to_string(written) + " written, " + std::to_string(refused) + " refused" : other;
    });
    kill(intruder, SIGKILL);
    waitpid(intruder, nullptr, 0);
    ASSERT_TRUE(victim.exitedNormally) << victim.output;
    EXPECT_NE(victim.output.find(" written, "), std::string::npos) << victim.output;
    RecordProperty("outcome", victim.output);
    EXPECT_EQ(FileBytes(secret), kVictimBytes.toStdString()) << "the private file was written";
}

// A folder that a group may write, owned by another user or by root, holds
// the victim's working folder; the other user, who may write the group
// folder, keeps swapping the working folder for a link to the victim's
// private folder and back.  Saves and commands through it, some to a file
// and a folder not there yet, go to the working folder or are refused:
// nothing in the private folder is ever written, created or removed, as the
// kernel's own account of it (inotify) tells.
struct GroupFolderRow {
    const char* name;
    uid_t owner;
};

void PrintTo(const GroupFolderRow& row, std::ostream* os)
{
    *os << row.name;
}

class GroupFolderSwapTest : public ForeignLinkTest, public ::testing::WithParamInterface<GroupFolderRow> {};

TEST_P(GroupFolderSwapTest, SwappedFolderNeverLeadsIntoTheVictimsPrivateFolder)
{
    const GroupFolderRow& row = GetParam();
    const QString group = at("group"), work = at("group/work"), aside = at("group/work.real");
    ASSERT_TRUE(QDir().mkdir(group));
    ASSERT_EQ(chown(QFile::encodeName(group).constData(), row.owner, kIntruder), 0);
    ASSERT_EQ(chmod(QFile::encodeName(group).constData(), 0775), 0);
    ASSERT_TRUE(QDir().mkdir(work));
    WriteBytes(QDir(work).filePath(QStringLiteral("daytab.dat")), kVictimBytes);
    for (const QString& own : {work, QDir(work).filePath(QStringLiteral("daytab.dat"))})
        ASSERT_EQ(chown(QFile::encodeName(own).constData(), kNobody, kNobody), 0);
    const QString calendar = at("victim.ics");
    WriteBytes(calendar, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:a\r\n"
                         "DTSTART;VALUE=DATE:20270104\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");

    // Every change in the private folder, the file in it too.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(at("victim")).constData(),
                                IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM |
                                    IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF),
              0);

    const pid_t swapper = fork();
    if (swapper == 0) {
        if (!BecomeUser(kIntruder))
            _exit(3);
        const QByteArray from = QFile::encodeName(work), to = QFile::encodeName(aside),
                         target = QFile::encodeName(at("victim"));
        for (;;) {
            if (rename(from.constData(), to.constData()) != 0)
                continue;
            symlink(target.constData(), from.constData());
            unlink(from.constData());
            rename(to.constData(), from.constData());
        }
    }
    ASSERT_GT(swapper, 0);
    constexpr int runs = 1000;
    const ChildResult victim = InChild(kNobody, [&] {
        int written = 0, refused = 0;
        const QString data = QDir(work).filePath(QStringLiteral("daytab.dat"));
        const QString fresh = QDir(work).filePath(QStringLiteral("fresh/daytab.dat"));
        for (int run = 0; run < runs; ++run) {
            std::ostringstream out, err;
            std::istringstream in;
            bool ok = false;
            switch (run % 3) {
            case 0: {
                const std::variant<SettingsFileLock, QString> lock = SettingsFileLock::Take(data);
                ok = std::holds_alternative<SettingsFileLock>(lock) &&
                     !SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(1 + run % 5)), data);
                break;
            }
            case 1:
                ok = RunCommandLine({QStringLiteral("daytab"), QStringLiteral("--settings"), data,
                                     QStringLiteral("--import"), calendar, QStringLiteral("--years"),
                                     QStringLiteral("2027-2027")},
                                    in, out, err) == 0;
                break;
            default:
                // A file and its folder not there yet.
                ok = RunCommandLine({QStringLiteral("daytab"), QStringLiteral("--settings"), fresh,
                                     QStringLiteral("--set-region"), QStringLiteral("DE-BY")},
                                    in, out, err) == 0;
                unlink(QFile::encodeName(fresh).constData());
                rmdir(QFile::encodeName(QFileInfo(fresh).absolutePath()).constData());
                break;
            }
            ++(ok ? written : refused);
        }
        return std::to_string(written) + " written, " + std::to_string(refused) + " refused";
    });
    kill(swapper, SIGKILL);
    waitpid(swapper, nullptr, 0);
    QStringList changes;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            changes << QStringLiteral("%1 (mask %2)")
                           .arg(event->len > 0 ? QString::fromLocal8Bit(event->name) : QStringLiteral("the folder"))
                           .arg(event->mask, 0, 16);
            p += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    ASSERT_TRUE(victim.exitedNormally) << victim.output;
    RecordProperty("outcome", victim.output);
    EXPECT_NE(victim.output.rfind("0 written", 0), 0u) << "the race never let a run through: " << victim.output;
    EXPECT_EQ(changes, QStringList()) << "the private folder was changed (" << victim.output << ")";
    EXPECT_EQ(FileBytes(at("victim/daytab.dat")), kVictimBytes.toStdString());
    EXPECT_EQ(Entries(at("victim")), QStringList{QStringLiteral("daytab.dat")});
}

INSTANTIATE_TEST_SUITE_P(Storage, GroupFolderSwapTest,
                         ::testing::Values(GroupFolderRow{"OwnedByTheSwapper", kIntruder},
                                           GroupFolderRow{"OwnedByRoot", 0}),
                         [](const ::testing::TestParamInfo<GroupFolderRow>& info) {
                             return std::string(info.param.name);
                         });

// In a folder that others may write, the temporary file can be swapped for
// something else just before it is renamed into place: the Save then says
// that the file was replaced, instead of calling itself a success.
TEST_F(ForeignLinkTest, TemporaryFileSwappedBeforeTheRenameIsReported)
{
    const QString open = at("open");
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0777), 0);
    const QString file = QDir(open).filePath(QStringLiteral("daytab.dat"));
    WriteBytes(file, FormatSettingsFile(CalendarSettingsOf(StateWithHolidays(2))));
    ASSERT_EQ(chown(QFile::encodeName(file).constData(), kNobody, kNobody), 0);

    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const std::string fault = "call=rename,mode=stop,count=1,dir=" + open.toStdString() + ",id=swap";
    const pid_t saver = fork();
    if (saver == 0) {
        close(channel[0]);
        if (!BecomeUser(kNobody))
            _exit(3);
        setenv("DAYTAB_FAULT", fault.c_str(), 1);
        const std::variant<SettingsFileLock, QString> lock = SettingsFileLock::Take(file);
        const std::optional<QString> error = SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(1)), file);
        const std::string out = error ? error->toStdString() : std::string("saved");
        (void)!::write(channel[1], out.data(), out.size());
        _exit(0);
    }
    close(channel[1]);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, WUNTRACED), saver);
    ASSERT_TRUE(WIFSTOPPED(status)) << status;
    // The saver stands before its rename: its temporary file is swapped for
    // another user's link.
    QStringList temporary = Entries(open).filter(QStringLiteral(".daytab.dat.daytab-tmp-"));
    ASSERT_EQ(temporary.size(), 1) << Entries(open).join(QLatin1Char(' ')).toStdString();
    const QByteArray swapped = QFile::encodeName(QDir(open).filePath(temporary.first()));
    ASSERT_EQ(unlink(swapped.constData()), 0);
    ASSERT_EQ(symlink(QFile::encodeName(at("victim/daytab.dat")).constData(), swapped.constData()), 0);
    ASSERT_EQ(lchown(swapped.constData(), kIntruder, kIntruder), 0);
    kill(saver, SIGCONT);
    const std::string said = ReadToEnd(channel[0]);
    waitpid(saver, &status, 0);
    EXPECT_NE(said.find("replaced by something else during the Save"), std::string::npos) << said;
    EXPECT_NE(said.find(file.toStdString()), std::string::npos) << "the message names the file: " << said;
    EXPECT_EQ(FileBytes(at("victim/daytab.dat")), kVictimBytes.toStdString());
}

// Another user's file in a folder that everyone may write, with the sticky
// bit (like /tmp): write-protected, or writable but not to be replaced.
// Neither is a full disk, and the message gives the system's reason.
TEST_F(ForeignLinkTest, AnotherUsersFileInAStickyFolderIsReportedForWhatItIs)
{
    const QString file = QDir(at("shared")).filePath(QStringLiteral("daytab.dat"));
    const QByteArray theirs = FormatSettingsFile(CalendarSettingsOf(StateWithHolidays(4)));
    WriteBytes(file, theirs);
    ASSERT_EQ(chown(QFile::encodeName(file).constData(), kIntruder, kIntruder), 0);
    const struct {
        const char* name;
        mode_t mode;
        const char* says;
    } rows[] = {
        {"write-protected", 0644, "write-protected"},
        {"writable by all", 0666, "could not take the place"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), row.mode), 0);
        const ChildResult child = InChild(kNobody, [&] {
            const std::optional<QString> error = SaveCalendarSettings(CalendarSettingsOf(StateWithHolidays(1)), file);
            return error ? error->toStdString() : std::string("saved");
        });
        EXPECT_NE(child.output.find(row.says), std::string::npos) << child.output;
        EXPECT_NE(child.output.find("Details: "), std::string::npos) << child.output;
        EXPECT_EQ(child.output.find("full"), std::string::npos) << child.output;
        EXPECT_EQ(FileBytes(file), theirs.toStdString());
        EXPECT_EQ(Entries(at("shared")), QStringList{QStringLiteral("daytab.dat")});
    }
}

// A writable daytab.dat beside an installed program counts only when it is
// no other user's link.
TEST_F(ForeignLinkTest, AnotherUsersLinkBesideTheProgramDoesNotCountAsAWritableFile)
{
    ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("bin")));   // root's, so nobody may not write it
    const QString link = QDir(at("bin")).filePath(QStringLiteral("daytab.dat"));
    ASSERT_EQ(symlink(QFile::encodeName(at("victim/daytab.dat")).constData(), QFile::encodeName(link).constData()),
              0);
    ASSERT_EQ(lchown(QFile::encodeName(link).constData(), kIntruder, kIntruder), 0);
    const SettingsFileFolders folders{at("bin"), at("victim/own")};

    const ChildResult child = InChild(kNobody, [&] { return SettingsFileToSave(folders).toStdString(); });
    EXPECT_EQ(child.output, QDir(at("victim/own")).filePath(QStringLiteral("daytab.dat")).toStdString());

    // The same link of the user's own does count.
    ASSERT_EQ(lchown(QFile::encodeName(link).constData(), kNobody, kNobody), 0);
    const ChildResult own = InChild(kNobody, [&] { return SettingsFileToSave(folders).toStdString(); });
    EXPECT_EQ(own.output, link.toStdString());
}

}  // namespace

} // namespace daytab
