#include "ui/lock_wait.h"

#include "text/message_text.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressDialog>
#include <QScreen>
#include <QWidget>

#include <atomic>
#include <optional>
#include <thread>

namespace daytab {

namespace {

QString WaitingText(const QString& path, qint64 holder)
{
    return JoinSentences(SettingsFileLock::Busy(path, holder),
                         LockWait::tr("Save goes on as soon as it has finished."));
}

// Puts the box below the window, as wide as it, or above it where the
// screen has no room below: over the window it would hide what the window
// goes on showing.
void PlaceBeside(QWidget& box, const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    box.setMinimumWidth(window.width());
    box.adjustSize();
    const QScreen* screen = window.screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
    const int height = box.frameGeometry().height();
    int top = frame.bottom() + 1;
    if (room.isValid() && top + height > room.bottom() && frame.top() - height >= room.top())
        top = frame.top() - height;
    box.move(frame.left(), top);
}

} // namespace

std::variant<SettingsFileLock, QString> LockWait::Take(QWidget* parent, const QString& path)
{
    // Most of the time nobody holds the lock: then it is had at once.
    bool busy = false;
    qint64 firstHolder = 0;
    std::variant<SettingsFileLock, QString> first = SettingsFileLock::TakeWaiting(path, [&](qint64 holder) {
        busy = true;
        firstHolder = holder;
        return false;
    });
    if (!busy)
        return first;

    QProgressDialog box(QString(), QString(), 0, 0, parent);
    box.setObjectName(QStringLiteral("lockWait"));
    box.setWindowTitle(tr("DAYTAB"));
    box.setWindowModality(Qt::NonModal);   // the window goes on working meanwhile
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setMinimumDuration(0);
    auto* text = new QLabel(WaitingText(path, firstHolder));
    text->setWordWrap(true);
    box.setLabel(text);
    box.setCancelButtonText(tr("Cancel"));
    if (parent != nullptr) {
        box.setFont(parent->font());
        PlaceBeside(box, *parent->window());
    }

    std::atomic<bool> cancelled{false};
    std::atomic<qint64> shown{firstHolder};
    QEventLoop loop;
    QObject::connect(&box, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    std::optional<std::variant<SettingsFileLock, QString>> result;
    std::thread waiter([&] {
        result.emplace(SettingsFileLock::TakeWaiting(path, [&](qint64 holder) {
            if (holder != 0 && shown.exchange(holder) != holder)
                QMetaObject::invokeMethod(
                    &box, [&box, path, holder] { box.setLabelText(WaitingText(path, holder)); },
                    Qt::QueuedConnection);
            return !cancelled;
        }));
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    box.show();
    loop.exec();
    waiter.join();
    box.hide();
    if (cancelled)
        return QString();   // a lock had just as the user gave up goes again at once
    return std::move(*result);
}

} // namespace daytab
