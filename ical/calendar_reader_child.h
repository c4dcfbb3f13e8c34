#pragma once

// The calendar reader process: the program started again by itself with
// kCalendarReaderArgument (see calendar_reader_process.h).  It reads one
// request (calendar_reader_protocol.h) from standard input, puts the limits
// asked for on itself with setrlimit, reads the file with ReadHolidayCalendar
// and writes its progress and answer to standard output.  When libical
// brings it down, the signal handler's last line names the rule it was
// expanding.  Needs no QCoreApplication.

#include <QByteArrayView>

#include <functional>

namespace daytab {

// The program's internal argument that makes it the reader: only as its
// first and only argument.
inline constexpr char kCalendarReaderArgument[] = "--calendar-reader";

// Whether the reader puts its limit of address space on itself: not in a
// build with AddressSanitizer, which reserves terabytes of address space for
// itself, so that a limit would stop the reader before it reads anything.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kReaderLimitsAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kReaderLimitsAddressSpace = false;
#else
inline constexpr bool kReaderLimitsAddressSpace = true;
#endif
#else
inline constexpr bool kReaderLimitsAddressSpace = true;
#endif

// Serves one request in `request`: hands what the reader writes, its
// progress and then its answer, to `write` as it comes; false when the
// request is out of form.  With `limited`, first puts the request's limits
// on the process itself.  The reader process's work, and the fuzzer's.
[[nodiscard]] bool ServeReaderRequest(QByteArrayView request, const std::function<void(QByteArrayView)>& write, bool limited);

// Serves one request on `input` and `output`; the exit status: 0 when an
// answer was written, 2 for a request out of form, 3 when memory ran out.
int RunCalendarReader(int input, int output);

} // namespace daytab
