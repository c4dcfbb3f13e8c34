#include "ui/lock_wait.h"

#include "text/message_text.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QWidget>

#include <atomic>
#include <optional>
#include <thread>

namespace daytab {

namespace {

QString WaitingText(const QString& path, qint64 holder)
{
    return JoinSentences(CalendarFileLock::Busy(path, holder),
                         LockWait::tr("Save goes on as soon as it has finished."));
}

} // namespace

std::variant<CalendarFileLock, QString> LockWait::Take(QWidget* parent, const QString& path)
{
    // Most of the time nobody holds the lock: then it is had at once.
    bool busy = false;
    qint64 firstHolder = 0;
    std::variant<CalendarFileLock, QString> first = CalendarFileLock::TakeWaiting(path, [&](qint64 holder) {
        busy = true;
        firstHolder = holder;
        return false;
    });
    if (!busy)
        return first;

    QProgressDialog box(WaitingText(path, firstHolder), QString(), 0, 0, parent);
    box.setObjectName(QStringLiteral("lockWait"));
    box.setWindowTitle(tr("DAYTAB"));
    box.setWindowModality(Qt::NonModal);   // the window goes on working meanwhile
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setMinimumDuration(0);
    if (parent != nullptr)
        box.setFont(parent->font());
    box.setCancelButtonText(tr("Cancel"));

    std::atomic<bool> cancelled{false};
    std::atomic<qint64> shown{firstHolder};
    QEventLoop loop;
    QObject::connect(&box, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    std::optional<std::variant<CalendarFileLock, QString>> result;
    std::thread waiter([&] {
        result.emplace(CalendarFileLock::TakeWaiting(path, [&](qint64 holder) {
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
