#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QSize>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Ends the program as soon as the watched window has been painted once.  The
// first paint event of the top-level window is let through, so the window
// and all its children (their texts included) are painted and flushed in that
// same pass; the exit is queued behind it and runs when the event loop next
// gets control, and ends the process at once.  With DAYTAB_REPORT_RSS set in
// the environment the resident memory at that moment is printed first, as
// "rss_kib N" and "peak_rss_kib N"; with `printSize` the window's width and
// height instead.  Needs QtCore only: given the application instead of a
// window, it watches the first top-level widget painted, wherever it was
// made.
class ExitAfterFirstFrame : public QObject {
public:
    explicit ExitAfterFirstFrame(QObject* window, bool printSize = false) : QObject(window), printSize_(printSize)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool window = parent() == QCoreApplication::instance()
                                ? watched->isWidgetType() && watched->parent() == nullptr
                                : watched == parent();
        if (!painted_ && event->type() == QEvent::Paint && window) {
            painted_ = true;
            const QSize size = watched->property("size").toSize();
            const bool printSize = printSize_;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [size, printSize] {
                    if (printSize)
                        std::printf("%d %d\n", size.width(), size.height());
                    else if (!qEnvironmentVariableIsEmpty("DAYTAB_REPORT_RSS"))
                        ReportMemory();
                    // Ends here: the time measured is the time to the first
                    // frame, not that of tearing the toolkit down.
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void ReportMemory()
    {
        std::FILE* status = std::fopen("/proc/self/status", "r");
        if (!status)
            return;
        char line[256];
        long kib = 0;
        while (std::fgets(line, sizeof line, status)) {
            if (std::sscanf(line, "VmRSS: %ld", &kib) == 1)
                std::printf("rss_kib %ld\n", kib);
            else if (std::sscanf(line, "VmHWM: %ld", &kib) == 1)
                std::printf("peak_rss_kib %ld\n", kib);
        }
        std::fclose(status);
        std::fflush(stdout);
    }

    bool printSize_;
    bool painted_ = false;
};

// The programs run on the offscreen platform unless told otherwise, so that
// none waits for a display.
inline void UseOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
