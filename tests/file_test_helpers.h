#pragma once

// Helpers of the storage tests: dates and the lines of a settings file, files
// and folders, environment variables, and work done in a child process, as
// the unprivileged user "nobody" when the tests run as root.

#include "calendar.h"
#include "calendar_state.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace daytab::test {

inline constexpr uid_t kNobody = 65534;

inline CalendarDate Ymd(int y, int m, int d)
{
    return CalendarDate::fromYmd(y, m, d);
}

// The lines 1..9 of a file written after start-up: Saturday and Sunday off,
// then the holidays' header.
inline const std::vector<std::string> kStartLines = {
    "--- Weekends ----------", "true", "false", "false", "false", "false", "false", "true", "--- Holidays ----------",
};

// The lines, each ended by `end`.
inline std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n")
{
    std::string out;
    for (const auto& line : lines)
        out += line + end;
    return out;
}

// kStartLines, then `rest`: the holiday count, the holidays and any
// sections after them.
inline std::vector<std::string> StartLinesAnd(const std::vector<std::string>& rest)
{
    std::vector<std::string> lines = kStartLines;
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// A file with the start-up weekend days, the given count line and the lines
// after it (the holidays, and any sections after them).
inline std::string FileWith(const std::string& countLine, const std::vector<std::string>& holidayLines = {})
{
    std::vector<std::string> rest = {countLine};
    rest.insert(rest.end(), holidayLines.begin(), holidayLines.end());
    return Join(StartLinesAnd(rest));
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The whole content of a file, or "(unreadable)".
inline std::string FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unreadable)");
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

// Every entry of a folder, hidden ones too.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Whether the holidays of StateWithHolidays have names: set
// DAYTAB_TEST_NAMED_HOLIDAYS to run the same tests on files with a names
// section.
inline bool NamedTestHolidays()
{
    return qEnvironmentVariableIsSet("DAYTAB_TEST_NAMED_HOLIDAYS");
}

// The start-up settings with `count` holidays, every third day from `first`,
// named when NamedTestHolidays() (every other one, in several scripts).
inline CalendarState StateWithHolidays(int count, CalendarDate first = CalendarDate::fromYmd(2024, 1, 1))
{
    CalendarState s;
    SetStartupDefaults(s, CalendarDate::fromYmd(2024, 3, 15));
    for (int i = 0; i < count; ++i) {
        const bool named = NamedTestHolidays() && i % 2 == 0;
        AddHoliday(s, first + std::chrono::days{3 * i},
                   named ? "Holiday " + std::to_string(i) + " \u0639\u0637\u0644\u0629 \u795D\u65E5 \U0001F389" : std::string());
    }
    return s;
}

// Makes the process run as `uid`, with the group of the same number and no
// others, unless it runs as that user already.  Returns whether it does now.
inline bool BecomeUser(uid_t uid)
{
    return uid == geteuid() || (setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0);
}

// What a child process reported and how it ended.
struct ChildResult {
    std::string output;
    bool exitedNormally = false;
};

// What comes through `fd` until its other end is closed; then `fd` is
// closed too.
inline std::string ReadToEnd(int fd)
{
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return bytes;
}

// Runs `work` in a child process as `uid` (see BecomeUser) and returns what
// it returned.  Should the child fail to become that user, the output says
// so.
inline ChildResult InChild(uid_t uid, const std::function<std::string()>& work)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {"pipe failed", false};
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        const std::string out = BecomeUser(uid) ? work() : "could not become user " + std::to_string(uid);
        const char* p = out.data();
        for (std::size_t left = out.size(); left > 0;) {
            const ssize_t n = ::write(channel[1], p, left);
            if (n <= 0)
                break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    ChildResult result;
    result.output = ReadToEnd(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// The user that the tests of an ordinary user run as: nobody under root,
// else the user's own.
inline uid_t OrdinaryUser()
{
    return geteuid() == 0 ? kNobody : geteuid();
}

} // namespace daytab::test
