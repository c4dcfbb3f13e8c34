#pragma once

#include "model/calendar_settings.h"
#include "model/calendar_state.h"
#include "storage/settings_file_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace daytab {

// The settings file's section of the subscribed calendars, after the working
// days, written only when there is one, so that a file without any is what
// the program wrote before them.  Each subscription is a run of lines
// "key<TAB>value", opened by its address:
//
//   Address<TAB>https://example.org/closing-days.ics
//   Name<TAB>Company closing days
//   Years<TAB>2                    (this year and the next at each fetch; or 2027-2028)
//   ETag<TAB>"5f3a-1b"             (only when the server gave one)
//   Last-Modified<TAB>Sat, 26 Dec 2026 09:00:00 GMT   (likewise)
//   Fetched<TAB>2026-12-26T09:00:00Z
//   Interval<TAB>86400             (only when the calendar names one)
//   Day<TAB>12/25/2026<TAB>Christmas Day   (one line per day of the last good copy)
inline constexpr std::string_view kSubscriptionsHeader = "--- Subscriptions ----------";

// The most subscriptions, and days of one, that the file holds: the file
// stays below kSettingsFileReadLimit whatever the names.
inline constexpr int kSubscriptionLimit = 4;
inline constexpr int kSubscriptionDayLimit = 1000;

// The section's lines for the settings: none without subscriptions.
void WriteSubscriptions(const CalendarSettings& settings, QList<QByteArray>& lines);

// Takes one line of the section.  A line that is not "key<TAB>value" of a
// known key with a value of its kind, one before the first address, the
// lines of a subscription past the kSubscriptionLimit-th or of one whose
// address is no http or https address, a day listed twice and one past the
// kSubscriptionDayLimit-th are left out and noted in
// SubscriptionLinesLeftOut; a blank line is passed over.  Never refuses the
// file.
[[nodiscard]] std::optional<SettingsFileProblem> ReadSubscriptionLine(QByteArrayView line, int lineNumber, int index,
                                                        CalendarSettings& settings);

// What the user is told when some lines of the section were left out; empty
// when every line was taken.
QString DescribeSubscriptionLinesLeftOut(const CalendarSettings& settings);

// Whether the text is an address a subscription may have: http or https,
// with a host.
bool IsSubscriptionAddress(const QString& address);

// The time of a fetch as the file writes it (2026-12-26T09:00:00Z), and back;
// nothing for text of any other form.
QByteArray FormatFetchTime(std::int64_t secondsSince1970);
[[nodiscard]] std::optional<std::int64_t> ParseFetchTime(QByteArrayView text);

} // namespace daytab
