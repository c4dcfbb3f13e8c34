// Starts the program's window exactly as the program does, from its library
// (cli/window_library.h), and ends right after its first frame.  With
// "--size" it prints the window's width and height at that moment instead,
// so that the yardsticks can match it.  The program itself needs QtCore
// only: QtGui and QtWidgets come with the library.
#include "first_frame.h"

#include "window_library.h"

#include <cstring>
#include <iostream>

namespace {

bool printSize = false;

// Runs as the library's QApplication is made.
void WatchTheFirstFrame()
{
    new ExitAfterFirstFrame(QCoreApplication::instance(), printSize);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheFirstFrame)

int main(int argc, char* argv[])
{
    UseOffscreenPlatformByDefault();
    printSize = argc > 1 && std::strcmp(argv[1], "--size") == 0;
    return daytab::RunWindowLibrary(QStringLiteral(DAYTAB_WINDOW_LIBRARY), argc, argv, {}, std::cerr);
}
