#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <limits>

namespace daytab {

// The calendar's years: every date lies in years kFirstYear to kLastYear.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;
constexpr bool IsCalendarYear(std::int64_t year) { return year >= kFirstYear && year <= kLastYear; }

// A whole day, stored as a serial number: 1 is 1 January 0001 (proleptic
// Gregorian), and 0 is the null date that stands for "no date" (a blank grid
// cell, an unused holiday slot, a calculation without an answer).  Every real
// day from 0001-01-01 to 9999-12-31 has a serial; stepping outside that range
// gives the null date, never undefined behaviour.
class CalendarDate {
public:
    using Serial = std::int32_t;

    constexpr CalendarDate() = default;

    // The day with the given serial, or the null date when it lies outside
    // the supported range.
    static constexpr CalendarDate fromSerial(std::int64_t serial)
    {
        return (serial >= kFirstSerial && serial <= kLastSerial) ? CalendarDate(static_cast<Serial>(serial))
                                                                 : CalendarDate();
    }

    // The given day, or the null date when it does not exist (30 February)
    // or lies outside years 1 to 9999.
    static constexpr CalendarDate fromYmd(int year, int month, int day)
    {
        if (month < 1 || month > 12 || day < 1 || day > 31)
            return {};
        return fromYmd(std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                       std::chrono::day{static_cast<unsigned>(day)});
    }
    static constexpr CalendarDate fromYmd(std::chrono::year_month_day ymd)
    {
        if (!ymd.ok() || !IsCalendarYear(static_cast<int>(ymd.year())))
            return {};
        return CalendarDate(static_cast<Serial>((std::chrono::sys_days{ymd} - kDayZero).count()));
    }

    // The given day, or the null date when it lies outside years 1 to 9999.
    static constexpr CalendarDate fromSysDays(std::chrono::sys_days d) { return fromSerial((d - kDayZero).count()); }

    static constexpr CalendarDate first() { return CalendarDate(kFirstSerial); }
    static constexpr CalendarDate last() { return CalendarDate(kLastSerial); }

    constexpr bool isNull() const { return serial_ == 0; }
    constexpr Serial serial() const { return serial_; }

    // This day moved by n days; the null date when this is null or the result
    // leaves the supported range.
    constexpr CalendarDate plusDays(std::chrono::days n) const
    {
        // Compare before adding: serial_ + n can overflow for huge n.
        if (isNull() || n.count() > std::int64_t{kLastSerial} - serial_ || n.count() < std::int64_t{kFirstSerial} - serial_)
            return {};
        return CalendarDate(static_cast<Serial>(serial_ + n.count()));
    }

    // The calendar day; not meaningful for the null date.
    constexpr std::chrono::year_month_day ymd() const { return std::chrono::year_month_day{kDayZero + std::chrono::days{serial_}}; }

    constexpr int year() const { return static_cast<int>(ymd().year()); }
    constexpr int month() const { return static_cast<int>(static_cast<unsigned>(ymd().month())); }
    constexpr int day() const { return static_cast<int>(static_cast<unsigned>(ymd().day())); }

    // 1 = Sunday, 2 = Monday, ... 7 = Saturday, whatever the locale; 0 for
    // the null date.
    constexpr int weekday() const
    {
        return isNull() ? 0 : static_cast<int>(std::chrono::weekday{kDayZero + std::chrono::days{serial_}}.c_encoding()) + 1;
    }

    friend constexpr CalendarDate operator+(CalendarDate d, std::chrono::days n) { return d.plusDays(n); }
    friend constexpr CalendarDate operator-(CalendarDate d, std::chrono::days n)
    {
        // The smallest count has no negation; no day is that far away anyway.
        return n == std::chrono::days::min() ? CalendarDate() : d.plusDays(-n);
    }
    friend constexpr auto operator<=>(CalendarDate, CalendarDate) = default;

    // The day of serial 0, the day before 1 January of the first year: a
    // day's serial is its distance from it, for days outside the calendar too.
    static constexpr std::chrono::sys_days kDayZero =
        std::chrono::sys_days{std::chrono::year{kFirstYear} / std::chrono::January / 1} - std::chrono::days{1};

private:
    constexpr explicit CalendarDate(Serial s) : serial_(s) {}

    static constexpr Serial kFirstSerial = 1;
    static constexpr Serial kLastSerial =
        static_cast<Serial>((std::chrono::sys_days{std::chrono::year{kLastYear} / std::chrono::December / std::chrono::last} - kDayZero).count());

    Serial serial_ = 0;
};

} // namespace daytab
