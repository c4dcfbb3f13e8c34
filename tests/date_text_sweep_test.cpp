// Every locale Qt knows: the short date text the program writes reads back
// as the same day, and so do the forms a user of that locale types (with or
// without leading zeros, a two- or four-digit year, the locale's digits,
// ASCII or full-width ones, without the invisible direction marks, ISO, and
// the locale's long and medium forms as Qt writes them).  The default run
// takes the days where date texts go wrong (BoundaryDays) in every form; the
// full sweep takes every day from 1900 to 2100, one form a day in turn.  The
// locales are split into shards, one test each, so that ctest runs them side
// by side.

#include "date_text.h"
#include "test_printers.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// The sanitizer build sweeps every DAYTAB_SWEEP_DAY_STEP-th day only.
#ifndef DAYTAB_SWEEP_DAY_STEP
#define DAYTAB_SWEEP_DAY_STEP 1
#endif

namespace daytab {

namespace {

constexpr int kShards = 48;
constexpr int kBoundaryShards = 8;
constexpr CalendarDate kFirstDay = CalendarDate::fromYmd(1900, 1, 1);
constexpr CalendarDate kLastDay = CalendarDate::fromYmd(2100, 12, 31);

const QList<QLocale>& AllLocales()
{
    static const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return all;
}

// Every decimal digit, whatever its script, as the ASCII one.
QString AsciiDigits(const QString& text)
{
    QString out;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isDigit(c))
            out += QChar(u'0' + QChar::digitValue(c));
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

// ASCII digits as full-width ones, or with `allAscii` every printable ASCII
// character, as an input method for Chinese, Japanese or Korean types them.
QString FullWidth(const QString& text, bool allAscii)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (allAscii && u > u' ' && u < 0x7F))
            c = QChar(static_cast<char16_t>(u - u'!' + 0xFF01));
    }
    return out;
}

QString WithoutMarks(QString text)
{
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{061C}]"));
    return text.remove(marks);
}

// A form of the locale's short date: the same field order and separators,
// the day and month numbers with or without a leading zero, a two- or
// four-digit year and no direction marks.
QString TypedFormat(const QLocale& locale, bool leadingZeros, bool fourDigitYear)
{
    static const QRegularExpression number(QStringLiteral("(?<![dM])(d{1,2}|M{1,2})(?![dM])"));
    static const QRegularExpression year(QStringLiteral("y+"));
    QString format = WithoutMarks(locale.dateFormat(QLocale::ShortFormat));
    QString out;
    qsizetype done = 0;
    for (auto it = number.globalMatch(format); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(format).sliced(done, m.capturedStart() - done);
        out += QString(leadingZeros ? 2 : 1, m.captured().front());
        done = m.capturedEnd();
    }
    out += QStringView(format).sliced(done);
    return out.replace(year, fourDigitYear ? QStringLiteral("yyyy") : QStringLiteral("yy"));
}

// The locale's long format (Qt's, with the weekday: "dddd, MMMM d, yyyy" in
// en_US) without the weekday and the blanks and punctuation next to it
// ("MMMM d, yyyy"), and with the short month name for the medium form
// ("MMM d, yyyy").  Quoted text is left alone.
QString LongFormatWithoutWeekday(const QLocale& locale)
{
    static const QRegularExpression first(QStringLiteral("^d{3,4}(?:(?!')[\\s\\p{P}])*"));
    static const QRegularExpression last(QStringLiteral("(?:(?!')[\\s\\p{P}])*d{3,4}$"));
    static const QRegularExpression between(QStringLiteral("d{3,4}(?:(?!')[\\s\\p{P}])*"));
    QString format = locale.dateFormat(QLocale::LongFormat);
    return format.remove(first).remove(last).remove(between);
}
QString MediumFormat(const QLocale& locale)
{
    static const QRegularExpression longMonth(QStringLiteral("M{4}"));
    return LongFormatWithoutWeekday(locale).replace(longMonth, QStringLiteral("MMM"));
}

// The day a two-digit year names: 00-49 are 2000-2049, 50-99 1950-1999.
CalendarDate WithTwoDigitYear(CalendarDate d)
{
    const int yy = d.year() % 100;
    return CalendarDate::fromYmd(yy < 50 ? 2000 + yy : 1900 + yy, d.month(), d.day());
}

enum class Pattern { Short, Iso, Written, Long, LongWithoutWeekday, Medium };
enum class Digits { Locale, Ascii, FullWidth, FullWidthAll };

struct Form {
    const char* name;
    Pattern pattern;
    Digits digits;
    bool leadingZeros = true, fourDigitYear = true;   // of the short form
};

