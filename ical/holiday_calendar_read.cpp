// The reader of calendar files: libical parses the file, and each event is
// checked and its days taken, or its repeats expanded.  Divisions:
//   occurrences                 libical's expansion handed over day by day
//   CalendarReader              the file's calendars, zones and events, read
//                               in one walk: zones checked (zone_checks.h),
//                               each event checked (event_checks.h), the
//                               budget (repeat_budget.h) and libical's known
//                               faults (libical_known_faults.h) asked before
//                               any expansion, faults mapped to lines by
//                               libical_faults.h; then the days collected
#include "ical/holiday_calendar.h"
#include "ical/working_day_events.h"

#include "ical/calendar_parts.h"
#include "ical/event_checks.h"
#include "ical/holiday_calendar_lines.h"
#include "ical/libical_faults.h"
#include "ical/libical_known_faults.h"
#include "ical/libical_support.h"
#include "ical/repeat_budget.h"
#include "ical/zone_checks.h"
#include "text/holiday_name.h"

#include <libical/ical.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace daytab {

namespace {

using namespace ical;

// The most components inside one another that a file may have.  Calendars
// need three (VCALENDAR, VEVENT, VALARM); libical 3.0.16 frees components by
// recursion, one call per level, and overflows an 8 MB stack near 300,000
// levels, which fit in a file of 4 MB.  The file's outline counts the depth
// before libical sees the file; counting more than libical would only ever
// refuse a file that no calendar program writes.
constexpr int kMostNesting = 64;

// libical stops the program on some errors unless told not to.
void PrepareLibical()
{
    static std::once_flag once;
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

std::string Uid(icalcomponent* event)
{
    const char* uid = icalcomponent_get_uid(event);
    return uid != nullptr ? std::string(uid) : std::string();
}

// ---- occurrences ----

// libical hands over each occurrence as a span in UTC; its day is the one
// of its start in the event's own time zone.  The start is a midnight there;
// its day is read at noon, which lies on that day whichever way a change of
// the clocks at midnight was taken.
struct Expansion {
    const icaltimezone* zone;              // the days' time zone; UTC for dates and floating times
    std::int64_t length;                   // days of each occurrence
    std::string uid;
    const std::set<std::pair<std::string, std::int64_t>>* replaced;
    std::function<void(std::int64_t, std::int64_t)> add;   // an occurrence's first and last day
};

void AddOccurrence(icalcomponent* /*event*/, icaltime_span* span, void* data)
{
    constexpr time_t kHalfDay = 12 * 60 * 60;
    auto* expansion = static_cast<Expansion*>(data);
    const icaltimetype local = icaltime_from_timet_with_zone(span->start + kHalfDay, 0, expansion->zone);
    const std::int64_t day = DayNumber(local);
    if (expansion->replaced->count({expansion->uid, day}) != 0)
        return;
    expansion->add(day, day + expansion->length - 1);
}

// ---- CalendarReader ----

class CalendarReader {
public:
    CalendarReader(YearSpan span, const HolidayCalendarProgress& progress, const HolidayCalendarPlace& place)
        : span_(span), progress_(progress), place_(place)
    {
        if (span.all) {
            // Nothing lies outside; the days outside the calendar's years
            // are counted apart.
            spanFirst_ = DayNumber(-30000, 1, 1);
            spanLast_ = DayNumber(30000, 12, 31);
        } else {
            spanFirst_ = DayNumber(span.first, 1, 1);
            spanLast_ = DayNumber(span.last, 12, 31);
        }
    }

    HolidayCalendarContent read(QByteArrayView bytes)
    {
        using Kind = HolidayCalendarProblem::Kind;
        if (bytes.size() > kHolidayCalendarReadLimit)
            return HolidayCalendarProblem{Kind::TooLarge, {}, {}, 0};
        outline_ = OutlineCalendarFile(bytes, kMostNesting);
        if (outline_.depth > kMostNesting)
            return HolidayCalendarProblem{Kind::TooDeep, {}, {}, 0};
        PrepareLibical();
        // libical reads a C string: a NUL byte would end the file early.  It
        // becomes another control character, which costs the name it stands
        // in and refuses a date it stands in, as any other would.
        std::string text(bytes.data(), static_cast<std::size_t>(bytes.size()));
        std::replace(text.begin(), text.end(), '\0', '\x1a');
        const ComponentPtr root(icalparser_parse_string(text.c_str()));
        if (!root)
            return HolidayCalendarProblem{Kind::NotACalendar, {}, {}, 0};

        // The file's calendars, matched with the outline's in order.
        const auto fileCalendar = [this](int index) -> const FileComponent* {
            for (const FileComponent& c : outline_.components) {
                if (c.name == "VCALENDAR" && index-- == 0)
                    return &c;
            }
            return nullptr;
        };
        if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
            calendars_.push_back({root.get(), fileCalendar(0), nullptr, {}});
        } else {
            for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_ANY_COMPONENT); c != nullptr;
                 c = icalcomponent_get_next_component(root.get(), ICAL_ANY_COMPONENT)) {
                if (icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT)
                    calendars_.push_back({c, fileCalendar(static_cast<int>(calendars_.size())), nullptr, {}});
                else
                    ++dates_.outsideComponents;
            }
        }
        if (calendars_.empty())
            return HolidayCalendarProblem{Kind::NotACalendar, {}, {}, 0};

