#include "region_options.h"

#include "region_data.h"

#include <QCoreApplication>

#include <algorithm>
#include <ostream>

namespace daytab {

namespace {

class RegionOptions {
    Q_DECLARE_TR_FUNCTIONS(daytab::RegionOptions)
};

} // namespace

void PrintRegions(std::ostream& out)
{
    for (const RegionInfo& info : KnownRegions())
        out << info.code.toStdString() << '\t' << info.name.toStdString() << '\t' << info.firstYear << '-'
            << info.lastYear << '\n';
}

std::variant<RegionCalendar, QString> ReadRegionArgument(const QString& text)
{
    if (text.compare(kNoRegion, Qt::CaseInsensitive) == 0)
        return RegionCalendar{};
    if (std::optional<RegionCalendar> region = LoadRegion(text))
        return std::move(*region);
    return RegionOptions::tr("There are no public holidays for the region \"%1\"; give a code that --regions "
                             "lists, such as DE-BY, or none.")
        .arg(text);
}

std::optional<QString> RegionYearsWarning(const RegionCalendar& region, std::span<const CalendarDate> days)
{
    if (region.isNone() ||
        std::all_of(days.begin(), days.end(), [&](CalendarDate d) { return d.isNull() || region.covers(d); }))
        return std::nullopt;
    return RegionOptions::tr("warning: %1; days outside those years are counted without them.")
        .arg(RegionYearsNote(region));
}

} // namespace daytab
