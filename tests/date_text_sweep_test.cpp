// Every locale Qt knows, every day from 1900 to 2100: the short date text the
// program writes reads back as the same day, and so do the forms a user of
// that locale types (with or without leading zeros, a two- or four-digit
// year, the locale's digits or ASCII ones, without the invisible direction
// marks, and ISO).  The locales are split into shards, one test each, so that
// ctest runs them side by side.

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

// The sanitizer build sweeps every DAYTAB_SWEEP_DAY_STEP-th day only.
#ifndef DAYTAB_SWEEP_DAY_STEP
#define DAYTAB_SWEEP_DAY_STEP 1
#endif

namespace daytab {

namespace {

constexpr int kShards = 48;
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

// The day a two-digit year names: 00-49 are 2000-2049, 50-99 1950-1999.
CalendarDate WithTwoDigitYear(CalendarDate d)
{
    const int yy = d.year() % 100;
    return CalendarDate::fromYmd(yy < 50 ? 2000 + yy : 1900 + yy, d.month(), d.day());
}

struct Form {
    const char* name;
    bool leadingZeros, fourDigitYear, ascii, iso;
    bool written = false;   // the program's own text, direction marks and all
};

// Each day is typed in one of these forms, in turn, so that every form meets
// every day of the month and every month of the year.
constexpr Form kForms[] = {
    {"leading zeros, four-digit year, locale digits", true, true, false, false},
    {"no leading zeros, four-digit year, locale digits", false, true, false, false},
    {"leading zeros, two-digit year, locale digits", true, false, false, false},
    {"no leading zeros, two-digit year, locale digits", false, false, false, false},
    {"leading zeros, four-digit year, ASCII digits", true, true, true, false},
    {"no leading zeros, four-digit year, ASCII digits", false, true, true, false},
    {"leading zeros, two-digit year, ASCII digits", true, false, true, false},
    {"no leading zeros, two-digit year, ASCII digits", false, false, true, false},
    {"ISO, ASCII digits", true, true, true, true},
    {"ISO, locale digits", true, true, false, true},
    {"as written, ASCII digits", true, true, true, false, true},
};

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
        QString formats[std::size(kForms)];
        for (std::size_t f = 0; f < std::size(kForms); ++f)
            formats[f] = kForms[f].iso ? QStringLiteral("yyyy-MM-dd")
                                       : TypedFormat(locale, kForms[f].leadingZeros, kForms[f].fourDigitYear);
        Misses written, typed;
        std::size_t form = 0;
        for (CalendarDate d = kFirstDay; !d.isNull() && d <= kLastDay; d = d + std::chrono::days{DAYTAB_SWEEP_DAY_STEP}) {
            ++dayCount;
            const QString text = ShortDateText(d, locale);
            if (const CalendarDate read = ParseDateText(text, locale); read != d)
                written.add("written", d, text, read);

            const Form& f = kForms[form];
            const QDate qd = ToQDate(d);
            QString t = f.written ? text : locale.toString(qd, formats[form]);
            if (f.ascii)
                t = AsciiDigits(t);
            const CalendarDate expected = f.fourDigitYear ? d : WithTwoDigitYear(d);
            if (const CalendarDate read = ParseDateText(t, locale); read != expected)
                typed.add(f.name, expected, t, read);
            form = (form + 1) % std::size(kForms);
        }
        for (const Misses* m : {&written, &typed})
            if (m->count > 0)
                failures += locale.name().toStdString() + " [" + locale.bcp47Name().toStdString() + "] (" +
                            locale.dateFormat(QLocale::ShortFormat).toStdString() +
                            "): " + std::to_string(m->count) + " days, e.g. " + m->example + "\n";
    }
    std::printf("shard %d: %d locales, %lld days each written and typed\n", GetParam(), localeCount, dayCount);
    EXPECT_TRUE(failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(AllLocales, DateTextSweep, testing::Range(0, kShards),
                         [](const testing::TestParamInfo<int>& info) { return "Shard" + std::to_string(info.param); });

} // namespace

} // namespace daytab
