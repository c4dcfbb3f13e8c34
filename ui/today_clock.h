#pragma once

// moc cannot parse the C++20 headers that the date includes.
#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#endif

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace daytab {

// Today's date while the window is open: it says when the local day has
// changed, at the next local midnight (the start of the next day where a
// clock change skips midnight) and when the program comes back to the front
// (a timer does not run while the computer sleeps).  The time of day comes
// from a clock that tests may set.
class TodayClock : public QObject {
    Q_OBJECT

public:
    using Now = std::function<QDateTime()>;

    // Reads the system's local time until setNow() says otherwise.
    explicit TodayClock(QObject* parent);

    // The clock to read, from now on; watching starts again from its day.
    void setNow(Now now);
    // Starts watching from the clock's present day (again).
    void start();
    // The clock's day now.
    CalendarDate today() const;

    // Milliseconds from `now` to the start of the next day in its time zone.
    static qint64 MsecsToNextDay(const QDateTime& now);

signals:
    // The clock's day is no longer the one it last said.
    void dayChanged(CalendarDate today);

private:
    // Says a new day if there is one, and sets the timer for the next.
    void check();

    Now now_;
    QTimer timer_;
    QDate seen_;
};

} // namespace daytab
