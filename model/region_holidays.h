#pragma once

#include "model/calendar_date.h"
#include "model/day_status.h"
#include "model/flag.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace daytab {

// One holiday of a date, named in the language the data was loaded for.
struct RegionHolidayName {
    std::string name;        // UTF-8, without the source's "(substitute day)" and the like
    bool observed = false;   // the day stands in for a holiday on another day
    RegionDayType type = RegionDayType::Public;

    friend bool operator==(const RegionHolidayName&, const RegionHolidayName&) = default;
};

// A public holiday of the region: one date with all its names.
struct RegionHoliday {
    CalendarDate date;
    std::vector<RegionHolidayName> names;   // at least one

    // Every name of the day is an observed or substitute day.
    bool observed() const;
    // The names joined by " / ", in the data's order.
    std::string joinedNames() const;
    // The kind of day off it is: public when any of its holidays is.
    RegionDayType type() const;

    friend bool operator==(const RegionHoliday&, const RegionHoliday&) = default;
};

// Which days of a region count besides its public holidays.
struct RegionDayChoices {
    bool bankHolidays = false;
    bool optionalDays = false;

    bool counts(RegionDayType type) const
    {
        return type == RegionDayType::Public || (type == RegionDayType::Bank && bankHolidays)
            || (type == RegionDayType::Optional && optionalDays);
    }
    friend bool operator==(const RegionDayChoices&, const RegionDayChoices&) = default;
};

// The public holidays of one country or subdivision, as a plain value: its
// ISO 3166 code, the years the data covers, its own weekend days and its
// holidays in date order, one entry per date.  The holidays never change
// once made and are shared by every copy, so that a copy costs next to
// nothing.  The empty code is no region: no years and no holidays.
struct RegionCalendar {
    std::string code;                       // "DE", "DE-BY"; empty: none
    int firstYear = 0;                      // the years with data, firstYear..lastYear
    int lastYear = 0;
    // The last year whose days are the officially published ones; the years
    // after it, up to lastYear, are estimated from the rules.  0: every year
    // with data is official.
    int officialUntil = 0;
    RegionDayChoices choices;               // the kinds of days that `days` holds besides public holidays
    std::array<Flag, 8> weekendDays{};      // the region's own, 1 = Sunday .. 7 = Saturday
    std::shared_ptr<const std::vector<RegionHoliday>> days;   // ascending, each date once; may be null
    // The region's official make-up working days: dates, mostly weekend
    // days, that the government made working days in exchange for days off
    // elsewhere.  Ascending, each date once; may be null.
    std::shared_ptr<const std::vector<CalendarDate>> workdays;

    bool isNone() const { return code.empty(); }
    std::span<const RegionHoliday> holidays() const;
    std::span<const CalendarDate> makeUpDays() const;
    // Whether d is one of the region's make-up working days.
    bool isMakeUpDay(CalendarDate d) const;
    // The holiday on d, or null when d is none of the region's.
    const RegionHoliday* find(CalendarDate d) const;
    // Whether d's year lies within the years with data; false for no region
    // and for the null date.
    bool covers(CalendarDate d) const;
    // Whether d lies in a year with data that is estimated, not official.
    bool estimated(CalendarDate d) const { return hasEstimates() && covers(d) && d.year() > officialUntil; }
    // Whether some of the years with data are estimated.
    bool hasEstimates() const { return officialUntil > 0 && officialUntil < lastYear; }
    // The holidays from `from` to `to`, both included.
    std::span<const RegionHoliday> between(CalendarDate from, CalendarDate to) const;

    // The same code, years, choices, weekend days, holidays and make-up days.
    friend bool operator==(const RegionCalendar& a, const RegionCalendar& b);
};

} // namespace daytab
