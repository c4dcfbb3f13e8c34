#include "today_clock.h"

#include "text/date_text.h"

#include <QGuiApplication>
#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace daytab {

TodayClock::TodayClock(QObject* parent) : QObject(parent), now_([] { return QDateTime::currentDateTime(); })
{
    // A coarse timer may fire a little early; check() then sets it again.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TodayClock::check);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && timer_.isActive())
            check();
    });
}

void TodayClock::setNow(Now now)
{
    now_ = std::move(now);
    if (timer_.isActive())
        start();
}

void TodayClock::start()
{
    seen_ = now_().date();
    check();
}

CalendarDate TodayClock::today() const
{
    return FromQDate(now_().date());
}

qint64 TodayClock::MsecsToNextDay(const QDateTime& now)
{
    return now.msecsTo(now.date().addDays(1).startOfDay(now.timeZone()));
}

void TodayClock::check()
{
    const QDateTime now = now_();
    if (now.date() != seen_) {
        seen_ = now.date();
        emit dayChanged(FromQDate(seen_));
    }
    // A millisecond past midnight, so that the clock reads the new day.
    const qint64 wait = std::clamp<qint64>(MsecsToNextDay(now) + 1, 1, std::numeric_limits<int>::max());
    timer_.start(static_cast<int>(wait));
}

} // namespace daytab
