#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdlib>

// Ends the program as soon as the watched window has been painted once.  The
// first paint event of the top-level window is let through, so the window
// and all its children are painted and flushed in that same pass; the exit
// is queued behind it and runs when the event loop next gets control.
class ExitAfterFirstFrame : public QObject {
public:
    explicit ExitAfterFirstFrame(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted_ && event->type() == QEvent::Paint && watched == parent()) {
            painted_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

// Both programs run on the offscreen platform unless told otherwise, so that
// neither waits for a display.
inline void UseOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
