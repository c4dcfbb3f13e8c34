#include "date_text.h"

#include "typed_text.h"

#include <QDate>
#include <QList>
#include <QString>

namespace daytab {

namespace {

// The data file's date form, as QDate reads and writes it.
constexpr QStringView kFileDateFormat = u"M/d/yyyy";

// 1 January 0001 (serial 1) is Julian day 1721426.
constexpr qint64 kJulianDayOfSerialZero = 1721425;

// The locale's short date format, field by field.
struct ShortFormat {
    QString writing;     // every year with four digits
    QString reading;     // the same with one-letter day and month numbers,
                         // which Qt reads with or without a leading zero,
                         // and without direction marks
    int numberFields = 0;   // day, month and year numbers, in order
    int yearField = -1;     // which of them is the year
};

ShortFormat ShortFormatOf(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    ShortFormat out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted text runs to the next quote, or to the end.
            qsizetype end = format.indexOf(u'\'', i + 1);
            if (end < 0)
                end = format.size() - 1;
            const QStringView quoted = QStringView(format).sliced(i, end - i + 1);
            out.writing += quoted;
            out.reading += quoted;
            i += quoted.size();
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        const QString field(run, c);
        if (c == u'y') {
            out.yearField = out.numberFields++;
            out.writing += u"yyyy";
            out.reading += u"yyyy";
        } else if ((c == u'd' || c == u'M') && run <= 2) {
            ++out.numberFields;
            out.writing += field;
            out.reading += c;
        } else {
            out.writing += field;
            if (!IsDirectionMark(c))
                out.reading += field;
        }
        i += run;
    }
    return out;
}

constexpr bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The runs of ASCII digits in `text`: where each starts and how long it is.
struct DigitRun {
    qsizetype start, length;
};
QList<DigitRun> DigitRuns(QStringView text)
{
    QList<DigitRun> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!IsAsciiDigit(text[i].unicode())) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && IsAsciiDigit(text[j].unicode()))
            ++j;
        runs.append({i, j - i});
        i = j;
    }
    return runs;
}

// The day Qt reads from `text` in `format`, when it is a day the calendar
// holds: Qt's "yyyy" takes a sign, which no typed date has.
CalendarDate ReadWithFormat(const QLocale& locale, const QString& text, const QString& format)
{
    const QDate d = locale.toDate(text, format);
    return d.isValid() && d.year() >= 1 ? FromQDate(d) : CalendarDate();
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
    return d.isNull() ? QString() : locale.toString(ToQDate(d), ShortFormatOf(locale).writing);
}

CalendarDate ParseDateText(const QString& text, const QLocale& locale)
{
    // Qt reads the fields in the locale's format.  Done here: dropping the
    // direction marks, which Qt would match literally; the locale's digits as
    // ASCII ones, which Qt reads in every locale (it reads most locales' own
    // digits too, but not those beyond U+FFFF, such as Adlam's); and the
    // century of a two-digit year, as Qt reads "yy" as 1900-1999 and so would
    // refuse 29 February 2000 typed as "29/2/00".
    QString typed = FoldTypedText(text, locale).trimmed();
    const QList<DigitRun> runs = DigitRuns(typed);
    const bool iso = typed.size() == 10 && runs.size() == 3 && runs[0].length == 4 && runs[1].length == 2 &&
                     runs[2].length == 2 && typed[4] == u'-' && typed[7] == u'-';
    if (iso)
        return ReadWithFormat(QLocale::c(), typed, QStringLiteral("yyyy-MM-dd"));

    const ShortFormat format = ShortFormatOf(locale);
    // Every number of the format is a run of digits in the text: a text with
    // more or fewer runs (a time of day, a missing year) is no date.
    if (runs.size() != format.numberFields || format.yearField < 0)
        return {};
    if (const DigitRun year = runs[format.yearField]; year.length == 2) {
        const int yy = QStringView(typed).sliced(year.start, 2).toInt();
        typed.insert(year.start, yy < 50 ? u"20" : u"19");
    }
    return ReadWithFormat(locale, typed, format.reading);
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
