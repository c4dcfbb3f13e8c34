// Entry point of the tests that make system calls fail: they need the fault
// library preloaded, so a run without it starts itself again with it.
#include "ical/calendar_reader_process.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (dlsym(RTLD_DEFAULT, "daytab_fault_hits") == nullptr) {
        if (std::getenv("DAYTAB_FAULT_RESTARTED") != nullptr) {
            std::fprintf(stderr, "the fault library %s could not be preloaded\n", DAYTAB_FAULT_SHIM);
            return 1;
        }
        setenv("DAYTAB_FAULT_RESTARTED", "1", 1);
        setenv("LD_PRELOAD", DAYTAB_FAULT_SHIM, 1);
        // AddressSanitizer wants to come first among the loaded libraries.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") +
                                    "verify_asan_link_order=0";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("cannot start again with the fault library");
        return 1;
    }
    // The command line's import starts the program to read calendar files.
    daytab::SetCalendarReaderProgram(QStringLiteral(DAYTAB_PROGRAM));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
