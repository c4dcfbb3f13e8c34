#pragma once

#include <QSettings>

#include <memory>

namespace daytab {

// The user's choices of how the window looks, kept for each user with
// QSettings in the user's configuration folder ($XDG_CONFIG_HOME/daytab/
// daytab.conf, by default ~/.config/daytab/daytab.conf): not in the settings
// file, which a team may share.
std::unique_ptr<QSettings> UserPreferences();

// Whether the month view shows the weeks' numbers; false until chosen.
bool WeekNumbersPreferred();
void SetWeekNumbersPreferred(bool shown);

} // namespace daytab
