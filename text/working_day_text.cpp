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

QString WorkingDateDescription(CalendarDate d, const DayStatus& status, const std::string& regionCode,
                               const QLocale& locale)
{
    if (!status.worked() || d.isNull())
        return {};
    const QString date = locale.toString(ToQDate(d), QLocale::LongFormat);
    const QString code = QString::fromStdString(regionCode);
    if (status.madeUp)
        //: A weekend date that the region's government made a working day in
        //: exchange for a day off elsewhere: the long date and the region's
        //: code, as in "Saturday, 14 February 2026: working day (make-up day, CN)".
        return WorkingDayText::tr("%1: working day (make-up day, %2)").arg(date, code);
    if (status.kind == DayKind::WorkedHoliday)
        //: A public holiday of the region that the user works: the long date,
        //: the holiday's name and the region's code, as in "Monday, 16
        //: February 2026: working day (Spring Festival worked, public holiday, CN)".
        return WorkingDayText::tr("%1: working day (%2 worked, public holiday, %3)")
            .arg(date, QString::fromStdString(status.name), code);
    //: A weekend date that the user made a working day, as in "Saturday, 7
    //: March 2026: working day (worked weekend day)".
    return WorkingDayText::tr("%1: working day (worked weekend day)").arg(date);
}

} // namespace daytab
