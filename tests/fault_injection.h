#pragma once

// The fault library (fault_shim.cpp) in a test program: preloading it, arming
// it for a while, and asking how often it struck.

#include "file_test_helpers.h"

#include <QByteArray>
#include <QString>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace daytab::test {

// Returns once the library at `library` is loaded into this program.  A
// program started without it is started again (argv as given) with it in
// LD_PRELOAD, so this returns only there; false when that cannot be done.
inline bool PreloadFaultLibrary(char** argv, const char* library)
{
    if (dlsym(RTLD_DEFAULT, "daytab_fault_hits") != nullptr)
        return true;
    if (std::getenv("DAYTAB_FAULT_RESTARTED") != nullptr) {
        std::fprintf(stderr, "the fault library %s could not be preloaded\n", library);
        return false;
    }
    setenv("DAYTAB_FAULT_RESTARTED", "1", 1);
    setenv("LD_PRELOAD", library, 1);
    // AddressSanitizer wants to come first among the loaded libraries.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    execv("/proc/self/exe", argv);
    std::perror("cannot start again with the fault library");
    return false;
}

// Arms the fault library for the life of the object: `config` as described
// in fault_shim.cpp, limited to `dir`.
class ScopedFault {
public:
    ScopedFault(const std::string& config, const QString& dir)
        : env_("DAYTAB_FAULT", QByteArray::fromStdString(config + ",dir=" + dir.toStdString() + ",id=" +
                                                         std::to_string(++serial_)))
    {
    }

private:
    static inline std::atomic<int> serial_{0};
    ScopedEnvironment env_;
};

// How many calls the fault library has made fail since it was last armed.
inline long FaultHits()
{
    using Hits = long (*)();
    static const auto hits = reinterpret_cast<Hits>(dlsym(RTLD_DEFAULT, "daytab_fault_hits"));
    return hits ? hits() : -1;
}

} // namespace daytab::test
