// The mapping of libical's faults to the file's lines: libical keeps no line
// numbers, so the properties it could not read are found again in the
// file's outline.
#include "ical/libical_faults.h"

#include <QRegularExpression>
#include <QString>

#include <set>

namespace daytab::ical {

namespace {

// The property that libical names in the words of an X-LIC-ERROR: "No value
// for DESCRIPTION property", "Can't parse as DATE value in DTSTART property".
std::string NamedInError(const char* words)
{
    static const QRegularExpression kNamed(QStringLiteral("(?:for|in) ([A-Za-z0-9-]+) property"));
    const QRegularExpressionMatch match = kNamed.match(QString::fromUtf8(words != nullptr ? words : ""));
    return match.hasMatch() ? Upper(match.captured(1).toUtf8().constData()) : std::string();
}

} // namespace

bool BearsEventDates(const std::string& name)
{
    static const std::set<std::string> kNames = {"DTSTART", "DTEND",  "DURATION",      "RRULE", "RDATE",
                                                 "EXDATE",  "EXRULE", "RECURRENCE-ID", "STATUS"};
    return kNames.count(name) != 0;
}

bool BearsZoneChanges(const std::string& name)
{
    static const std::set<std::string> kNames = {"TZID", "DTSTART", "RRULE", "RDATE", "TZOFFSETFROM", "TZOFFSETTO"};
    return kNames.count(name) != 0;
}

std::optional<PropertyFault> FindFault(icalcomponent* component, const FileComponent* lines,
                                       bool (*matters)(const std::string&))
{
    static const std::vector<FileProperty> kNone;
    const std::vector<FileProperty>& file = lines != nullptr ? lines->properties : kNone;
    std::vector<bool> accounted(file.size(), false);
    std::size_t next = 0;
    const auto match = [&](const std::string& name) -> int {
        for (std::size_t k = next; k < file.size() && !name.empty(); ++k) {
            if (file[k].name == name) {
                next = k + 1;
                accounted[k] = true;
                return file[k].line;
            }
        }
        return 0;
    };
    std::optional<PropertyFault> fault;
    const auto note = [&](const std::string& name, int line) {
        if (!fault && matters(name))
            fault = PropertyFault{name, line};
    };
    std::string lastName;
    int lastLine = 0;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        if (icalproperty_isa(p) != ICAL_XLICERROR_PROPERTY) {
            lastName = PropertyName(p);
            lastLine = match(lastName);
            continue;
        }
        icalparameter* type = icalproperty_get_first_parameter(p, ICAL_XLICERRORTYPE_PARAMETER);
        const icalparameter_xlicerrortype kind =
            type != nullptr ? icalparameter_get_xlicerrortype(type) : ICAL_XLICERRORTYPE_NONE;
        if (kind == ICAL_XLICERRORTYPE_PARAMETERNAMEPARSEERROR || kind == ICAL_XLICERRORTYPE_PARAMETERVALUEPARSEERROR) {
            note(lastName, lastLine);
            continue;
        }
        // A dropped property: named in libical's words, else the file's next.
        std::string name = NamedInError(icalproperty_get_xlicerror(p));
        if (name.empty() && next < file.size())
            name = file[next].name;
        note(name, match(name));
    }
    for (std::size_t k = 0; k < file.size(); ++k) {
        if (!accounted[k])
            note(file[k].name, file[k].line);
    }
    return fault;
}

int LineOf(icalcomponent* component, icalproperty* p, const FileComponent* lines)
{
    const icalproperty_kind kind = icalproperty_isa(p);
    int index = 0;
    for (icalproperty* q = icalcomponent_get_first_property(component, kind); q != nullptr && q != p;
         q = icalcomponent_get_next_property(component, kind))
        ++index;
    return NthPropertyLine(lines, PropertyName(p), index);
}

icalproperty* NthProperty(icalcomponent* component, icalproperty_kind kind, int index)
{
    icalproperty* p = icalcomponent_get_first_property(component, kind);
    for (; p != nullptr && index > 0; --index)
        p = icalcomponent_get_next_property(component, kind);
    return p;
}

} // namespace daytab::ical
