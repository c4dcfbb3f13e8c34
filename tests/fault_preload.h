#pragma once

// For tests that make system calls fail: they need the fault library
// (fault_shim.cpp) preloaded, so a run without it starts itself again with
// it.  Returns only when the library is loaded; otherwise it execs or, when
// that is not possible, ends the process with status 1.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline void RunWithFaultShim(const char* shim, char** argv)
{
    if (dlsym(RTLD_DEFAULT, "daytab_fault_hits") != nullptr)
        return;
    if (std::getenv("DAYTAB_FAULT_RESTARTED") != nullptr) {
        std::fprintf(stderr, "the fault library %s could not be preloaded\n", shim);
        std::exit(1);
    }
    setenv("DAYTAB_FAULT_RESTARTED", "1", 1);
    setenv("LD_PRELOAD", shim, 1);
    // AddressSanitizer wants to come first among the loaded libraries.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    execv("/proc/self/exe", argv);
    std::perror("cannot start again with the fault library");
    std::exit(1);
}

// How many calls the library has made fail since DAYTAB_FAULT last changed.
inline long FaultHits()
{
    using Hits = long (*)();
    static const auto hits = reinterpret_cast<Hits>(dlsym(RTLD_DEFAULT, "daytab_fault_hits"));
    return hits ? hits() : -1;
}
