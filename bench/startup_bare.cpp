// The yardstick for the start-up time: an empty top-level window of the
// given size, shown and ended right after its first frame, the same way as
// the calendar window.
//   startup_bare WIDTH HEIGHT
#include "first_frame.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    UseOffscreenPlatformByDefault();
    const int width = argc > 2 ? std::atoi(argv[1]) : 0;
    const int height = argc > 2 ? std::atoi(argv[2]) : 0;
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(width, height);
    new ExitAfterFirstFrame(&window);
    window.show();
    return app.exec();
}
