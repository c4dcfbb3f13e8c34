#include "ical/calendar_reader_process.h"

#include "ical/calendar_reader_child.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

extern char** environ;

namespace daytab {

namespace {

std::mutex programLock;
QString program;

// How often the reading looks whether it is to stop: a cancelled reading
// ends within this time.
constexpr int kLookEveryMs = 20;

HolidayCalendarProblem Failure(ReaderFailure failure, const ReaderAnswer* answer = nullptr)
{
    HolidayCalendarProblem problem;
    problem.kind = HolidayCalendarProblem::Kind::ReaderFailed;
    problem.failure = failure;
    if (answer != nullptr && answer->stoppedLine() > 0) {
        problem.line = answer->stoppedLine();
        problem.property = QString::fromLatin1(answer->stoppedProperty());
    }
    return problem;
}

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

// The reader process, killed and waited for unless it has been waited for.
class Reader {
public:
    ~Reader()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }

    // Starts `path`; its standard input is a socket (so that writing to
    // it after it has ended gives an error, not SIGPIPE), its output a pipe.
    bool start(const QString& path)
    {
        int request[2];
        int answer[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, request) != 0)
            return false;
        requestOut_.reset(request[0]);
        Descriptor requestIn(request[1]);
        if (::pipe2(answer, O_CLOEXEC) != 0)
            return false;
        answerIn_.reset(answer[0]);
        Descriptor answerOut(answer[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, requestIn.get(), 0);
        posix_spawn_file_actions_adddup2(&actions, answerOut.get(), 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const QByteArray file = QFile::encodeName(path);
        char argument[sizeof kCalendarReaderArgument];
        std::copy(std::begin(kCalendarReaderArgument), std::end(kCalendarReaderArgument), argument);
        char* const argv[] = {const_cast<char*>(file.constData()), argument, nullptr};
        const int started = ::posix_spawn(&pid_, file.constData(), &actions, &attributes, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (started != 0)
            pid_ = 0;
        return started == 0;
    }

    int requestOut() const { return requestOut_.get(); }
    int answerIn() const { return answerIn_.get(); }
    void closeRequest() { requestOut_.reset(); }

    void kill() const { ::kill(pid_, SIGKILL); }

    // Its exit status as waitpid gives it.
    int wait()
    {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = 0;
        return status;
    }

private:
    pid_t pid_ = 0;
    Descriptor requestOut_;
    Descriptor answerIn_;
};

} // namespace

void SetCalendarReaderProgram(const QString& path)
{
    const std::lock_guard<std::mutex> lock(programLock);
    program = path;
}

QString CalendarReaderProgram()
{
    {
        const std::lock_guard<std::mutex> lock(programLock);
        if (!program.isEmpty())
            return program;
    }
    return QCoreApplication::applicationFilePath();
}

HolidayCalendarContent ReadHolidayCalendarApartLimited(QByteArrayView bytes, YearSpan span,
                                                       const HolidayCalendarProgress& progress,
                                                       const CalendarReaderLimits& limits)
{
    using Kind = HolidayCalendarProblem::Kind;
    // What the reader would refuse unread.
    if (bytes.size() > kHolidayCalendarReadLimit)
        return HolidayCalendarProblem{Kind::TooLarge, {}, {}, 0};
    Reader reader;
    if (!reader.start(CalendarReaderProgram()))
        return Failure(ReaderFailure::NotStarted);
    const QByteArray request = FormatReaderRequest(bytes, span, limits);
    qsizetype sent = 0;
    ReaderAnswer answer(span);
    std::int64_t received = 0;
    char buffer[64 * 1024];
    for (;;) {
        pollfd fds[2] = {{reader.answerIn(), POLLIN, 0}, {reader.requestOut(), POLLOUT, 0}};
        const nfds_t count = reader.requestOut() >= 0 ? 2 : 1;
        if (::poll(fds, count, kLookEveryMs) < 0 && errno != EINTR) {
            // Its answer can no longer be heard: a reader waiting for the
            // rest of its request, or for room for its answer, would never
            // end of itself.
            reader.kill();
            return Failure(ReaderFailure::BadAnswer);
        }
        if (progress && !progress(answer.done(), answer.total())) {
            reader.kill();
            return HolidayCalendarProblem{Kind::Cancelled, {}, {}, 0};
        }
        if (count == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::send(reader.requestOut(), request.constData() + sent,
                                     static_cast<std::size_t>(request.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                sent += n;
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || sent == request.size())
                reader.closeRequest();
        }
        if ((fds[0].revents & (POLLIN | POLLERR | POLLHUP)) == 0)
            continue;
        const ssize_t n = ::read(reader.answerIn(), buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            break;   // the reader has ended
        received += n;
        if (received > limits.answerBytes) {
            reader.kill();
            return Failure(ReaderFailure::AnswerTooLong);
        }
        if (!answer.take(QByteArrayView(buffer, n))) {
            reader.kill();
            return Failure(ReaderFailure::BadAnswer);
        }
    }
    const int status = reader.wait();
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return Failure(signal == SIGXCPU || signal == SIGKILL ? ReaderFailure::OutOfTime : ReaderFailure::Crashed,
                       &answer);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return Failure(WIFEXITED(status) && WEXITSTATUS(status) == 3 ? ReaderFailure::OutOfMemory
                                                                      : ReaderFailure::BadAnswer,
                       &answer);
    }
    if (std::optional<HolidayCalendarContent> content = answer.content())
        return *std::move(content);
    return Failure(ReaderFailure::BadAnswer);
}

HolidayCalendarContent ReadHolidayCalendarApart(QByteArrayView bytes, YearSpan span,
                                                const HolidayCalendarProgress& progress)
{
    return ReadHolidayCalendarApartLimited(bytes, span, progress, CalendarReaderLimits{});
}

} // namespace daytab
