// Entry point of the window tests: one QApplication for all of them, on the
// offscreen platform unless another one is asked for.  A test program built
// with DAYTAB_FAULT_SHIM runs with the fault library preloaded.
#ifdef DAYTAB_FAULT_SHIM
#include "fault_injection.h"
#endif
#include "ical/calendar_reader_process.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#ifdef DAYTAB_FAULT_SHIM
    if (!daytab::test::PreloadFaultLibrary(argv, DAYTAB_FAULT_SHIM))
        return 1;
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A runtime folder of the run's own: the windows of tests that run side by
    // side do not cascade each other's (the window's place, WindowCascade).
    const QTemporaryDir runtime;
    if (runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The user's preferences (the week numbers, the recent settings files)
    // in a folder of the run's own, never the user's.
    const QTemporaryDir config;
    if (config.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    // The window's import starts the program to read calendar files.
    daytab::SetCalendarReaderProgram(QStringLiteral(DAYTAB_PROGRAM));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
