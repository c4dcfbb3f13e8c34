#include "date_text.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>

namespace daytab {

namespace {

// The data file's date form, as QDate reads and writes it.
constexpr QStringView kFileDateFormat = u"M/d/yyyy";

// 1 January 0001 (serial 1) is Julian day 1721426.
constexpr qint64 kJulianDayOfSerialZero = 1721425;

// The locale's short date format with every two-digit year field "yy"
// widened to "yyyy" (or, for `digits` 2, narrowed back to "yy").
QString shortFormat(const QLocale& locale, int digits)
{
    static const QRegularExpression yearField(QStringLiteral("y+"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(yearField, digits == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"));
    return format;
}

} // namespace

QDate ToQDate(CalendarDate d)
{
    return d.isNull() ? QDate() : QDate::fromJulianDay(d.serial() + kJulianDayOfSerialZero);
}

CalendarDate FromQDate(const QDate& d)
{
    return d.isValid() ? CalendarDate::fromSerial(d.toJulianDay() - kJulianDayOfSerialZero) : CalendarDate();
}

QString ShortDateText(CalendarDate d, const QLocale& locale)
{
    return d.isNull() ? QString() : locale.toString(ToQDate(d), shortFormat(locale, 4));
}

CalendarDate ParseDateText(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (const QDate d = locale.toDate(trimmed, shortFormat(locale, 4)); d.isValid())
        return FromQDate(d);
    if (const QDate d = locale.toDate(trimmed, shortFormat(locale, 2)); d.isValid()) {
        // Qt reads "yy" as 1900-1999; move 00-49 into this century.
        return FromQDate(d.year() < 1950 ? d.addYears(100) : d);
    }
    if (const QDate d = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd")); d.isValid())
        return FromQDate(d);
    return {};
}

QString MonthTitle(CalendarDate d, const QLocale& locale)
{
    return locale.toString(ToQDate(d), QStringLiteral("MMM yyyy"));
}

QByteArray FormatCalendarFileDate(CalendarDate d)
{
    return ToQDate(d).toString(kFileDateFormat).toLatin1();
}

CalendarDate ParseCalendarFileDate(QByteArrayView text)
{
    return FromQDate(QDate::fromString(QString::fromLatin1(text.trimmed()), kFileDateFormat));
}

} // namespace daytab