// Every day of the default run is typed in each of these forms; in the full
// sweep each day in one of them, in turn, so that every form meets every day
// of the month and every month of the year.
constexpr Form kForms[] = {
    {"leading zeros, four-digit year, locale digits", Pattern::Short, Digits::Locale, true, true},
    {"no leading zeros, four-digit year, locale digits", Pattern::Short, Digits::Locale, false, true},
    {"leading zeros, two-digit year, locale digits", Pattern::Short, Digits::Locale, true, false},
    {"no leading zeros, two-digit year, locale digits", Pattern::Short, Digits::Locale, false, false},
    {"leading zeros, four-digit year, ASCII digits", Pattern::Short, Digits::Ascii, true, true},
    {"no leading zeros, four-digit year, ASCII digits", Pattern::Short, Digits::Ascii, false, true},
    {"leading zeros, two-digit year, ASCII digits", Pattern::Short, Digits::Ascii, true, false},
    {"no leading zeros, two-digit year, ASCII digits", Pattern::Short, Digits::Ascii, false, false},
    {"ISO, ASCII digits", Pattern::Iso, Digits::Ascii},
    {"ISO, locale digits", Pattern::Iso, Digits::Locale},
    {"as written, ASCII digits", Pattern::Written, Digits::Ascii},
    {"no leading zeros, four-digit year, full-width digits", Pattern::Short, Digits::FullWidth, false, true},
    {"leading zeros, two-digit year, full-width digits", Pattern::Short, Digits::FullWidth, true, false},
    {"as written, all full-width", Pattern::Written, Digits::FullWidthAll},
    {"ISO, all full-width", Pattern::Iso, Digits::FullWidthAll},
    {"long, locale digits", Pattern::Long, Digits::Locale},
    {"long, ASCII digits", Pattern::Long, Digits::Ascii},
    {"long without weekday, locale digits", Pattern::LongWithoutWeekday, Digits::Locale},
    {"long without weekday, full-width digits", Pattern::LongWithoutWeekday, Digits::FullWidth},
    {"medium, locale digits", Pattern::Medium, Digits::Locale},
    {"medium, ASCII digits", Pattern::Medium, Digits::Ascii},
};

// The format of each form in one locale (empty for the program's own text).
struct LocaleForms {
    QString formats[std::size(kForms)];

    explicit LocaleForms(const QLocale& locale)
    {
        for (std::size_t f = 0; f < std::size(kForms); ++f) {
            const Form& form = kForms[f];
            switch (form.pattern) {
            case Pattern::Short: formats[f] = TypedFormat(locale, form.leadingZeros, form.fourDigitYear); break;
            case Pattern::Iso: formats[f] = QStringLiteral("yyyy-MM-dd"); break;
            case Pattern::Written: break;
            case Pattern::Long: formats[f] = locale.dateFormat(QLocale::LongFormat); break;
            case Pattern::LongWithoutWeekday: formats[f] = LongFormatWithoutWeekday(locale); break;
            case Pattern::Medium: formats[f] = MediumFormat(locale); break;
            }
        }
    }
};

// Day d typed in form f, and the day that text names.
struct Typed {
    QString text;
    CalendarDate names;
};
Typed TypeIn(const QLocale& locale, const LocaleForms& forms, std::size_t f, CalendarDate d)
{
    const Form& form = kForms[f];
    QString t = form.pattern == Pattern::Written ? ShortDateText(d, locale) : locale.toString(ToQDate(d), forms.formats[f]);
    if (form.digits != Digits::Locale)
        t = AsciiDigits(t);
    if (form.digits == Digits::FullWidth || form.digits == Digits::FullWidthAll)
        t = FullWidth(t, form.digits == Digits::FullWidthAll);
    const bool twoDigitYear = form.pattern == Pattern::Short && !form.fourDigitYear;
    return {t, twoDigitYear ? WithTwoDigitYear(d) : d};
}

// What went wrong in one locale: how often and the first example.
struct Misses {
    int count = 0;
    std::string example;
    void add(const char* what, CalendarDate day, const QString& text, CalendarDate read)
    {
        if (count++ == 0)
            example = std::string(what) + ": " + testing::PrintToString(day) + " as \"" + text.toStdString() +
                      "\" reads as " + testing::PrintToString(read);
    }
};

// One locale's misses, written and typed, as a line of the failure message.
struct LocaleMisses {
    Misses written, typed;

    // The program's own text of d reads back as d.
    void checkWritten(const QLocale& locale, CalendarDate d)
    {
        const QString text = ShortDateText(d, locale);
        if (const CalendarDate read = ParseDateText(text, locale); read != d)
            written.add("written", d, text, read);
    }

