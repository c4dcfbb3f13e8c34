// Dates as the window writes and reads them.  Divisions:
//   the short form                 the locale's short date, field by field,
//                                  and typed digits read with it
//   the long and medium forms      month and weekday names typed in any case
//                                  and form, read by WordFormReader
//   to and from Qt's dates         ToQDate, FromQDate, ShortDateText,
//                                  ParseDateText
//   names and titles               LocaleWeekdayName, MonthTitle,
//                                  LongMonthTitle
//   the settings file's form       FormatSettingsFileDate,
//                                  ParseSettingsFileDate
#include "date_text.h"

#include "text/iso_date.h"
#include "text/typed_text.h"

#include <QChar>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <string_view>

namespace daytab {

namespace {

// The settings file's date form, as QDate reads and writes it.
constexpr QStringView kFileDateFormat = u"M/d/yyyy";

// 1 January 0001 (serial 1) is Julian day 1721426.  The dates cross to Qt's
// by Julian day rather than through QDate's std::chrono constructors and
// toStdSysDays(): Qt's header offers those only when the standard library
// announces complete C++20 <chrono> (__cpp_lib_chrono >= 201907), and GCC
// 12's libstdc++ does not (its time zones and formatting are missing), so
// under GCC 12 they are not there.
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

// --- The locale's long and medium forms ---------------------------------------
//
// "Thursday, December 24, 2026", "December 24, 2026" and "Dec 24, 2026" in
// en_US; "24. Dez. 2026" in de_DE; "2026年12月24日" in ja_JP.  Qt's own reader
// fails in some locales (where one month name starts another, or the digits
// lie beyond U+FFFF), so the text is matched here against the format's
// fields, trying every month and weekday name that fits.

struct WordField {
    enum class Kind { Literal, Day, Month, MonthName, Weekday, Year };
    Kind kind = Kind::Literal;
    QString literal;   // folded as typed text is
};

// The fields of a date format of QLocale's.
QList<WordField> WordFieldsOf(const QString& format, const QLocale& locale)
{
    using Kind = WordField::Kind;
    QList<WordField> fields;
    QString literal;
    const auto flush = [&] {
        if (!literal.isEmpty())
            fields.append({Kind::Literal, FoldTypedText(literal, locale)});
        literal.clear();
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted text runs to the next quote; two quotes are one.
            qsizetype end = format.indexOf(u'\'', i + 1);
            if (end < 0)
                end = format.size();
            literal += end == i + 1 ? QStringLiteral("'") : format.sliced(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        Kind kind = Kind::Literal;
        if (c == u'd')
            kind = run <= 2 ? Kind::Day : Kind::Weekday;
        else if (c == u'M')
            kind = run <= 2 ? Kind::Month : Kind::MonthName;
        else if (c == u'y')
            kind = Kind::Year;
        if (kind == Kind::Literal) {
            literal += format.sliced(i, run);
        } else {
            flush();
            fields.append({kind, {}});
        }
        i += run;
    }
    flush();
    return fields;
}

bool IsSeparator(QChar c) { return c.isSpace() || c.isPunct(); }

// The fields without the weekday's name and the blanks and punctuation that
// part it from its neighbour ("dddd, d MMMM yyyy" becomes "d MMMM yyyy",
// "yyyy年M月d日dddd" becomes "yyyy年M月d日").
QList<WordField> WithoutWeekday(QList<WordField> fields)
{
    using Kind = WordField::Kind;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].kind != Kind::Weekday)
            continue;
        fields.removeAt(i);
        const bool last = i == fields.size();
        const qsizetype next = last ? i - 1 : i;   // the literal after it, or before it at the end
        if (next >= 0 && fields[next].kind == Kind::Literal) {
            QString& text = fields[next].literal;
            if (last)
                while (!text.isEmpty() && IsSeparator(text.back()))
                    text.chop(1);
            else
                while (!text.isEmpty() && IsSeparator(text.front()))
                    text.remove(0, 1);
            if (text.isEmpty())
                fields.removeAt(next);
        }
        --i;
    }
    return fields;
}

// A name and what it names: a month 1..12, or a weekday 1 = Monday .. 7.
struct Name {
    QString text;
    int number;
};

// The locale's month and weekday names, long and short, standing alone and
// within a date, folded as typed text is; the longest first, so that the
// longest of several names that start the same is tried first.
struct WordNames {
    QList<Name> months, weekdays;

