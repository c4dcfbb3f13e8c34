// Entry point of the tests that make system calls fail: they need the fault
// library preloaded, so a run without it starts itself again with it.
#include "fault_injection.h"
#include "ical/calendar_reader_process.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!daytab::test::PreloadFaultLibrary(argv, DAYTAB_FAULT_SHIM))
        return 1;
    // The command line's import starts the program to read calendar files.
    daytab::SetCalendarReaderProgram(QStringLiteral(DAYTAB_PROGRAM));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