    // d typed in form f reads back as the day that text names.
    void checkTyped(const QLocale& locale, const LocaleForms& forms, std::size_t f, CalendarDate d)
    {
        const Typed t = TypeIn(locale, forms, f, d);
        if (const CalendarDate read = ParseDateText(t.text, locale); read != t.names)
            typed.add(kForms[f].name, t.names, t.text, read);
    }

    std::string report(const QLocale& locale) const
    {
        std::string out;
        for (const Misses* m : {&written, &typed})
            if (m->count > 0)
                out += locale.name().toStdString() + " [" + locale.bcp47Name().toStdString() + "] (" +
                       locale.dateFormat(QLocale::ShortFormat).toStdString() + " / " +
                       locale.dateFormat(QLocale::LongFormat).toStdString() + "): " + std::to_string(m->count) +
                       " days, e.g. " + m->example + "\n";
        return out;
    }
};

// The days where date texts go wrong: leap days and the days around them,
// the first and last days of 1900, 2000 and 2100 (century years, only 2000
// a leap year), the years on both sides of the two-digit-year pivots, days
// of 12 or less that could be taken for the month and back, and the first
// and last day of every month of a leap year and of a common year.
std::vector<CalendarDate> BoundaryDays()
{
    const auto D = [](int y, int m, int d) { return CalendarDate::fromYmd(y, m, d); };
    std::vector<CalendarDate> days = {
        D(1900, 1, 1), D(1900, 2, 28), D(1900, 3, 1), D(1900, 12, 31),
        D(1996, 2, 29), D(2000, 1, 1), D(2000, 2, 29), D(2000, 12, 31),
        D(2100, 1, 1), D(2100, 2, 28), D(2100, 3, 1), D(2100, 12, 31),
        D(1949, 12, 31), D(1950, 1, 1), D(1949, 6, 15), D(1950, 6, 15),
        D(2049, 12, 31), D(2050, 1, 1), D(2049, 6, 15), D(2050, 6, 15),
        D(2026, 3, 5), D(2026, 5, 3), D(2026, 1, 12), D(2026, 12, 1),
        D(2026, 11, 12), D(2026, 12, 11), D(2026, 7, 7), D(2026, 12, 13), D(2026, 12, 24),
    };
    for (const int year : {2024, 2023})
        for (int month = 1; month <= 12; ++month) {
            const CalendarDate first = D(year, month, 1);
            days.push_back(first);
            days.push_back(CalendarDate::fromYmd(
                std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last));
        }
    return days;
}

class DateTextBoundaryDays : public testing::TestWithParam<int> {};

TEST_P(DateTextBoundaryDays, ReadBackInEveryFormAndLocale)
{
    const QList<QLocale>& locales = AllLocales();
    ASSERT_GT(locales.size(), 500);
    const std::vector<CalendarDate> days = BoundaryDays();
    std::string failures;
    for (qsizetype i = GetParam(); i < locales.size(); i += kBoundaryShards) {
        const QLocale& locale = locales[i];
        const LocaleForms forms(locale);
        LocaleMisses misses;
        for (const CalendarDate d : days) {
            misses.checkWritten(locale, d);
            for (std::size_t f = 0; f < std::size(kForms); ++f)
                misses.checkTyped(locale, forms, f, d);
        }
        failures += misses.report(locale);
    }
    EXPECT_TRUE(failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(AllLocales, DateTextBoundaryDays, testing::Range(0, kBoundaryShards),
                         [](const testing::TestParamInfo<int>& info) { return "Shard" + std::to_string(info.param); });

class DateTextSweep : public testing::TestWithParam<int> {};

TEST_P(DateTextSweep, EveryDayReadsBackInEveryLocale)
{
    const QList<QLocale>& locales = AllLocales();
    ASSERT_GT(locales.size(), 500);
    int localeCount = 0;
    long long dayCount = 0;
    std::string failures;
    for (qsizetype i = GetParam(); i < locales.size(); i += kShards) {
        const QLocale& locale = locales[i];
        ++localeCount;
        const LocaleForms forms(locale);
        LocaleMisses misses;
        std::size_t form = 0;
        for (CalendarDate d = kFirstDay; !d.isNull() && d <= kLastDay; d = d + std::chrono::days{DAYTAB_SWEEP_DAY_STEP}) {
            ++dayCount;
            misses.checkWritten(locale, d);
            misses.checkTyped(locale, forms, form, d);
            form = (form + 1) % std::size(kForms);
        }
        failures += misses.report(locale);
    }
    std::printf("shard %d: %d locales, %lld days each written and typed\n", GetParam(), localeCount, dayCount);
    EXPECT_TRUE(failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(AllLocales, DateTextSweep, testing::Range(0, kShards),
                         [](const testing::TestParamInfo<int>& info) { return "Shard" + std::to_string(info.param); });

} // namespace

} // namespace daytab