    explicit WordNames(const QLocale& locale)
    {
        // A name with a digit in it (Tibetan numbers its months) may be typed
        // with ASCII digits too.
        const auto add = [&locale](QList<Name>& names, const QString& name, int number) {
            const QString folded = FoldTypedText(name, locale);
            names.append({folded, number});
            QString ascii = folded;
            for (QChar& c : ascii)
                if (c.isDigit())
                    c = QChar(static_cast<char16_t>(u'0' + c.digitValue()));
            if (ascii != folded)
                names.append({ascii, number});
        };
        for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (int m = 1; m <= 12; ++m) {
                add(months, locale.monthName(m, type), m);
                add(months, locale.standaloneMonthName(m, type), m);
            }
            for (int w = 1; w <= 7; ++w) {
                add(weekdays, locale.dayName(w, type), w);
                add(weekdays, locale.standaloneDayName(w, type), w);
            }
        }
        for (QList<Name>* names : {&months, &weekdays}) {
            names->removeIf([](const Name& n) { return n.text.isEmpty(); });
            std::stable_sort(names->begin(), names->end(),
                             [](const Name& a, const Name& b) { return a.text.size() > b.text.size(); });
        }
    }
};

// Reads folded, trimmed text against the fields, every name that fits tried
// in turn until the whole text is read as a real day (with the weekday it
// names, if it names one).
class WordFormReader {
public:
    // With `anyWeekday` a weekday that is not the date's still gives the
    // date; weekday() then tells which one the text names.
    WordFormReader(QStringView text, const QList<WordField>& fields, const WordNames& names, bool anyWeekday = false)
        : text_(text), fields_(fields), names_(names), anyWeekday_(anyWeekday)
    {
    }

    CalendarDate read() { return match(0, 0); }

    // The weekday the text names, 1 = Monday .. 7 = Sunday as Qt numbers
    // them; 0 for none.
    int weekday() const { return weekday_; }

private:
    using Kind = WordField::Kind;

    CalendarDate match(qsizetype field, qsizetype at)
    {
        if (field == fields_.size())
            return at == text_.size() ? day() : CalendarDate();
        const WordField& f = fields_[field];
        switch (f.kind) {
        case Kind::Literal: {
            const qsizetype end = matchLiteral(f.literal, at);
            return end < 0 ? CalendarDate() : match(field + 1, end);
        }
        case Kind::Day:
        case Kind::Month:
        case Kind::Year: {
            qsizetype end = at;
            while (end < text_.size() && IsAsciiDigit(text_[end].unicode()))
                ++end;
            const qsizetype digits = end - at;
            if (f.kind == Kind::Year ? digits != 4 : digits < 1 || digits > 2)
                return {};
            (f.kind == Kind::Day ? day_ : f.kind == Kind::Month ? month_ : year_) = text_.sliced(at, digits).toInt();
            return match(field + 1, end);
        }
        case Kind::MonthName:
        case Kind::Weekday:
            for (const Name& name : f.kind == Kind::MonthName ? names_.months : names_.weekdays) {
                if (!text_.sliced(at).startsWith(name.text, Qt::CaseInsensitive))
                    continue;
                (f.kind == Kind::MonthName ? month_ : weekday_) = name.number;
                if (const CalendarDate d = match(field + 1, at + name.text.size()); !d.isNull())
                    return d;
            }
            return {};
        }
        return {};
    }

    // Where the literal ends in the text from `at`, or -1 when it is not
    // there.  Letters match in any case, and a run of blanks matches any run
    // of blanks, so that a typed space stands for the locale's no-break one.
    qsizetype matchLiteral(const QString& literal, qsizetype at) const
    {
        for (qsizetype i = 0; i < literal.size();) {
            if (literal[i].isSpace()) {
                if (at >= text_.size() || !text_[at].isSpace())
                    return -1;
                while (i < literal.size() && literal[i].isSpace())
                    ++i;
                while (at < text_.size() && text_[at].isSpace())
                    ++at;
                continue;
            }
            if (at >= text_.size() || text_[at].toCaseFolded() != literal[i].toCaseFolded())
                return -1;
            ++i;
            ++at;
        }
        return at;
    }

    CalendarDate day() const
    {
        const CalendarDate d = CalendarDate::fromYmd(year_, month_, day_);
        // Qt numbers weekdays from Monday, the calendar from Sunday.
        if (d.isNull() || (!anyWeekday_ && weekday_ != 0 && weekday_ % 7 + 1 != d.weekday()))
            return {};
        return d;
    }

    QStringView text_;
    const QList<WordField>& fields_;
    const WordNames& names_;
    bool anyWeekday_;
    int day_ = 0, month_ = 0, year_ = 0, weekday_ = 0;
};