        for (CalendarPart& part : calendars_) {
            ComponentWalk zoneLines(part.lines, "VTIMEZONE");
            for (icalcomponent* zone = icalcomponent_get_first_component(part.calendar, ICAL_VTIMEZONE_COMPONENT);
                 zone != nullptr; zone = icalcomponent_get_next_component(part.calendar, ICAL_VTIMEZONE_COMPONENT)) {
                if (std::optional<HolidayCalendarProblem> problem = CheckZone(zone, zoneLines.next()))
                    return *std::move(problem);
            }
            part.zone = CalendarZone(part.calendar, &part.zoneName);
            ComponentWalk eventLines(part.lines, "VEVENT");
            for (icalcomponent* e = icalcomponent_get_first_component(part.calendar, ICAL_VEVENT_COMPONENT);
                 e != nullptr; e = icalcomponent_get_next_component(part.calendar, ICAL_VEVENT_COMPONENT))
                events_.push_back({e, eventLines.next(), &part});
        }
        if (events_.empty())
            return HolidayCalendarProblem{Kind::NoEvents, {}, {}, 0};

        // Before anything converts a time between zones: libical works out
        // a zone's changes at the first conversion.
        if (std::optional<HolidayCalendarProblem> problem = CheckZoneWork(calendars_, events_, span_))
            return *std::move(problem);

        for (const EventPart& part : events_) {
            const icaltimetype replaces = icalcomponent_get_recurrenceid(part.event);
            if (!icaltime_is_null_time(replaces) && IsRealTime(replaces))
                replaced_.insert({Uid(part.event), DayNumber(Judged(replaces, *part.calendar))});
        }
        // Every event is looked at before any is expanded, so that a file
        // with too many repeats is refused at once.
        const std::int64_t steps = 2 * static_cast<std::int64_t>(events_.size());
        std::int64_t done = 0;
        for (const EventPart& part : events_) {
            if (std::optional<HolidayCalendarProblem> problem = add(part))
                return *std::move(problem);
            if (progress_ && !progress_(++done, steps))
                return HolidayCalendarProblem{Kind::Cancelled, {}, {}, 0};
        }
        for (const Repeating& repeating : repeating_) {
            if (std::optional<HolidayCalendarProblem> problem = expand(repeating))
                return *std::move(problem);
            if (progress_ && !progress_(++done, steps))
                return HolidayCalendarProblem{Kind::Cancelled, {}, {}, 0};
        }
        // Every fault of libical's left by now gives no dates.
        for (const CalendarPart& part : calendars_)
            dates_.unreadableProperties += icalcomponent_count_errors(part.calendar);
        return collect();
    }

