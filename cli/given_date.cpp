#include "given_date.h"

#include "cli/shell_output.h"
#include "text/date_text.h"
#include "text/iso_date.h"
#include "text/message_text.h"

namespace daytab {

// `text` without the blanks around it.
std::string_view TrimmedBlanks(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

QString FromLocal(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// YYYY-MM-DD, read without Qt as every line of a long input goes this way,
// or any form the window's start box reads in `locale`.
GivenDate ReadGivenDate(std::string_view text, const QLocale& locale)
{
    const std::string_view t = TrimmedBlanks(text);
    const IsoDateText iso = ReadIsoDate(t);
    switch (iso.form) {
    case IsoDateText::Form::Date:
        return {iso.date};
    case IsoDateText::Form::OutOfRange:
        return {CalendarDate(), true};
    case IsoDateText::Form::NotIso:
        break;
    }
    return {ParseDateText(FromLocal(t), locale)};
}

std::optional<QString> DateProblem(const GivenDate& given, QStringView text)
{
    if (given.outOfRange)
        return CommandLine::tr("%1 lies outside the calendar, which runs from %2 to %3.")
            .arg(Quoted(text), IsoDateInMessage(kFirstDay), IsoDateInMessage(kLastDay));
    if (given.date.isNull()) {
        const QLocale locale;
        if (const std::optional<OtherWeekday> other = LongDateWithOtherWeekday(text.toString(), locale)) {
            const auto name = [&](int weekday) { return Isolated(LocaleWeekdayName(weekday, QLocale::LongFormat, locale)); };
            return CommandLine::tr("%1 is not a date: %2 is a %3, not a %4.")
                .arg(Quoted(text), Isolated(ShortDateText(other->date, locale)), name(other->date.weekday()),
                     name(other->namedWeekday));
        }
        return CommandLine::tr("%1 is not a date; give it as YYYY-MM-DD or in your locale's short form, "
                               "such as %2.")
            .arg(Quoted(text), Isolated(ShortDateText(CalendarDate::fromYmd(2024, 3, 5))));
    }
    return std::nullopt;
}

GivenDate ReadGivenDate(const QString& text, const QLocale& locale)
{
    const QByteArray bytes = text.toLocal8Bit();
    return ReadGivenDate(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), locale);
}

} // namespace daytab
