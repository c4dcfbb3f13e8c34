#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Ends the program as soon as the watched window has been painted once.  The
// first paint event of the top-level window is let through, so the window
// and all its children (their texts included) are painted and flushed in that
// same pass; the exit is queued behind it and runs when the event loop next
// gets control, and ends the process at once.  With DAYTAB_REPORT_RSS set in
// the environment the resident memory at that moment is printed first, as
// "rss_kib N" and "peak_rss_kib N".
class ExitAfterFirstFrame : public QObject {
public:
    explicit ExitAfterFirstFrame(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted_ && event->type() == QEvent::Paint && watched == parent()) {
            painted_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    if (!qEnvironmentVariableIsEmpty("DAYTAB_REPORT_RSS"))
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

    bool painted_ = false;
};

// The programs run on the offscreen platform unless told otherwise, so that
// none waits for a display.
inline void UseOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
