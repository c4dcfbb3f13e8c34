// The owner of the window's settings: it tells its observers once a change
// of the settings is done, and only when the settings are other than before.

#include "calendar.h"
#include "settings_owner.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace daytab {

namespace {

constexpr CalendarDate Ymd(int y, int m, int d)
{
    return CalendarDate::fromYmd(y, m, d);
}

struct ChangeCase {
    const char* name;
    std::function<void(CalendarState&)> edit;
    int told;   // how often changed() is emitted
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class SettingsOwnerChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(SettingsOwnerChange, IsToldOnceWhenTheSettingsDiffer)
{
    CalendarState state;
    SetStartupDefaults(state, Ymd(2026, 12, 26));
    AddHoliday(state, Ymd(2026, 12, 25), "Christmas Day");
    SettingsOwner owner(state, nullptr);
    QSignalSpy told(&owner, &SettingsOwner::changed);
    owner.change(GetParam().edit);
    EXPECT_EQ(told.count(), GetParam().told);
}

const ChangeCase kChanges[] = {
    {"AHolidayAdded", [](CalendarState& s) { AddHoliday(s, Ymd(2027, 1, 1)); }, 1},
    {"AHolidayRenamed", [](CalendarState& s) { EXPECT_TRUE(SetHolidayName(s, Ymd(2026, 12, 25), "Christmas")); }, 1},
    {"AWeekendDayMore", [](CalendarState& s) { s.WeekendDays[6] = Flag::kTrue; }, 1},
    {"AWorkingDate", [](CalendarState& s) { s.WorkingDates.push_back(Ymd(2027, 1, 2)); }, 1},
    {"ASubscription",
     [](CalendarState& s) {
         Subscription added;
         added.address = "https://example.org/a.ics";
         s.Subscriptions.push_back(added);
     },
     1},
    {"OnlyTheMonthTurned", [](CalendarState& s) { s.CurrentMonth = Ymd(2027, 3, 1); }, 0},
    {"OnlyTheSelection", [](CalendarState& s) { s.SelectionActive = Flag::kTrue; }, 0},
    {"AddedAndTakenBack",
     [](CalendarState& s) {
         AddHoliday(s, Ymd(2027, 1, 1));
         RemoveHoliday(s, Ymd(2027, 1, 1));
     },
     0},
    {"NothingAtAll", [](CalendarState&) {}, 0},
};

INSTANTIATE_TEST_SUITE_P(SettingsOwner, SettingsOwnerChange, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A change made of several, as a dialog's that calls helpers which change the
// settings too, is told once, when the outermost one ends.
TEST(SettingsOwner, NestedChangesAreToldOnceAtTheEnd)
{
    CalendarState state;
    SetStartupDefaults(state, Ymd(2026, 12, 26));
    SettingsOwner owner(state, nullptr);
    QSignalSpy told(&owner, &SettingsOwner::changed);
    {
        SettingsOwner::Change outer(owner);
        AddHoliday(outer.state(), Ymd(2027, 1, 1));
        owner.change([](CalendarState& s) { AddHoliday(s, Ymd(2027, 1, 6)); });
        EXPECT_EQ(told.count(), 0);
        EXPECT_EQ(owner.state().HolidayCount, 2);
    }
    EXPECT_EQ(told.count(), 1);
    // The next change compares with the settings as they are now.
    owner.change([](CalendarState& s) { AddHoliday(s, Ymd(2027, 1, 6)); });
    EXPECT_EQ(told.count(), 1);
}

} // namespace

} // namespace daytab