private:
    // A whole-day event to be expanded.
    struct Repeating {
        icalcomponent* event;
        std::size_t index;          // its place in events_
        const icaltimezone* zone;   // the days' zone
        std::int64_t length;        // days of each occurrence
        std::int64_t from;          // the first day that an occurrence may start on
        std::int64_t to;            // the last day that an occurrence may start on
        int ruleLine;               // of its RRULE; 0 when it has none
    };

    static HolidayCalendarProblem eventProblem(HolidayCalendarProblem::Kind kind, const EventPart& part,
                                               const std::string& property = {}, int line = 0)
    {
        return {kind, EventName(part.event), QString::fromStdString(property), line};
    }

    static HolidayCalendarProblem eventProblem(HolidayCalendarProblem::Kind kind, const EventPart& part,
                                               EventFault fault)
    {
        icalproperty* p = NthProperty(part.event, fault.kind, fault.index);
        return eventProblem(kind, part, p != nullptr ? PropertyName(p) : std::string(),
                            p != nullptr ? LineOf(part.event, p, part.lines) : 0);
    }

    // The zone in which the days of an event's occurrences are read.
    static const icaltimezone* daysZone(const icaltimetype& start, const CalendarPart& calendar)
    {
        icaltimezone* utc = icaltimezone_get_utc_timezone();
        if (start.zone != nullptr && start.zone != utc)
            return start.zone;
        if (calendar.zone != nullptr && !start.is_date && icaltime_is_utc(start))
            return calendar.zone;
        return utc;
    }

    // Adds the days of one event, or notes it for expansion, or says why
    // the file is refused.
    std::optional<HolidayCalendarProblem> add(const EventPart& part)
    {
        using Kind = HolidayCalendarProblem::Kind;
        icalcomponent* event = part.event;
        if (const std::optional<PropertyFault> fault = FindFault(event, part.lines, BearsEventDates)) {
            // Only where the event would count: not when it is cancelled,
            // nor when it starts at a time of day other than midnight.
            if (fault->name != "STATUS" && icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
                ++dates_.cancelledEvents;
                return std::nullopt;
            }
            const icaltimetype start = icalcomponent_get_dtstart(event);
            if (fault->name != "DTSTART" && !icaltime_is_null_time(start) && !start.is_date && IsRealTime(start)) {
                const icaltimetype local = Judged(start, *part.calendar);
                if (local.hour != 0 || local.minute != 0 || local.second != 0) {
                    ++dates_.timedEvents;
                    return std::nullopt;
                }
            }
            return eventProblem(Kind::DamagedEvent, part, fault->name, fault->line);
        }
        if (const std::optional<EventFault> fault = RepeatedProperty(event))
            return eventProblem(Kind::DamagedEvent, part, *fault);
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
            ++dates_.cancelledEvents;
            return std::nullopt;
        }
        if (const std::optional<EventFault> fault = ImpossibleTime(event))
            return eventProblem(Kind::ImpossibleDate, part, *fault);
        if (icaltime_is_null_time(icalcomponent_get_dtstart(event))) {
            ++dates_.undatedEvents;
            return std::nullopt;
        }
        const EventLength length = WholeDays(part);
        switch (length.kind) {
        case EventLength::Kind::Timed:
            ++dates_.timedEvents;
            return std::nullopt;
        case EventLength::Kind::EndBeforeStart:
            ++dates_.endBeforeStartEvents;
            return std::nullopt;
        case EventLength::Kind::NegativeDuration:
            ++dates_.negativeLengthEvents;
            return std::nullopt;
        case EventLength::Kind::WholeDays:
            break;
        }
        const std::int64_t first = DayNumber(length.start);

        const bool repeats = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) != nullptr ||
                             icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr ||
                             icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY) != nullptr;
        const auto index = static_cast<std::size_t>(&part - events_.data());
        if (!repeats) {
            addRun(first, first + length.days - 1, index);
            return std::nullopt;
        }

        if (const std::optional<EventFault> fault = UnsupportedRepeat(event))
            return eventProblem(Kind::UnsupportedRepeat, part, *fault);
        icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        const std::string ruleName = rrule != nullptr ? "RRULE" : "RDATE";
        const int ruleLine = rrule != nullptr ? LineOf(event, rrule, part.lines) : 0;

        // The first and last day an occurrence may start on: the span's,
        // and early enough for one that starts before it and ends in it.
        std::int64_t from = spanFirst_ - (length.days - 1);
        std::int64_t to = spanLast_;
        if (span_.all) {
            from = first;
            to = DayNumber(kLastRepeatYear, 12, 31);
            const icalrecurrencetype rule = rrule != nullptr ? icalproperty_get_rrule(rrule) : icalrecurrencetype{};
            const bool open = rrule != nullptr && rule.count <= 0 &&
                              (icaltime_is_null_time(rule.until) || rule.until.year > kLastRepeatYear);
            if (open) {
                to = DayNumber(std::max(kOpenRepeatLastYear, length.start.year), 12, 31);
                dates_.openRepeatsCut = true;
            }
        }
        const std::int64_t libicalFirst = DayNumber(kFirstRepeatYear, 1, 1);
        const std::int64_t libicalLast = DayNumber(kLastRepeatYear, 12, 31);
        if ((span_.all && first < libicalFirst) ||
            (!span_.all && (span_.first < kFirstRepeatYear || span_.last > kLastRepeatYear)))
            return eventProblem(Kind::RepeatsBeyondYears, part, ruleName, ruleLine);
        from = std::max(from, libicalFirst);
        to = std::min(to, libicalLast);
        if (rrule != nullptr) {
            const MisexpandedRepeat wrong =
                KnownMisexpansion(icalproperty_get_rrule(rrule), length.start.year, DateOfDay(to).year);
            if (wrong != MisexpandedRepeat::None) {
                HolidayCalendarProblem problem = eventProblem(Kind::Misexpanded, part, ruleName, ruleLine);
                problem.repeat = wrong;
                return problem;
            }
        }

        std::int64_t occurrences = CountProperties(event, ICAL_RDATE_PROPERTY);
        if (rrule != nullptr)
            occurrences += RuleWork(icalproperty_get_rrule(rrule), first, from, to);
        occurrenceWork_ += occurrences;
        exclusionWork_ += occurrences * CountProperties(event, ICAL_EXDATE_PROPERTY);
        if (occurrenceWork_ > kOccurrenceBudget || exclusionWork_ > kExclusionBudget)
            return eventProblem(Kind::TooManyRepeats, part, ruleName, ruleLine);

        repeating_.push_back({event, index, daysZone(icalcomponent_get_dtstart(event), *part.calendar), length.days,
                              from, to, rrule != nullptr ? ruleLine : 0});
        return std::nullopt;
    }

    // The days of one event or occurrence: those in the span are taken, the
    // others counted.  `event` is the event's place in events_.
    void addRun(std::int64_t first, std::int64_t last, std::size_t event)
    {
        const std::int64_t from = std::max(first, spanFirst_);
        const std::int64_t to = std::min(last, spanLast_);
        if (from > to) {
            dates_.outsideDates += last - first + 1;
            return;
        }
        dates_.outsideDates += (from - first) + (last - to);
        runs_.emplace_back(from, to);
        eventRuns_.push_back({event, from, to});
    }

    // The occurrences of one event, or why they are refused: a rule whose
    // first date is not the event's start, which RFC 5545 makes its first
    // occurrence (libical leaves out a DTSTART that the rule does not give).
    std::optional<HolidayCalendarProblem> expand(const Repeating& repeating)
    {
        const EventPart& part = events_[repeating.index];
        if (place_)
            place_(EventName(repeating.event), repeating.ruleLine > 0 ? "RRULE" : "RDATE", repeating.ruleLine);
        if (LeavesOutItsStart(repeating.event)) {
            HolidayCalendarProblem problem =
                eventProblem(HolidayCalendarProblem::Kind::Misexpanded, part, "RRULE", repeating.ruleLine);
            problem.repeat = MisexpandedRepeat::StartLeftOut;
            return problem;
        }
        Expansion expansion{repeating.zone, repeating.length, Uid(repeating.event), &replaced_,
                            [this, &repeating](std::int64_t first, std::int64_t last) {
                                // Only occurrences that meet the span count.
                                if (last >= spanFirst_ && first <= spanLast_)
                                    addRun(first, last, repeating.index);
                            }};
        icalcomponent_foreach_recurrence(repeating.event, DateOfDay(repeating.from), DateOfDay(repeating.to + 1),
                                         AddOccurrence, &expansion);
        return std::nullopt;
    }

    // The days gathered so far, merged, sorted and cut to the calendar's
    // years; and those of each named event, in file order.
    HolidayCalendarDates collect()
    {
        std::sort(runs_.begin(), runs_.end());
        const std::int64_t firstDay = CalendarDate::first().serial();
        const std::int64_t lastDay = CalendarDate::last().serial();
        std::sort(eventRuns_.begin(), eventRuns_.end());
        for (const EventRun& run : eventRuns_) {
            const char* summary = icalcomponent_get_summary(events_[run.event].event);
            const QString name = ImportedHolidayName(summary != nullptr ? QString::fromUtf8(summary) : QString());
            if (name.isEmpty() || run.last < firstDay || run.first > lastDay)
                continue;
            dates_.named.push_back({{CalendarDate::fromSerial(std::max(run.first, firstDay)),
                                     CalendarDate::fromSerial(std::min(run.last, lastDay))},
                                    name,
                                    IsWorkingDayEvent(events_[run.event].event)});
        }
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
        dates_.span = span_;
        if (span_.all && !dates_.runs.empty())
            dates_.span = {dates_.runs.front().first.year(), dates_.runs.back().last.year(), true};
        return dates_;
    }

    YearSpan span_;
    const HolidayCalendarProgress& progress_;
    const HolidayCalendarPlace& place_;
    std::int64_t spanFirst_ = 0;
    std::int64_t spanLast_ = 0;
    FileOutline outline_;
    std::vector<CalendarPart> calendars_;   // stable: events point into it
    std::vector<EventPart> events_;
    std::set<std::pair<std::string, std::int64_t>> replaced_;   // UID and day of a replaced occurrence
    std::vector<std::pair<std::int64_t, std::int64_t>> runs_;
    // The days of each event, by its place in events_, for the names.
    struct EventRun {
        std::size_t event;
        std::int64_t first;
        std::int64_t last;

        friend auto operator<=>(const EventRun&, const EventRun&) = default;
    };
    std::vector<EventRun> eventRuns_;
    std::vector<Repeating> repeating_;
    std::int64_t occurrenceWork_ = 0;
    std::int64_t exclusionWork_ = 0;
    HolidayCalendarDates dates_;
};

} // namespace

HolidayCalendarContent ReadHolidayCalendar(QByteArrayView bytes, YearSpan span,
                                           const HolidayCalendarProgress& progress,
                                           const HolidayCalendarPlace& place)
{
    return CalendarReader(span, progress, place).read(bytes);
}

} // namespace daytab
