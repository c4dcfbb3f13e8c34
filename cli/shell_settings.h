#pragma once

#include "calendar_state.h"

#include <QString>

#include <iosfwd>
#include <variant>

namespace daytab {

// The settings of the file the window's Read reads (or of `settingsFile`)
// in a state, or the message why the file cannot be read.  No file at all
// (CalendarFileIsMissing) gives the start-up settings, and `noFileNote` (with
// %1 for the file) on `err`; so does a missing `settingsFile` when
// `mayBeNew`.
std::variant<CalendarState, QString> ReadSettingsState(const QString& settingsFile, bool mayBeNew,
                                                       const QString& noFileNote, std::ostream& err);

} // namespace daytab
