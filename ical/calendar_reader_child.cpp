#include "ical/calendar_reader_child.h"

#include "ical/calendar_reader_protocol.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace daytab {

namespace {

// The line the signal handler writes: prepared before each rule is
// expanded, so that the handler only has to write it.
char stoppedLine[64] = "stopped 0 -\n";
std::size_t stoppedLength = std::strlen(stoppedLine);
int answerOutput = 1;

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

extern "C" void OnFatalSignal(int signal)
{
    // Only async-signal-safe calls: write the prepared line, then end as
    // the signal would have ended the process.
    WriteAll(answerOutput, stoppedLine, stoppedLength);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void CatchFatalSignals()
{
    // On a stack of its own: a fault may come from a stack that is used up.
    static char handlerStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGXCPU})
        ::sigaction(signal, &action, nullptr);
}

void Limit(int resource, rlim_t soft, rlim_t hard)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0)
        return;
    // Never above what the process may have already.
    if (limit.rlim_max != RLIM_INFINITY) {
        hard = std::min(hard, limit.rlim_max);
        soft = std::min(soft, hard);
    }
    limit.rlim_cur = soft;
    limit.rlim_max = hard;
    ::setrlimit(resource, &limit);
}

void SetLimits(const CalendarReaderLimits& limits)
{
    // The processor time: SIGXCPU at the limit, which the handler reports,
    // and the kill a second later.
    const auto seconds = static_cast<rlim_t>(limits.cpuSeconds);
    Limit(RLIMIT_CPU, seconds, seconds + 1);
    if (kReaderLimitsAddressSpace) {
        const auto bytes = static_cast<rlim_t>(limits.addressSpace);
        Limit(RLIMIT_AS, bytes, bytes);
    }
    // No files of its own, nor a core file of a crash.
    Limit(RLIMIT_FSIZE, 0, 0);
    Limit(RLIMIT_CORE, 0, 0);
}

} // namespace

bool ServeReaderRequest(QByteArrayView request, const std::function<void(QByteArrayView)>& write, bool limited)
{
    const std::optional<CalendarReaderRequest> asked = ParseReaderRequest(request);
    if (!asked)
        return false;
    if (limited)
        SetLimits(asked->limits);
    // The progress in steps of a hundredth, so that its lines stay few.
    std::int64_t shown = -1;
    const HolidayCalendarProgress progress = [&](std::int64_t done, std::int64_t total) {
        const std::int64_t step = total > 0 ? done * 100 / total : 0;
        if (step != shown) {
            shown = step;
            write(FormatReaderProgress(done, total));
        }
        return true;
    };
    const HolidayCalendarPlace place = [](const QString&, const char* property, int line) {
        const int n = std::snprintf(stoppedLine, sizeof stoppedLine, "stopped %d %s\n", line, property);
        stoppedLength = n > 0 ? std::min(static_cast<std::size_t>(n), sizeof stoppedLine - 1) : 0;
    };
    write(FormatReaderAnswer(ReadHolidayCalendar(asked->file, asked->span, progress, place)));
    return true;
}

int RunCalendarReader(int input, int output)
{
    answerOutput = output;
    ::signal(SIGPIPE, SIG_DFL);
    CatchFatalSignals();
    // The request, all of it: at most the largest file and its head.
    QByteArray request;
    constexpr qsizetype kMostRequest = kHolidayCalendarReadLimit + 4096;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(input, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return 2;
        if (n == 0)
            break;
        request.append(buffer, n);
        if (request.size() > kMostRequest)
            return 2;
    }
    bool written = true;
    try {
        const bool served = ServeReaderRequest(
            request,
            [&](QByteArrayView bytes) {
                written = written && WriteAll(output, bytes.data(), static_cast<std::size_t>(bytes.size()));
            },
            true);
        return served && written ? 0 : 2;
    } catch (const std::bad_alloc&) {
        WriteAll(output, stoppedLine, stoppedLength);
        return 3;
    }
}

} // namespace daytab
