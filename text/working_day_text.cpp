#include "working_day_text.h"

#include "text/date_text.h"

#include <QCoreApplication>
#include <QDate>

namespace daytab {

namespace {

class WorkingDayText {
    Q_DECLARE_TR_FUNCTIONS(daytab::WorkingDayText)
};

} // namespace

QString WorkingDateNote(const DayStatus& status, const std::string& regionCode)
{
    if (!status.worked())
        return {};
    const QString code = QString::fromStdString(regionCode);
    if (status.madeUp)
        //: A weekend date that the region's government made a working day in
        //: exchange for a day off elsewhere, with the region's code, as in
        //: "working day (make-up day, CN)".  Lower case: it follows a date.
        return WorkingDayText::tr("working day (make-up day, %1)").arg(code);
    if (status.kind == DayKind::WorkedHoliday)
        //: A public holiday of the region that the user works: the holiday's
        //: name and the region's code, as in "working day (Spring Festival
        //: worked, public holiday, CN)".  Lower case: it follows a date.
        return WorkingDayText::tr("working day (%1 worked, public holiday, %2)")
            .arg(QString::fromStdString(status.name), code);
    //: A weekend date that the user made a working day.  Lower case: it
    //: follows a date.
    return WorkingDayText::tr("working day (worked weekend day)");
}

QString WorkingDateDescription(CalendarDate d, const DayStatus& status, const std::string& regionCode,
                               const QLocale& locale)
{
    const QString note = WorkingDateNote(status, regionCode);
    if (note.isEmpty() || d.isNull())
        return {};
    //: A cell's tooltip: the long date and what kind of working day it is,
    //: as in "Saturday, 14 February 2026: working day (make-up day, CN)".
    return WorkingDayText::tr("%1: %2").arg(locale.toString(ToQDate(d), QLocale::LongFormat), note);
}

} // namespace daytab
