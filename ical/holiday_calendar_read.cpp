#include "holiday_calendar.h"

#include <libical/ical.h>

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace daytab {

namespace {

// The expansion of repeats is bounded by an estimate of its work, made before
// libical is asked: at most so many occurrences in all (libical hands over
// one in about 3 microseconds) ...
constexpr std::int64_t kOccurrenceBudget = 200'000;
// ... and so many comparisons of an occurrence with an EXDATE.
constexpr std::int64_t kExclusionBudget = 20'000'000;

// Days numbered as CalendarDate's serials (1 is 1 January 1), for any year:
// the days of year 0 and earlier, and those after 9999, have numbers too.
std::int64_t DayNumber(std::int64_t year, int month, int day)
{
    // Days from civil (H. Hinnant), shifted so that 1 January 1 is day 1.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yoe = year - era * 400;
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719163;
}

std::int64_t DayNumber(const icaltimetype& t)
{
    return DayNumber(t.year, t.month, t.day);
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Whether libical's fields name a day (and time) that exists.  libical takes
// 20271301 or 20270230 without complaint.
bool IsRealTime(const icaltimetype& t)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.year < 0 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1)
        return false;
    const int days = kDays[t.month - 1] + (t.month == 2 && IsLeapYear(t.year) ? 1 : 0);
    if (t.day > days)
        return false;
    return t.is_date || (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
                         t.second <= 60);
}

// The most components inside one another that a file may have.  Calendars
// need three (VCALENDAR, VEVENT, VALARM); libical 3.0.16 frees components by
// recursion, one call per level, and overflows an 8 MB stack near 300,000
// levels, which fit in a file of 4 MB.
constexpr int kMostNesting = 64;

// How deeply BEGIN lines nest, counted before libical sees the file: lines
// end at LF or CR, a line that starts with a blank or a tab continues the
// one before (as libical unfolds them), and BEGIN and END are found in any
// letter case before ':' or ';'.  Counting more than libical would only ever
// refuse a file that no calendar program writes.
int NestingDepth(QByteArrayView bytes)
{
    int depth = 0;
    int deepest = 0;
    // The start of the logical line read so far, enough to tell BEGIN and END.
    QByteArray start;
    const auto endLine = [&] {
        const QByteArray name = start.toUpper();
        if (name.startsWith("BEGIN:") || name.startsWith("BEGIN;"))
            deepest = std::max(deepest, ++depth);
        else if ((name.startsWith("END:") || name.startsWith("END;")) && depth > 0)
            --depth;
        start.clear();
    };
    bool lineStart = true;
    for (const char c : bytes) {
        if (c == '\n' || c == '\r') {
            lineStart = true;
            continue;
        }
        if (lineStart) {
            lineStart = false;
            if (c == ' ' || c == '\t')
                continue;   // a continued line: the blank is dropped
            endLine();
        }
        if (start.size() < 6)
            start += c;
    }
    endLine();
    return deepest;
}

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

// libical stops the program on some errors unless told not to.
void PrepareLibical()
{
    static std::once_flag once;
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

QString EventName(icalcomponent* event)
{
    if (const char* summary = icalcomponent_get_summary(event); summary != nullptr && *summary != '\0')
        return QString::fromUtf8(summary);
    if (const char* uid = icalcomponent_get_uid(event); uid != nullptr)
        return QString::fromUtf8(uid);
    return {};
}

std::string Uid(icalcomponent* event)
{
    const char* uid = icalcomponent_get_uid(event);
    return uid != nullptr ? std::string(uid) : std::string();
}

int CountProperties(icalcomponent* component, icalproperty_kind kind)
{
    int n = 0;
    for (icalproperty* p = icalcomponent_get_first_property(component, kind); p != nullptr;
         p = icalcomponent_get_next_property(component, kind))
        ++n;
    return n;
}

// Whether libical reported a part of the event it could not read, or the
// event names its start, end, length, status or replaced occurrence more than
// once (libical would take the first and drop the others without a word).
bool IsDamaged(icalcomponent* event)
{
    if (icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY) != nullptr)
        return true;
    for (const icalproperty_kind once : {ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY, ICAL_DURATION_PROPERTY,
                                         ICAL_STATUS_PROPERTY, ICAL_RECURRENCEID_PROPERTY}) {
        if (CountProperties(event, once) > 1)
            return true;
    }
    return false;
}

// Whether every date and time the event gives, as written, exists.
bool HasOnlyRealTimes(icalcomponent* event)
{
    const auto check = [event](icalproperty_kind kind, auto get) {
        for (icalproperty* p = icalcomponent_get_first_property(event, kind); p != nullptr;
             p = icalcomponent_get_next_property(event, kind)) {
            if (!get(p))
                return false;
        }
        return true;
    };
    const auto real = [](const icaltimetype& t) { return icaltime_is_null_time(t) || IsRealTime(t); };
    return check(ICAL_DTSTART_PROPERTY, [&](icalproperty* p) { return real(icalproperty_get_dtstart(p)); }) &&
           check(ICAL_DTEND_PROPERTY, [&](icalproperty* p) { return real(icalproperty_get_dtend(p)); }) &&
           check(ICAL_EXDATE_PROPERTY, [&](icalproperty* p) { return real(icalproperty_get_exdate(p)); }) &&
           check(ICAL_RECURRENCEID_PROPERTY,
                 [&](icalproperty* p) { return real(icalproperty_get_recurrenceid(p)); }) &&
           check(ICAL_RDATE_PROPERTY,
                 [&](icalproperty* p) {
                     const icaldatetimeperiodtype v = icalproperty_get_rdate(p);
                     return real(v.time) && real(v.period.start) && real(v.period.end);
                 }) &&
           check(ICAL_RRULE_PROPERTY, [&](icalproperty* p) { return real(icalproperty_get_rrule(p).until); });
}

bool IsEmptyList(const short* list)
{
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Whether libical expands the event's repeats as the file means them.  It
// would ignore a second RRULE, does not honour EXRULE and does not handle
// RDATE periods; and a whole-day event cannot repeat within a day.
bool IsSupportedRepeat(icalcomponent* event)
{
    if (CountProperties(event, ICAL_RRULE_PROPERTY) > 1 || CountProperties(event, ICAL_EXRULE_PROPERTY) > 0)
        return false;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        if (icaltime_is_null_time(icalproperty_get_rdate(p).time))
            return false;
    }
    if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq != ICAL_DAILY_RECURRENCE && rule.freq != ICAL_WEEKLY_RECURRENCE &&
            rule.freq != ICAL_MONTHLY_RECURRENCE && rule.freq != ICAL_YEARLY_RECURRENCE)
            return false;
        if (!IsEmptyList(rule.by_hour) || !IsEmptyList(rule.by_minute) || !IsEmptyList(rule.by_second))
            return false;
    }
    return true;
}

