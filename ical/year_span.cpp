#include "ical/year_span.h"

#include <QRegularExpression>

#include <algorithm>
#include <cassert>

namespace daytab {

QString YearSpanText(YearSpan span)
{
    if (span.first == span.last)
        return QString::number(span.first);
    return QStringLiteral("%1\u2013%2").arg(span.first).arg(span.last);
}

YearSpan WindowYearSpan(CalendarDate shown)
{
    assert(!shown.isNull());
    const int year = shown.year();
    return {year, std::min(year + 1, kLastYear)};
}

std::optional<YearSpan> ParseYearSpan(const QString& text)
{
    if (text.trimmed() == QLatin1String("all"))
        return kAllYears;
    // "2027-2028", or "2027" for that year alone.
    static const QRegularExpression kForm(
        QStringLiteral("^\\s*([0-9]{1,4})\\s*(?:-\\s*([0-9]{1,4})\\s*)?$"));
    const QRegularExpressionMatch match = kForm.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int first = match.captured(1).toInt();
    const YearSpan span{first, match.hasCaptured(2) ? match.captured(2).toInt() : first};
    if (!IsCalendarYear(span.first) || !IsCalendarYear(span.last) || span.first > span.last)
        return std::nullopt;
    return span;
}

} // namespace daytab