// The day that folded, trimmed text names in the locale's long form, with or
// without the weekday, and with long or short month names.
CalendarDate ReadWordForm(QStringView typed, const QLocale& locale)
{
    const QList<WordField> full = WordFieldsOf(locale.dateFormat(QLocale::LongFormat), locale);
    const WordNames names(locale);
    for (const QList<WordField>& fields : {full, WithoutWeekday(full)})
        if (const CalendarDate d = WordFormReader(typed, fields, names).read(); !d.isNull())
            return d;
    return {};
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

QString ShortDateFormat(const QLocale& locale)
{
    return ShortFormatOf(locale).writing;
}

QString ShortDateText(CalendarDate d, const QLocale& locale)
{
    return d.isNull() ? QString() : locale.toString(ToQDate(d), ShortDateFormat(locale));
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
    if (iso) {
        const QByteArray latin1 = typed.toLatin1();
        const IsoDateText read = ReadIsoDate(std::string_view(latin1.constData(), static_cast<std::size_t>(latin1.size())));
        return read.form == IsoDateText::Form::Date ? read.date : CalendarDate();
    }

    const ShortFormat format = ShortFormatOf(locale);
    // Every number of the format is a run of digits in the text: a text with
    // more or fewer runs (a time of day, a missing year) is no short date.
    if (runs.size() == format.numberFields && format.yearField >= 0) {
        QString shortText = typed;
        if (const DigitRun year = runs[format.yearField]; year.length == 2) {
            const int yy = QStringView(shortText).sliced(year.start, 2).toInt();
            shortText.insert(year.start, yy < 50 ? u"20" : u"19");
        }
        if (const CalendarDate d = ReadWithFormat(locale, shortText, format.reading); !d.isNull())
            return d;
    }
    return ReadWordForm(typed, locale);
}

std::optional<OtherWeekday> LongDateWithOtherWeekday(const QString& text, const QLocale& locale)
{
    const QString typed = FoldTypedText(text, locale).trimmed();
    const QList<WordField> fields = WordFieldsOf(locale.dateFormat(QLocale::LongFormat), locale);
    const WordNames names(locale);
    WordFormReader reader(typed, fields, names, true);
    const CalendarDate d = reader.read();
    // Qt numbers weekdays from Monday, the calendar from Sunday.
    const int named = reader.weekday() == 0 ? 0 : reader.weekday() % 7 + 1;
    if (d.isNull() || named == 0 || named == d.weekday())
        return std::nullopt;
    return OtherWeekday{d, named};
}

namespace {

// `format` with its month names (MMM, MMMM) replaced by the quoted
// standalone names of `month`: a name that stands alone, in the nominative
// ("май 2026", not the "мая" of "5 мая 2026").
QString WithStandaloneMonthName(const QString& format, int month, const QLocale& locale)
{
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] == u'\'') {
            // Quoted text runs to the next quote and stays as it is.
            qsizetype end = format.indexOf(u'\'', i + 1);
            end = end < 0 ? format.size() : end + 1;
            out += format.sliced(i, end - i);
            i = end;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == format[i])
            ++run;
        if (format[i] == u'M' && run >= 3) {
            QString name = locale.standaloneMonthName(month, run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            out += u'\'' + name.replace(u'\'', QStringLiteral("''")) + u'\'';
        } else {
            out += format.sliced(i, run);
        }
        i += run;
    }
    return out;
}

QString TitleOf(CalendarDate d, const QLocale& locale, const QString& format)
{
    const QDate date = ToQDate(d);
    return locale.toString(date, WithStandaloneMonthName(format, date.month(), locale));
}

} // namespace

QString LocaleWeekdayName(int weekday, QLocale::FormatType format, const QLocale& locale)
{
    return locale.dayName(weekday == 1 ? Qt::Sunday : weekday - 1, format);
}

QString MonthTitle(CalendarDate d, const QLocale& locale)
{
    //: The month title above the month view, as a date format: MMM is the
    //: abbreviated name of the month, MMMM its full name (both as they stand
    //: alone, in the nominative), M its number and yyyy the year; text in
    //: single quotes is shown as it stands.  The title must fit in about 170
    //: pixels.
    return TitleOf(d, locale, QCoreApplication::translate("daytab::DateText", "MMM yyyy"));
}

QString LongMonthTitle(CalendarDate d, const QLocale& locale)
{
    //: The month on display as a screen reader says it, as a date format:
    //: MMMM is the full name of the month (as it stands alone, in the
    //: nominative), M its number and yyyy the year; text in single quotes is
    //: shown as it stands.
    return TitleOf(d, locale, QCoreApplication::translate("daytab::DateText", "MMMM yyyy"));
}

QByteArray FormatSettingsFileDate(CalendarDate d)
{
    return ToQDate(d).toString(kFileDateFormat).toLatin1();
}

CalendarDate ParseSettingsFileDate(QByteArrayView text)
{
    return FromQDate(QDate::fromString(QString::fromLatin1(text.trimmed()), kFileDateFormat));
}

} // namespace daytab