// At most how many occurrences the rule gives in `days` days: one a day, or
// one a week, month or year for a rule without BY parts.
std::int64_t MostOccurrences(const icalrecurrencetype& rule, std::int64_t days)
{
    if (days <= 0)
        return 0;
    const bool plain = IsEmptyList(rule.by_day) && IsEmptyList(rule.by_month_day) &&
                       IsEmptyList(rule.by_year_day) && IsEmptyList(rule.by_week_no) &&
                       IsEmptyList(rule.by_month) && IsEmptyList(rule.by_set_pos);
    std::int64_t periods = days;
    if (plain && rule.freq == ICAL_WEEKLY_RECURRENCE)
        periods = days / 7 + 1;
    else if (plain && rule.freq == ICAL_MONTHLY_RECURRENCE)
        periods = days / 28 + 1;
    else if (plain && rule.freq == ICAL_YEARLY_RECURRENCE)
        periods = days / 365 + 1;
    const std::int64_t interval = std::max<std::int64_t>(1, rule.interval);
    return periods / interval + 1;
}

// The work of expanding one event over the days from `spanFirst` to
// `spanLast`.
struct RepeatWork {
    std::int64_t occurrences = 0;
    std::int64_t exclusions = 0;
};

RepeatWork EstimateRepeatWork(icalcomponent* event, std::int64_t start, std::int64_t spanFirst,
                              std::int64_t spanLast)
{
    std::int64_t occurrences = CountProperties(event, ICAL_RDATE_PROPERTY);
    if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        // With COUNT libical walks from DTSTART, else from the span's start.
        if (rule.count > 0)
            occurrences += std::min<std::int64_t>(rule.count, MostOccurrences(rule, spanLast - start + 1));
        else
            occurrences += MostOccurrences(rule, spanLast - std::max(start, spanFirst) + 1);
    }
    return {occurrences, occurrences * CountProperties(event, ICAL_EXDATE_PROPERTY)};
}

// An event that stands in for one occurrence of a repeating event: its UID
// and the day of the occurrence it replaces.
using Replacement = std::pair<std::string, std::int64_t>;

struct Expansion {
    const icaltimezone* zone;              // of DTSTART; UTC for dates and floating times
    std::int64_t length;                   // days of each occurrence
    std::string uid;
    const std::set<Replacement>* replaced;
    std::vector<std::pair<std::int64_t, std::int64_t>>* runs;
};

