#pragma once

// The budget of work that a calendar file may ask of libical: an estimate of
// the occurrences its repeats give and of the changes of its time zones,
// made from the parsed rules before libical expands anything.

#include "ical/libical_support.h"

#include <cstdint>

namespace daytab::ical {

// The expansion of repeats is bounded by an estimate of its work, made before
// libical is asked: at most so many occurrences in all (libical hands over
// one in about 3 microseconds) ...
inline constexpr std::int64_t kOccurrenceBudget = 200'000;
// ... and so many comparisons of an occurrence with an EXDATE.
inline constexpr std::int64_t kExclusionBudget = 20'000'000;

// The changes of the time zones that the file's events use, as libical
// works them out from each rule's start up to the years asked for: at most so
// many in all (libical takes about 5 microseconds and 100 bytes for one).
inline constexpr std::int64_t kZoneChangeBudget = 50'000;

// At most how many occurrences the rule gives in `days` days: its periods
// (days, weeks, months or years) times the most days that its BY parts
// choose in one; more than any budget for a rule that repeats within a day.
std::int64_t MostOccurrences(const icalrecurrencetype& rule, std::int64_t days);

// The occurrences a rule starting on day `start` gives up to day `last`,
// at most: with COUNT libical walks from the start; without it, from `from`.
std::int64_t RuleWork(const icalrecurrencetype& rule, std::int64_t start, std::int64_t from, std::int64_t last);

// The changes libical works out for the time zone up to the end of
// `lastYear`, at most, and the rule that gives the most of them.  Real time
// zones change their clocks by yearly rules only; a zone with any other rule
// is refused, whatever its changes, and `part` and `rule` name the first such
// rule.
struct ZoneWork {
    std::int64_t changes = 0;
    bool notYearly = false;          // a rule repeats other than yearly
    icalcomponent* part = nullptr;   // the STANDARD or DAYLIGHT part with the most
    icalproperty* rule = nullptr;    // its RRULE, if it has one
};

ZoneWork EstimateZoneWork(icalcomponent* zone, int lastYear);

} // namespace daytab::ical
