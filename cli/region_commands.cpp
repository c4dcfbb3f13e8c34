// --regions, --set-region and --region: the built-in public holidays.
#include "region_commands.h"

#include "cli/request.h"
#include "cli/shell_output.h"
#include "cli/shell_settings.h"
#include "regions/region_data.h"
#include "storage/settings_file.h"
#include "text/message_text.h"
#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace daytab {

int RunRegions(const Request&, const Streams& streams)
{
    for (const RegionInfo& info : KnownRegions()) {
        streams.out << info.code.toStdString() << '\t' << info.name().toStdString() << '\t' << info.firstYear << '-'
                    << info.lastYear;
        if (info.officialUntil < info.lastYear)
            streams.out << "\tofficial until " << info.officialUntil;
        streams.out << '\n';
    }
    return Finish(streams.out, streams.err, 0);
}

int RunSetRegion(const Request& request, const Streams& streams)
{
    // Read, changed and written under the file's lock, as --import does.
    std::optional<SettingsToChange> read = ReadSettingsToChange(request, streams);
    if (!read)
        return 1;
    CalendarState& state = read->state;
    state.Region = request.region.value_or(RegionCalendar{});
    if (!SaveSettingsState(state, request, streams))
        return 1;
    return Finish(streams.out, streams.err, 0);
}

std::variant<RegionCalendar, QString> ReadRegionArgument(const QString& text, RegionDayChoices choices)
{
    if (text.compare(kNoRegion, Qt::CaseInsensitive) == 0)
        return RegionCalendar{};
    if (std::optional<RegionCalendar> region = LoadRegion(text, choices))
        return std::move(*region);
    return CommandLine::tr("There are no public holidays for the region %1; give a code that --regions lists, "
                           "such as DE-BY, or none.")
        .arg(Quoted(text));
}

std::optional<QString> RegionYearsWarning(const RegionCalendar& region, std::span<const CalendarDate> days)
{
    // Whole sentences: after the lowercase "warning:" a language goes on as
    // it does after such a label, which a sentence put in could not.
    if (region.isNone())
        return std::nullopt;
    const QString code = Isolated(QString::fromStdString(region.code));
    if (!std::all_of(days.begin(), days.end(), [&](CalendarDate d) { return d.isNull() || region.covers(d); }))
        //: %1 a region's code, %2–%3 the years of its data.
        return CommandLine::tr("warning: public holidays of %1 are known for %2–%3 only; days outside those years "
                               "are counted without them.")
            .arg(code, YearText(region.firstYear), YearText(region.lastYear));
    if (std::any_of(days.begin(), days.end(), [&](CalendarDate d) { return region.estimated(d); }))
        //: %1 a region's code, %2 the last year whose official list of
        //: holidays is known.
        return CommandLine::tr("warning: the public holidays of %1 after %2 are estimated, as the official list for "
                               "those years is not published yet; they are counted as the rules give them.")
            .arg(code, YearText(region.officialUntil));
    return std::nullopt;
}

ExportedDays RegionDaysInSpan(const RegionCalendar& region, YearSpan span, std::ostream& err)
{
    ExportedDays exported{region.code, {}};
    if (region.isNone())
        return exported;
    const int first = span.all ? region.firstYear : span.first, last = span.all ? region.lastYear : span.last;
    const std::array<CalendarDate, 2> ends{CalendarDate::fromYmd(first, 1, 1), CalendarDate::fromYmd(last, 12, 31)};
    if (const std::optional<QString> warning = RegionYearsWarning(region, ends))
        Say(err, *warning);
    for (const RegionHoliday& h : region.between(ends[0], ends[1])) {
        std::string marks;
        if (h.type() == RegionDayType::Bank)
            marks += "bank holiday, ";
        else if (h.type() == RegionDayType::Optional)
            marks += "optional day, ";
        if (h.observed())
            marks += "observed, ";
        if (region.estimated(h.date))
            marks += "estimated, ";
        exported.days.push_back({h.date, h.joinedNames() + " (" + marks + region.code + ")"});
    }
    return exported;
}

} // namespace daytab
