#include "weekday_names.h"

#include <QCoreApplication>

#include <cassert>

namespace daytab {

namespace {

class Weekdays {
    Q_DECLARE_TR_FUNCTIONS(daytab::Weekdays)
};

struct Names {
    const char* name;
    const char* header;
};

constexpr Names kNames[] = {
    {QT_TRANSLATE_NOOP("daytab::Weekdays", "Sunday"),
     //: A weekday's name in the month view's header, in three or four letters
     //: at most (the cell is narrow).
     QT_TRANSLATE_NOOP("daytab::Weekdays", "Sun")},
    {QT_TRANSLATE_NOOP("daytab::Weekdays", "Monday"), QT_TRANSLATE_NOOP("daytab::Weekdays", "Mon")},
    {QT_TRANSLATE_NOOP("daytab::Weekdays", "Tuesday"), QT_TRANSLATE_NOOP("daytab::Weekdays", "Tue")},
    {QT_TRANSLATE_NOOP("daytab::Weekdays", "Wednesday"), QT_TRANSLATE_NOOP("daytab::Weekdays", "Wed")},
    {QT_TRANSLATE_NOOP("daytab::Weekdays", "Thursday"), QT_TRANSLATE_NOOP("daytab::Weekdays", "Thu")},
    {QT_TRANSLATE_NOOP("daytab::Weekdays", "Friday"), QT_TRANSLATE_NOOP("daytab::Weekdays", "Fri")},
    {QT_TRANSLATE_NOOP("daytab::Weekdays", "Saturday"), QT_TRANSLATE_NOOP("daytab::Weekdays", "Sat")},
};

const Names& NamesOf(int weekday)
{
    assert(weekday >= 1 && weekday <= 7);
    return kNames[weekday - 1];
}

} // namespace

std::string_view EnglishWeekdayName(int weekday)
{
    return NamesOf(weekday).name;
}

QString WeekdayName(int weekday)
{
    return Weekdays::tr(NamesOf(weekday).name);
}

QString WeekdayHeaderName(int weekday)
{
    return Weekdays::tr(NamesOf(weekday).header);
}

} // namespace daytab