// libical hands over each occurrence as a span in UTC; its day is the one
// of its start in the event's own time zone.  The start is a midnight there;
// its day is read at noon, which lies on that day whichever way a change of
// the clocks at midnight was taken.
void AddOccurrence(icalcomponent* /*event*/, icaltime_span* span, void* data)
{
    constexpr time_t kHalfDay = 12 * 60 * 60;
    auto* expansion = static_cast<Expansion*>(data);
    const icaltimetype local = icaltime_from_timet_with_zone(span->start + kHalfDay, 0, expansion->zone);
    const std::int64_t day = DayNumber(local);
    if (expansion->replaced->count({expansion->uid, day}) != 0)
        return;
    expansion->runs->emplace_back(day, day + expansion->length - 1);
}

class CalendarReader {
public:
    explicit CalendarReader(YearSpan span)
        : span_(span), spanFirst_(DayNumber(span.first, 1, 1)), spanLast_(DayNumber(span.last, 12, 31))
    {
    }

    HolidayCalendarContent read(QByteArrayView bytes)
    {
        if (bytes.size() > kHolidayCalendarReadLimit)
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::TooLarge, {}};
        // libical reads a C string: a NUL byte would end the file early.
        if (bytes.contains('\0'))
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::NotACalendar, {}};
        if (NestingDepth(bytes) > kMostNesting)
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::TooDeep, {}};
        PrepareLibical();
        const std::string text(bytes.data(), static_cast<std::size_t>(bytes.size()));
        const ComponentPtr root(icalparser_parse_string(text.c_str()));
        if (!root)
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::NotACalendar, {}};

        std::vector<icalcomponent*> calendars;
        if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
            calendars.push_back(root.get());
        } else {
            for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
                 c != nullptr; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
                calendars.push_back(c);
        }
        if (calendars.empty())
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::NotACalendar, {}};

        std::vector<icalcomponent*> events;
        for (icalcomponent* calendar : calendars) {
            for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
                 zone != nullptr; zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
                if (icalcomponent_count_errors(zone) > 0) {
                    const icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
                    return HolidayCalendarProblem{
                        HolidayCalendarProblem::Kind::DamagedTimeZone,
                        tzid != nullptr ? QString::fromUtf8(icalproperty_get_tzid(tzid)) : QString()};
                }
            }
            for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e != nullptr;
                 e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
                events.push_back(e);
        }
        if (events.empty())
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::NoEvents, {}};

        for (icalcomponent* event : events) {
            if (IsDamaged(event))
                return HolidayCalendarProblem{HolidayCalendarProblem::Kind::DamagedEvent, EventName(event)};
            if (!HasOnlyRealTimes(event))
                return HolidayCalendarProblem{HolidayCalendarProblem::Kind::ImpossibleDate, EventName(event)};
            const icaltimetype replaces = icalcomponent_get_recurrenceid(event);
            if (!icaltime_is_null_time(replaces))
                replaced_.insert({Uid(event), DayNumber(replaces)});
        }
        // Every event is looked at before any is expanded, so that a file
        // with too many repeats is refused at once.
        for (icalcomponent* event : events) {
            if (std::optional<HolidayCalendarProblem> problem = add(event))
                return *std::move(problem);
        }
        for (const Repeating& repeating : repeating_)
            expand(repeating);
        return collect();
    }

