#pragma once

// The checks of one event before its days are taken: properties named twice
// or naming days that do not exist, repeats that are not imported, and the
// length of a whole-day event.

#include "ical/calendar_parts.h"

#include <cstdint>
#include <optional>

namespace daytab::ical {

// A property of the event that stops its import, by kind and place.
struct EventFault {
    icalproperty_kind kind;
    int index = 0;
};

// A start, end, length, status or replaced occurrence named more than once:
// libical would take the first and drop the others without a word.
[[nodiscard]] std::optional<EventFault> RepeatedProperty(icalcomponent* event);

// The first date or time the event gives, as written, that does not exist.
[[nodiscard]] std::optional<EventFault> ImpossibleTime(icalcomponent* event);

// Where libical would not expand the event's repeats as the file means
// them.  It would ignore a second RRULE, does not honour EXRULE and does not
// handle RDATE periods; and a whole-day event cannot repeat within a day.
[[nodiscard]] std::optional<EventFault> UnsupportedRepeat(icalcomponent* event);

// The length of a whole-day event in days, or why it is skipped.
struct EventLength {
    enum class Kind { WholeDays, Timed, EndBeforeStart, NegativeDuration } kind = Kind::Timed;
    std::int64_t days = 0;
    icaltimetype start{};   // as judged: in the calendar's zone where it is UTC
};

// The number of days of a whole-day event, or why it has none.
EventLength WholeDays(const EventPart& part);

} // namespace daytab::ical
