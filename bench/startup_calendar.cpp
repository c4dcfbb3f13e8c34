// Starts the program's window exactly as the program does and ends right
// after its first frame.  With "--size" it prints the window's width and
// height instead, without showing it, so that the bare window can match it.
#include "first_frame.h"

#include "date_text.h"
#include "f_calendar.h"

#include <QApplication>
#include <QDate>

#include <cstdio>
#include <cstring>

using namespace daytab;

int main(int argc, char* argv[])
{
    UseOffscreenPlatformByDefault();
    const bool printSize = argc > 1 && std::strcmp(argv[1], "--size") == 0;
    QApplication app(argc, argv);
    F_Calendar window;
    if (printSize) {
        std::printf("%d %d\n", window.width(), window.height());
        return 0;
    }
    new ExitAfterFirstFrame(&window);
    window.InitCalendar(FromQDate(QDate::currentDate()));
    return app.exec();
}
