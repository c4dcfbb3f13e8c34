#include "week_text.h"

#include "text/date_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace daytab {

int IsoWeek(CalendarDate d)
{
    return d.isNull() ? 0 : ToQDate(d).weekNumber();
}

QString WeekNumberHeading()
{
    //: Over the column of ISO week numbers beside the month's rows: the
    //: locale's usual abbreviation of "week" ("KW" in German), in at most
    //: about 22 pixels.
    return QCoreApplication::translate("daytab::WeekText", "W");
}

QString WeekText(CalendarDate d)
{
    //: An ISO week number in words, in tooltips and for screen readers:
    //: "Week 13".
    return QCoreApplication::translate("daytab::WeekText", "Week %1").arg(QLocale().toString(IsoWeek(d)));
}

} // namespace daytab
