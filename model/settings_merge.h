#pragma once

#include "model/calendar_settings.h"

#include <cstddef>
#include <vector>

namespace daytab {

// Save's view of a settings file that another Save or another program changed:
// three sets of settings, each in the window's form (see NormalizedSettings).
//   base    what the window last read or wrote (the defaults before that);
//   window  what the window shows now;
//   file    what the file holds now.

// The three-way merge.  A holiday is kept when the window or the file added
// it since the base, or when it was in the base and neither removed it.
// A name follows its date: it comes from the side that changed it since the
// base, the window's where both did.  Each weekend flag comes from the side
// that changed it since the base (both sides can only have changed it the
// same way); so does the region, the window's where both sides changed it.
// The working dates merge as the holidays' dates do, and the subscriptions
// by address (MergeSubscriptions).
struct SettingsMerge {
    enum class Refusal {
        None,
        TooManyHolidays,   // the merged list would hold more than kHolidayCapacity dates
        NoWorkingDay,      // all seven weekdays would be weekend days
        TooManyWorkingDates,   // the merged working dates would be more than kWorkingDateCapacity
    };
    CalendarSettings merged;   // also when refused, so that the refusal can say how many
    Refusal refusal = Refusal::None;

    friend bool operator==(const SettingsMerge&, const SettingsMerge&) = default;
};
SettingsMerge MergeSettings(const CalendarSettings& base, const CalendarSettings& window,
                            const CalendarSettings& file);

// The subscriptions of both sides, each taken whole, by its address, from
// the side that changed it since the base (added, removed, refreshed), the
// window's where both did: the window's in its order, then the file's new
// ones.
std::vector<Subscription> MergeSubscriptions(const std::vector<Subscription>& base,
                                             const std::vector<Subscription>& window,
                                             const std::vector<Subscription>& file);

// What the file holds that the window does not show.
struct SettingsDifference {
    std::size_t holidaysNotShown = 0;   // listed in the file, not in the window
    std::size_t holidaysDropped = 0;    // in the base and the window, gone from the file
    std::size_t holidaysRenamed = 0;    // in both, named otherwise by the file since the base
    bool weekendDiffers = false;        // the file's weekend days are not the window's
    bool regionDiffers = false;         // nor its region
    bool subscriptionsDiffer = false;   // nor its subscriptions, or their copies
    std::size_t workingDatesNotShown = 0;   // working dates in the file, not in the window
    std::size_t workingDatesDropped = 0;    // in the base and the window, gone from the file

    friend bool operator==(const SettingsDifference&, const SettingsDifference&) = default;
};
SettingsDifference CompareSettings(const CalendarSettings& base, const CalendarSettings& window,
                                   const CalendarSettings& file);

} // namespace daytab
