// The lines between the program and its calendar reader.  Divisions:
//   numbers and texts   fields of a line, read strictly
//   the request         written by the program, read by the reader
//   the answer          written by the reader
//   ReaderAnswer        read by the program, line by line, and checked
#include "ical/calendar_reader_protocol.h"

#include "text/holiday_name.h"

#include <QList>

#include <algorithm>
#include <limits>

namespace daytab {

namespace {

constexpr char kRequestHeader[] = "daytab-calendar-request 1";

// ---- numbers and texts ----

// A whole number as N writes it: ASCII digits without leading zeros, a
// minus sign before any but 0; within [low, high].
std::optional<std::int64_t> Number(QByteArrayView field, std::int64_t low, std::int64_t high)
{
    if (field.isEmpty() || field.size() > 20)
        return std::nullopt;
    const qsizetype start = field[0] == '-' ? 1 : 0;
    if (start == field.size() || (field[start] == '0' && field.size() > start + 1) || field == "-0")
        return std::nullopt;
    for (qsizetype i = start; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9')
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = field.toByteArray().toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

QByteArray Text(const QString& text)
{
    return '=' + text.toUtf8().toPercentEncoding();
}

// A text written by Text: "=" and percent-encoded UTF-8, nothing else.
std::optional<QString> ReadText(QByteArrayView field)
{
    if (field.isEmpty() || field[0] != '=')
        return std::nullopt;
    const QByteArray encoded = field.sliced(1).toByteArray();
    const QByteArray utf8 = QByteArray::fromPercentEncoding(encoded);
    if (utf8.toPercentEncoding() != encoded)
        return std::nullopt;
    const QString text = QString::fromUtf8(utf8);
    if (text.toUtf8() != utf8)
        return std::nullopt;
    return text;
}

QList<QByteArrayView> Fields(QByteArrayView line)
{
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ') {
            fields.push_back(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

QByteArray Line(std::initializer_list<QByteArray> fields)
{
    QByteArray line;
    for (const QByteArray& field : fields) {
        if (!line.isEmpty())
            line += ' ';
        line += field;
    }
    return line + '\n';
}

QByteArray N(std::int64_t value)
{
    return QByteArray::number(static_cast<qlonglong>(value));
}

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / 4;

// ---- the request ----

} // namespace

QByteArray FormatReaderRequest(QByteArrayView file, YearSpan span, const CalendarReaderLimits& limits)
{
    QByteArray request = QByteArray(kRequestHeader) + '\n';
    request += Line({"span", N(span.first), N(span.last), N(span.all ? 1 : 0)});
    request += Line({"limits", N(limits.cpuSeconds), N(limits.addressSpace)});
    request += Line({"file", N(file.size())});
    request += file;
    return request;
}

std::optional<CalendarReaderRequest> ParseReaderRequest(QByteArrayView bytes)
{
    // The four lines of the head, then the file.
    QList<QByteArrayView> head;
    qsizetype at = 0;
    while (head.size() < 4) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0 || end - at > 200)
            return std::nullopt;
        head.push_back(bytes.sliced(at, end - at));
        at = end + 1;
    }
    if (head[0] != QByteArrayView(kRequestHeader))
        return std::nullopt;
    const QList<QByteArrayView> span = Fields(head[1]);
    const QList<QByteArrayView> limits = Fields(head[2]);
    const QList<QByteArrayView> file = Fields(head[3]);
    if (span.size() != 4 || span[0] != "span" || limits.size() != 3 || limits[0] != "limits" || file.size() != 2 ||
        file[0] != "file")
        return std::nullopt;
    const auto first = Number(span[1], kFirstYear, kLastYear);
    const auto last = Number(span[2], kFirstYear, kLastYear);
    const auto all = Number(span[3], 0, 1);
    const auto seconds = Number(limits[1], 1, 3600);
    const auto addressSpace = Number(limits[2], 1, kMost);
    const auto size = Number(file[1], 0, kHolidayCalendarReadLimit);
    if (!first || !last || !all || !seconds || !addressSpace || !size || *first > *last ||
        *size != bytes.size() - at)
        return std::nullopt;
    CalendarReaderRequest request;
    request.span = {static_cast<int>(*first), static_cast<int>(*last), *all == 1};
    request.limits.cpuSeconds = static_cast<int>(*seconds);
    request.limits.addressSpace = *addressSpace;
    request.file = bytes.sliced(at).toByteArray();
    return request;
}

// ---- the answer ----

QByteArray FormatReaderProgress(std::int64_t done, std::int64_t total)
{
    return Line({"progress", N(done), N(total)});
}

QByteArray FormatReaderAnswer(const HolidayCalendarContent& content)
{
    if (const auto* problem = std::get_if<HolidayCalendarProblem>(&content)) {
        return Line({"problem", N(static_cast<int>(problem->kind)), N(problem->line),
                     N(static_cast<int>(problem->repeat)), Text(problem->property), Text(problem->event)}) +
               "end\n";
    }
    const auto& dates = std::get<HolidayCalendarDates>(content);
    QByteArray answer = "dates\n";
    answer += Line({"span", N(dates.span.first), N(dates.span.last), N(dates.span.all ? 1 : 0)});
    answer += Line({"counts", N(dates.timedEvents), N(dates.cancelledEvents), N(dates.undatedEvents),
                    N(dates.endBeforeStartEvents), N(dates.negativeLengthEvents), N(dates.outsideComponents),
                    N(dates.outOfRangeDates), N(dates.outsideDates), N(dates.unreadableProperties),
                    N(dates.openRepeatsCut ? 1 : 0), N(dates.dateCount)});
    for (const DateRun& run : dates.runs)
        answer += Line({"run", N(run.first.serial()), N(run.last.serial())});
    // Each name once, in the order of its first day.
    std::vector<std::pair<QString, std::int64_t>> numbers;   // the last name given a number
    QByteArray named;
    std::int64_t count = 0;
    for (const NamedRun& run : dates.named) {
        if (numbers.empty() || numbers.back().first != run.name) {
            answer += Line({"name", Text(run.name)});
            numbers.push_back({run.name, count++});
        }
        named += Line({"named", N(run.run.first.serial()), N(run.run.last.serial()), N(numbers.back().second),
                       N(run.working ? 1 : 0)});
    }
    return answer + named + "end\n";
}

// ---- ReaderAnswer ----

bool ReaderAnswer::take(QByteArrayView bytes)
{
    if (broken_)
        return false;
    partial_ += bytes;
    qsizetype at = 0;
    for (qsizetype end = partial_.indexOf('\n', at); end >= 0; end = partial_.indexOf('\n', at)) {
        if (!line(QByteArrayView(partial_).sliced(at, end - at))) {
            broken_ = true;
            return false;
        }
        at = end + 1;
    }
    partial_.remove(0, at);
    return true;
}

bool ReaderAnswer::line(QByteArrayView text)
{
    if (ended_)
        return false;
    const QList<QByteArrayView> f = Fields(text);
    const QByteArrayView word = f[0];
    const std::int64_t firstDay = CalendarDate::first().serial();
    const std::int64_t lastDay = CalendarDate::last().serial();
    if (word == "stopped" && f.size() == 3) {
        const auto line = Number(f[1], 0, std::numeric_limits<int>::max());
        if (!line || (f[2] != "RRULE" && f[2] != "RDATE" && f[2] != "-"))
            return false;
        stoppedLine_ = static_cast<int>(*line);
        stoppedProperty_ = f[2] == "-" ? QByteArray() : f[2].toByteArray();
        return true;
    }
    if (word == "end" && f.size() == 1) {
        if (part_ == Part::Progress || (part_ == Part::Dates && !countsSeen_))
            return false;
        ended_ = true;
        return true;
    }
    switch (part_) {
    case Part::Progress:
        if (word == "progress" && f.size() == 3) {
            const auto done = Number(f[1], 0, kMost);
            const auto total = Number(f[2], 0, kMost);
            if (!done || !total || *done > *total)
                return false;
            done_ = *done;
            total_ = *total;
            return true;
        }
        if (word == "problem" && f.size() == 6) {
            // Neither Cancelled, which only the program does, nor ReaderFailed,
            // which only the program sees.
            const auto kind = Number(f[1], static_cast<int>(HolidayCalendarProblem::Kind::Cancelled) + 1,
                                     static_cast<int>(HolidayCalendarProblem::Kind::ReaderFailed) - 1);
            const auto line = Number(f[2], 0, std::numeric_limits<int>::max());
            const auto repeat = Number(f[3], 0, static_cast<int>(MisexpandedRepeat::StartLeftOut));
            const auto property = ReadText(f[4]);
            const auto event = ReadText(f[5]);
            if (!kind || !line || !repeat || !property || !event || property->size() > 100)
                return false;
            problem_.kind = static_cast<HolidayCalendarProblem::Kind>(*kind);
            problem_.line = static_cast<int>(*line);
            problem_.repeat = static_cast<MisexpandedRepeat>(*repeat);
            problem_.property = *property;
            problem_.event = *event;
            // A wrong expansion is said with its reason, and only then.
            if ((problem_.kind == HolidayCalendarProblem::Kind::Misexpanded) !=
                (problem_.repeat != MisexpandedRepeat::None))
                return false;
            part_ = Part::Problem;
            return true;
        }
        if (word == "dates" && f.size() == 1) {
            part_ = Part::Dates;
            return true;
        }
        return false;
    case Part::Problem:
        return false;
    case Part::Dates:
        break;
    }
    if (word == "span" && f.size() == 4 && !spanSeen_) {
        const auto first = Number(f[1], kFirstYear, kLastYear);
        const auto last = Number(f[2], kFirstYear, kLastYear);
        const auto all = Number(f[3], 0, 1);
        if (!first || !last || !all || *first > *last || (*all == 1) != asked_.all)
            return false;
        dates_.span = {static_cast<int>(*first), static_cast<int>(*last), *all == 1};
        if (!asked_.all && !(dates_.span == asked_))
            return false;
        spanSeen_ = true;
        return true;
    }
    if (word == "counts" && f.size() == 12 && spanSeen_ && !countsSeen_) {
        // The event counts and the unreadable properties are ints, the
        // cut of open repeats 0 or 1, the counts of dates larger.
        constexpr std::int64_t kInt = std::numeric_limits<int>::max();
        constexpr std::int64_t kCountMost[11] = {kInt, kInt, kInt, kInt, kInt, kInt, kMost, kMost, kInt, 1, kMost};
        std::int64_t v[11];
        for (int i = 0; i < 11; ++i) {
            const auto n = Number(f[i + 1], 0, kCountMost[i]);
            if (!n)
                return false;
            v[i] = *n;
        }
        dates_.timedEvents = static_cast<int>(v[0]);
        dates_.cancelledEvents = static_cast<int>(v[1]);
        dates_.undatedEvents = static_cast<int>(v[2]);
        dates_.endBeforeStartEvents = static_cast<int>(v[3]);
        dates_.negativeLengthEvents = static_cast<int>(v[4]);
        dates_.outsideComponents = static_cast<int>(v[5]);
        dates_.outOfRangeDates = v[6];
        dates_.outsideDates = v[7];
        dates_.unreadableProperties = static_cast<int>(v[8]);
        dates_.openRepeatsCut = v[9] == 1;
        dates_.dateCount = v[10];
        countsSeen_ = true;
        return true;
    }
    if (!countsSeen_)
        return false;
    const auto inSpan = [&](std::int64_t first, std::int64_t last) {
        const CalendarDate a = CalendarDate::fromSerial(first);
        const CalendarDate b = CalendarDate::fromSerial(last);
        return dates_.span.all || (a.year() >= dates_.span.first && b.year() <= dates_.span.last);
    };
    if (word == "run" && f.size() == 3 && names_.empty() && dates_.named.empty()) {
        const auto first = Number(f[1], firstDay, lastDay);
        const auto last = Number(f[2], firstDay, lastDay);
        if (!first || !last || *first > *last || !inSpan(*first, *last))
            return false;
        if (!dates_.runs.empty() && dates_.runs.back().last.serial() + 1 >= *first)
            return false;   // out of order, overlapping or touching
        dates_.runs.push_back({CalendarDate::fromSerial(*first), CalendarDate::fromSerial(*last)});
        return true;
    }
    if (word == "name" && f.size() == 2 && dates_.named.empty()) {
        const auto name = ReadText(f[1]);
        if (!name || !IsHolidayName(*name) ||
            std::any_of(name->begin(), name->end(), [](QChar c) { return IsBidiControl(c.unicode()); }))
            return false;
        names_.push_back(*name);
        return true;
    }
    if (word == "named" && f.size() == 5) {
        const auto first = Number(f[1], firstDay, lastDay);
        const auto last = Number(f[2], firstDay, lastDay);
        const auto index = Number(f[3], 0, static_cast<std::int64_t>(names_.size()) - 1);
        const auto working = Number(f[4], 0, 1);
        // Within the span as its run is: content() checks that.
        if (!first || !last || !index || !working || *first > *last)
            return false;
        dates_.named.push_back({{CalendarDate::fromSerial(*first), CalendarDate::fromSerial(*last)},
                                names_[static_cast<std::size_t>(*index)],
                                *working == 1});
        return true;
    }
    return false;
}

std::optional<HolidayCalendarContent> ReaderAnswer::content() const
{
    if (broken_ || !ended_ || !partial_.isEmpty())
        return std::nullopt;
    if (part_ == Part::Problem)
        return HolidayCalendarContent{problem_};
    std::int64_t count = 0;
    for (const DateRun& run : dates_.runs)
        count += run.last.serial() - run.first.serial() + 1;
    if (count != dates_.dateCount)
        return std::nullopt;
    // Each named event's days lie within one run.
    for (const NamedRun& named : dates_.named) {
        const auto after = std::upper_bound(dates_.runs.begin(), dates_.runs.end(), named.run.first,
                                            [](CalendarDate d, const DateRun& run) { return d < run.first; });
        if (after == dates_.runs.begin() || std::prev(after)->last < named.run.last)
            return std::nullopt;
    }
    // The years of all years are those of the dates.
    if (dates_.span.all && !dates_.runs.empty() &&
        (dates_.span.first != dates_.runs.front().first.year() || dates_.span.last != dates_.runs.back().last.year()))
        return std::nullopt;
    return HolidayCalendarContent{dates_};
}

} // namespace daytab
