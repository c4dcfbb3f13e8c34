// Entry point of the tests that make system calls fail, with the fault
// library preloaded.
#include "ical/calendar_reader_process.h"

#include "fault_preload.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    RunWithFaultShim(DAYTAB_FAULT_SHIM, argv);
    // The command line's import starts the program to read calendar files.
    daytab::SetCalendarReaderProgram(QStringLiteral(DAYTAB_PROGRAM));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
