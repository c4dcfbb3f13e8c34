#pragma once

#include "model/calendar_settings.h"
#include "model/calendar_state.h"
#include "storage/settings_file_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>

namespace daytab {

// The settings file's section of the user's working dates, after the others:
//
//   "--- Working days ----------"   then one date a line, as month/day/year
//                                   as the holiday list writes it, ascending
//
// written only when there is a working date, so that a file without any is
// what the program wrote before them.
inline constexpr std::string_view kWorkingDatesHeader = "--- Working days ----------";

// The section's lines for the settings: none without working dates.
void WriteWorkingDates(const CalendarSettings& settings, QList<QByteArray>& lines);

// Takes one line of the section.  A line that is no date, a date read
// before, and one past the kWorkingDateCapacity-th are left out and noted in
// WorkingDateLinesLeftOut; a blank line is passed over.  Never refuses the
// file.
[[nodiscard]] std::optional<SettingsFileProblem> ReadWorkingDate(QByteArrayView line, int lineNumber, int index,
                                                   CalendarSettings& settings);

// What the user is told when some lines of the section were left out: how
// many, on which lines, and what such a line must hold.  Empty when every
// line was taken.
QString DescribeWorkingDatesLeftOut(const CalendarSettings& settings);

} // namespace daytab
