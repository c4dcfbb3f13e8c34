#pragma once

#include "ical/holiday_calendar_lines.h"
#include "ical/libical_support.h"

#include <optional>
#include <string>

namespace daytab::ical {

// The properties that bear an event's dates (and whether it counts at all).
bool BearsEventDates(const std::string& name);

// The properties that bear a time zone's changes.
bool BearsZoneChanges(const std::string& name);

// A property libical could not read, and where it stands in the file.
struct PropertyFault {
    std::string name;
    int line = 0;
};

// The first property of `component` itself that libical could not read and
// that `matters` names, found in the file's lines: libical keeps the
// properties in the file's order and puts an X-LIC-ERROR in place of one it
// dropped, or after one with a parameter it could not read.  A property of
// the file that libical dropped without a word is one too.  Faults that do
// not matter are passed over.
[[nodiscard]] std::optional<PropertyFault> FindFault(icalcomponent* component, const FileComponent* lines,
                                       bool (*matters)(const std::string&));

// The line of libical's property `p` of `component`: the file's property of
// that name with the same place among its namesakes.
int LineOf(icalcomponent* component, icalproperty* p, const FileComponent* lines);

// The `index`-th property of `kind`.
icalproperty* NthProperty(icalcomponent* component, icalproperty_kind kind, int index);

} // namespace daytab::ical
