/*
 * Writes the user's working dates one to a line and reads them back line by line. ReadWorkingDate
 * adds a date to the end of the list, keeping the file's order, or notes the line's number.
 * DescribeWorkingDatesLeftOut builds its message from those numbers.
 */
#include "working_dates_section.h"

#include "model/working_dates.h"
#include "storage/settings_file.h"
#include "storage/storage_messages.h"
#include "text/date_text.h"

#include <QLocale>

#include <algorithm>

namespace daytab {

void WriteWorkingDates(const CalendarSettings& settings, QList<QByteArray>& lines)
{
    for (const CalendarDate d : settings.WorkingDates)
        lines << FormatSettingsFileDate(d);
}

std::optional<SettingsFileProblem> ReadWorkingDate(QByteArrayView line, int lineNumber, int /*index*/,
                                                   CalendarSettings& settings)
{
    if (line.isEmpty())
        return std::nullopt;
    std::vector<CalendarDate>& dates = settings.WorkingDates;
    const CalendarDate d = ParseSettingsFileDate(line);
    // Compared with the dates read so far, so the first of two equal lines is kept and the second
    // is noted.
    if (d.isNull() || std::find(dates.begin(), dates.end(), d) != dates.end() ||
        dates.size() >= static_cast<std::size_t>(kWorkingDateCapacity))
        settings.WorkingDateLinesLeftOut.push_back(lineNumber);
    else
        dates.push_back(d);
    return std::nullopt;
}

QString DescribeWorkingDatesLeftOut(const CalendarSettings& settings)
{
    if (settings.WorkingDateLinesLeftOut.empty())
        return {};
    // arg fills the lowest-numbered marker still there, so the capacity lands in %3 only if
    // LinesLeftOutText has filled %1 and %2 before.
    return LinesLeftOutText(
        SettingsFile::tr("Not every working day could be read. Lines left out: %1, on these lines: %2. Each "
                         "such line must hold one date as month/day/year, each date once and at most %3 of "
                         "them. The other dates were read. You can mend those lines in a text editor and read "
                         "the file again; Save would write it without them."),
        settings.WorkingDateLinesLeftOut)
        .arg(kWorkingDateCapacity);
}

} // namespace daytab
