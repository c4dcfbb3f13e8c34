// Prints the built-in public holidays for the comparison with
// python3-workalendar (region_data_test.py):
//   region_dump            every calendar's index line:
//                          CODE \t NAME \t FIRST \t LAST \t WEEKEND (digits 1 = Sunday .. 7)
//   region_dump CODE...    their holidays, one name a line:
//                          CODE \t YYYY-MM-DD \t OBSERVED (0 or 1) \t NAME
// Exits 1 when a code is unknown or its data does not load.

#include "region_data.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList codes = app.arguments().mid(1);
    if (codes.isEmpty()) {
        for (const daytab::RegionInfo& info : daytab::KnownRegions()) {
            QString weekend;
            for (int w = 1; w <= 7; ++w)
                if (info.weekendDays[static_cast<std::size_t>(w)] == daytab::Flag::kTrue)
                    weekend += QString::number(w);
            std::printf("%s\t%s\t%d\t%d\t%s\n", qPrintable(info.code), info.name.toUtf8().constData(), info.firstYear,
                        info.lastYear, qPrintable(weekend));
        }
        return daytab::KnownRegions().empty() ? 1 : 0;
    }
    for (const QString& code : codes) {
        const std::optional<daytab::RegionCalendar> region = daytab::LoadRegion(code);
        if (!region) {
            std::fprintf(stderr, "region_dump: no data for %s\n", qPrintable(code));
            return 1;
        }
        for (const daytab::RegionHoliday& h : region->holidays())
            for (const daytab::RegionHolidayName& n : h.names)
                std::printf("%s\t%04d-%02d-%02d\t%d\t%s\n", region->code.c_str(), h.date.year(), h.date.month(),
                            h.date.day(), n.observed ? 1 : 0, n.name.c_str());
    }
    return 0;
}
