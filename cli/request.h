#pragma once

#include "ical/holiday_calendar.h"
#include "model/region_holidays.h"

#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>

namespace daytab {

// What the arguments ask for, as the option parser has read them.
struct Request {
    enum class Action { Add, Subtract, Count, Import, Export, List, RemoveBefore, Regions, SetRegion, Work, NoWork,
                        Subscribe, Subscriptions, Refresh, Unsubscribe } action =
        Action::Add;
    int count = 0;                 // --add N, --subtract N
    QString calendarFile;          // --import FILE, --export FILE
    YearSpan years;                // --years A-B, or this year and the next
    bool yearsGiven = false;       // --years was given
    QString address;               // --subscribe URL, --unsubscribe URL
    QStringList dates;             // the DATE arguments; the DATE of --remove-before, --work and --no-work
    QString settingsFile;          // --settings FILE; empty: the window's file
    bool localeFormat = false;
    std::optional<RegionCalendar> region;   // --region CODE, in place of the file's; --set-region CODE
};

// The standard streams of one run.
struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// The runs of the actions, each in a file of its own.  Each returns the exit
// status (see RunCommandLine).
int RunWorkingDayAnswers(const Request& request, const Streams& streams);   // --add, --subtract, --count
int RunImport(const Request& request, const Streams& streams);
int RunExport(const Request& request, const Streams& streams);
int RunList(const Request& request, const Streams& streams);
int RunRemoveBefore(const Request& request, const Streams& streams);
int RunRegions(const Request& request, const Streams& streams);     // --regions
int RunSetRegion(const Request& request, const Streams& streams);   // --set-region
int RunWork(const Request& request, const Streams& streams);        // --work, --no-work
int RunSubscribe(const Request& request, const Streams& streams);
int RunSubscriptions(const Request& request, const Streams& streams);
int RunRefresh(const Request& request, const Streams& streams);
int RunUnsubscribe(const Request& request, const Streams& streams);

} // namespace daytab
