// Measures the start-up of the calendar window against a bare window of the
// same size: starts each program many times, alternating which goes first,
// and takes the wall time from starting the process to its exit (which
// follows its first frame).
//
//   startup_timer RUNS CALENDAR_PROGRAM BARE_PROGRAM
//
// Prints "key value" lines: the medians in milliseconds, their ratio, and the
// fastest and slowest runs.  Exits non-zero when a program fails or hangs.
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimeoutSeconds = 20;

struct Run {
    int status = -1;      // exit status, or -1 when it did not exit normally
    double millis = 0;    // wall time from spawn to exit
    std::string output;   // its standard output, when asked for
};

// Starts the program, waits at most kTimeoutSeconds for it to end and returns
// how it ended.  Its standard error goes to /dev/null unless `showErrors`,
// its standard output too unless `captureOutput`.
std::optional<Run> Start(const std::vector<std::string>& args, bool captureOutput, bool showErrors)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    if (captureOutput && pipe(pipeFds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (!showErrors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // SIGCHLD stays blocked in this process (see main), so the end of the
    // child can be waited for with a timeout; the child gets the usual mask.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const Clock::time_point begin = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        std::fprintf(stderr, "startup_timer: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return std::nullopt;
    }

    Run run;
    if (captureOutput) {
        close(pipeFds[1]);
        char buffer[256];
        ssize_t n;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                run.output.append(buffer, static_cast<std::size_t>(n));
        close(pipeFds[0]);
    }

    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    const Clock::time_point deadline = begin + std::chrono::seconds(kTimeoutSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            std::fprintf(stderr, "startup_timer: %s did not end within %d s\n", argv[0], kTimeoutSeconds);
            return std::nullopt;
        }
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec wait{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        sigtimedwait(&child, nullptr, &wait);   // a SIGCHLD, a timeout or an interruption: look again
    }
    run.millis = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc == 4 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s RUNS CALENDAR_PROGRAM BARE_PROGRAM\n", argv[0]);
        return 2;
    }
    const std::string calendarProgram = argv[2], bareProgram = argv[3];
    setenv("QT_QPA_PLATFORM", "offscreen", 0);   // unless already set

    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    sigprocmask(SIG_BLOCK, &child, nullptr);

    // The bare window gets the calendar window's size.
    const std::optional<Run> sizeRun = Start({calendarProgram, "--size"}, true, true);
    int width = 0, height = 0;
    if (!sizeRun || sizeRun->status != 0 || std::sscanf(sizeRun->output.c_str(), "%d %d", &width, &height) != 2 ||
        width <= 0 || height <= 0) {
        std::fprintf(stderr, "startup_timer: %s --size did not report the window size\n", calendarProgram.c_str());
        return 1;
    }
    const std::vector<std::string> calendar{calendarProgram};
    const std::vector<std::string> bare{bareProgram, std::to_string(width), std::to_string(height)};

    // One run of each first, with its messages shown, so that a program that
    // fails says why; it also brings both into the file cache.
    for (const auto* args : {&calendar, &bare}) {
        const std::optional<Run> run = Start(*args, false, true);
        if (!run || run->status != 0) {
            std::fprintf(stderr, "startup_timer: %s failed\n", args->front().c_str());
            return 1;
        }
    }

    std::vector<double> calendarTimes, bareTimes;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            const bool calendarNow = (i + k) % 2 == 0;   // alternate which goes first
            const auto& args = calendarNow ? calendar : bare;
            const std::optional<Run> run = Start(args, false, false);
            if (!run || run->status != 0) {
                std::fprintf(stderr, "startup_timer: %s failed in run %d\n", args.front().c_str(), i + 1);
                return 1;
            }
            (calendarNow ? calendarTimes : bareTimes).push_back(run->millis);
        }
    }

    const double calendarMedian = Median(calendarTimes), bareMedian = Median(bareTimes);
    std::printf("window_size %dx%d\n", width, height);
    std::printf("runs %d\n", runs);
    std::printf("calendar_median_ms %.3f\n", calendarMedian);
    std::printf("calendar_min_ms %.3f\n", *std::min_element(calendarTimes.begin(), calendarTimes.end()));
    std::printf("calendar_max_ms %.3f\n", *std::max_element(calendarTimes.begin(), calendarTimes.end()));
    std::printf("bare_median_ms %.3f\n", bareMedian);
    std::printf("bare_min_ms %.3f\n", *std::min_element(bareTimes.begin(), bareTimes.end()));
    std::printf("bare_max_ms %.3f\n", *std::max_element(bareTimes.begin(), bareTimes.end()));
    std::printf("ratio_of_medians %.3f\n", calendarMedian / bareMedian);
    return 0;
}