private:
    // A whole-day event to be expanded over the span.
    struct Repeating {
        icalcomponent* event;
        icaltimetype start;
        std::int64_t length;   // days of each occurrence
    };

    // Adds the days of one event, or notes it for expansion, or says why
    // the file is refused.
    std::optional<HolidayCalendarProblem> add(icalcomponent* event)
    {
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
            ++dates_.cancelledEvents;
            return std::nullopt;
        }
        const icaltimetype start = icalcomponent_get_dtstart(event);
        if (icaltime_is_null_time(start)) {
            ++dates_.undatedEvents;
            return std::nullopt;
        }
        const std::optional<std::int64_t> length = wholeDays(event, start);
        if (!length) {
            ++dates_.timedEvents;
            return std::nullopt;
        }
        const std::int64_t first = DayNumber(start);

        const bool repeats = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) != nullptr ||
                             icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr ||
                             icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY) != nullptr;
        if (!repeats) {
            // A stand-in for one occurrence counts where the occurrences do.
            const bool standsIn = !icaltime_is_null_time(icalcomponent_get_recurrenceid(event));
            if (!standsIn || (first <= spanLast_ && first + *length - 1 >= spanFirst_))
                runs_.emplace_back(first, first + *length - 1);
            return std::nullopt;
        }

        if (!IsSupportedRepeat(event))
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::UnsupportedRepeat, EventName(event)};
        if (span_.first < kFirstRepeatYear || span_.last > kLastRepeatYear)
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::RepeatsBeyondYears, EventName(event)};
        const RepeatWork work = EstimateRepeatWork(event, first, spanFirst_, spanLast_);
        occurrenceWork_ += work.occurrences;
        exclusionWork_ += work.exclusions;
        if (occurrenceWork_ > kOccurrenceBudget || exclusionWork_ > kExclusionBudget)
            return HolidayCalendarProblem{HolidayCalendarProblem::Kind::TooManyRepeats, EventName(event)};

        repeating_.push_back({event, start, *length});
        return std::nullopt;
    }

    void expand(const Repeating& repeating)
    {
        Expansion expansion{repeating.start.zone != nullptr ? repeating.start.zone : icaltimezone_get_utc_timezone(),
                            repeating.length, Uid(repeating.event), &replaced_, &runs_};
        icaltimetype from = icaltime_null_date();
        from.year = span_.first;
        from.month = 1;
        from.day = 1;
        icaltimetype to = from;
        to.year = span_.last + 1;
        icalcomponent_foreach_recurrence(repeating.event, from, to, AddOccurrence, &expansion);
    }

    // The number of days of a whole-day event, or nothing for a timed one.
    static std::optional<std::int64_t> wholeDays(icalcomponent* event, const icaltimetype& start)
    {
        const icaltimetype end = icalcomponent_get_dtend(event);
        if (start.is_date) {
            // No end: the day of DTSTART.  An end on or before the start is
            // taken as the start's day too.
            const std::int64_t days = icaltime_is_null_time(end) ? 1 : DayNumber(end) - DayNumber(start);
            return std::max<std::int64_t>(1, days);
        }
        // Times of day: whole days only from midnight to a later midnight,
        // each in its own time zone, as the file states them.
        const bool hasEnd = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY) != nullptr ||
                            icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY) != nullptr;
        const auto midnight = [](const icaltimetype& t) { return t.hour == 0 && t.minute == 0 && t.second == 0; };
        if (!hasEnd || icaltime_is_null_time(end) || !midnight(start) || !midnight(end))
            return std::nullopt;
        const std::int64_t days = DayNumber(end) - DayNumber(start);
        return days >= 1 ? std::optional<std::int64_t>(days) : std::nullopt;
    }

    // The days gathered so far, merged, sorted and cut to the calendar's
    // years.
    HolidayCalendarDates collect()
    {
        std::sort(runs_.begin(), runs_.end());
        const std::int64_t firstDay = CalendarDate::first().serial();
        const std::int64_t lastDay = CalendarDate::last().serial();
        std::vector<std::pair<std::int64_t, std::int64_t>> merged;
        for (const auto& run : runs_) {
            if (!merged.empty() && run.first <= merged.back().second + 1)
                merged.back().second = std::max(merged.back().second, run.second);
            else
                merged.push_back(run);
        }
        for (const auto& [from, to] : merged) {
            const std::int64_t first = std::max(from, firstDay);
            const std::int64_t last = std::min(to, lastDay);
            const std::int64_t inRange = last >= first ? last - first + 1 : 0;
            dates_.outOfRangeDates += (to - from + 1) - inRange;
            if (inRange == 0)
                continue;
            dates_.runs.push_back({CalendarDate::fromSerial(first), CalendarDate::fromSerial(last)});
            dates_.dateCount += inRange;
        }
        return dates_;
    }

    YearSpan span_;
    std::int64_t spanFirst_;
    std::int64_t spanLast_;
    std::set<Replacement> replaced_;
    std::vector<std::pair<std::int64_t, std::int64_t>> runs_;
    std::vector<Repeating> repeating_;
    std::int64_t occurrenceWork_ = 0;
    std::int64_t exclusionWork_ = 0;
    HolidayCalendarDates dates_;
};

} // namespace

YearSpan WindowYearSpan(CalendarDate shown)
{
    const int year = shown.year();
    return {year, std::min(year + 1, kLastYear)};
}

std::optional<YearSpan> ParseYearSpan(const QString& text)
{
    static const QRegularExpression kForm(QStringLiteral("^\\s*([0-9]{1,4})\\s*-\\s*([0-9]{1,4})\\s*$"));
    const QRegularExpressionMatch match = kForm.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const YearSpan span{match.captured(1).toInt(), match.captured(2).toInt()};
    if (!IsCalendarYear(span.first) || !IsCalendarYear(span.last) || span.first > span.last)
        return std::nullopt;
    return span;
}

HolidayCalendarContent ReadHolidayCalendar(QByteArrayView bytes, YearSpan span)
{
    return CalendarReader(span).read(bytes);
}

} // namespace daytab
