// The owner of the window's settings: it tells its observers once a change
// of the settings is done, and only when the settings are other than before.

#include "calendar.h"
#include "region_data.h"
#include "settings_owner.h"
#include "model/calendar_settings.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace daytab {

namespace {

constexpr CalendarDate Ymd(int y, int m, int d)
{
    return CalendarDate::fromYmd(y, m, d);
}

struct ChangeCase {
    const char* name;
    std::function<void(CalendarState&)> edit;
    int told;      // how often changed() is emitted
    bool undone;   // whether the change is a step of the undo stack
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
    owner.change(QStringLiteral("Edit"), GetParam().edit);
    EXPECT_EQ(told.count(), GetParam().told);
}

const ChangeCase kChanges[] = {
    {"AHolidayAdded", [](CalendarState& s) { AddHoliday(s, Ymd(2027, 1, 1)); }, 1, true},
    {"AHolidayRenamed", [](CalendarState& s) { EXPECT_TRUE(SetHolidayName(s, Ymd(2026, 12, 25), "Christmas")); }, 1, true},
    {"AWeekendDayMore", [](CalendarState& s) { s.WeekendDays[6] = Flag::kTrue; }, 1, true},
    {"AWorkingDate", [](CalendarState& s) { s.WorkingDates.push_back(Ymd(2027, 1, 2)); }, 1, true},
    {"ASubscription",
     [](CalendarState& s) {
         Subscription added;
         added.address = "https://example.org/a.ics";
         s.Subscriptions.push_back(added);
     },
     1, false},
    {"ARegion", [](CalendarState& s) { s.Region = LoadRegion(u"FR").value(); }, 1, true},
    {"OnlyTheMonthTurned", [](CalendarState& s) { s.CurrentMonth = Ymd(2027, 3, 1); }, 0, false},
    {"OnlyTheSelection", [](CalendarState& s) { s.SelectionActive = Flag::kTrue; }, 0, false},
    {"AddedAndTakenBack",
     [](CalendarState& s) {
         AddHoliday(s, Ymd(2027, 1, 1));
         RemoveHoliday(s, Ymd(2027, 1, 1));
     },
     0, false},
    {"NothingAtAll", [](CalendarState&) {}, 0, false},
};

INSTANTIATE_TEST_SUITE_P(SettingsOwner, SettingsOwnerChange, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Every change that may be undone says what it does.
static_assert(!std::is_constructible_v<SettingsOwner::Change, SettingsOwner&>);

// Undo gives back the settings from before a change and Redo those after
// it, but leaves alone what is no setting (the month, the selection) and
// the subscriptions, which the settings file holds the moment they change.
TEST_P(SettingsOwnerChange, UndoAndRedoGiveBackTheSettingsAndNothingElse)
{
    CalendarState state;
    SetStartupDefaults(state, Ymd(2026, 12, 26));
    AddHoliday(state, Ymd(2026, 12, 25), "Christmas Day");
    SettingsOwner owner(state, nullptr);
    const CalendarSettings before = CalendarSettingsOf(state);
    owner.change(QStringLiteral("Edit"), GetParam().edit);
    const CalendarSettings after = CalendarSettingsOf(state);
    ASSERT_EQ(owner.undoStack().count(), GetParam().undone ? 1 : 0);
    if (!GetParam().undone)
        return;
    EXPECT_EQ(owner.undoStack().undoText(), QStringLiteral("Edit"));

    Subscription subscribed;
    subscribed.address = "https://example.org/b.ics";
    {
        SettingsOwner::Change later(owner, SettingsOwner::NotUndone{});
        later.state().Subscriptions = {subscribed};
        later.state().CurrentMonth = Ymd(2030, 5, 1);
        later.state().SelectedColumn = 4;
    }
    QSignalSpy told(&owner, &SettingsOwner::changed);
    const auto expectNow = [&](const CalendarSettings& settings) {
        CalendarSettings expected = settings;
        expected.Subscriptions = {subscribed};
        EXPECT_EQ(CalendarSettingsOf(state), expected);
        EXPECT_EQ(state.CurrentMonth, Ymd(2030, 5, 1));
        EXPECT_EQ(state.SelectedColumn, 4);
    };
    owner.undoStack().undo();
    expectNow(before);
    EXPECT_EQ(told.count(), 1);
    owner.undoStack().redo();
    expectNow(after);
    EXPECT_EQ(told.count(), 2);
}

// A change that is no step and alters what Undo gives back leaves the steps
// leading nowhere: they go.  One of the subscriptions alone keeps them.
TEST(SettingsOwner, AChangeThatIsNoStepEmptiesTheStackOnlyWhenItAltersWhatUndoGivesBack)
{
    CalendarState state;
    SetStartupDefaults(state, Ymd(2026, 12, 26));
    SettingsOwner owner(state, nullptr);
    owner.change(QStringLiteral("First"), [](CalendarState& s) { AddHoliday(s, Ymd(2027, 1, 1)); });
    {
        SettingsOwner::Change subscriptions(owner, SettingsOwner::NotUndone{});
        subscriptions.state().Subscriptions.emplace_back().address = "https://example.org/a.ics";
    }
    EXPECT_EQ(owner.undoStack().count(), 1);
    {
        SettingsOwner::Change read(owner, SettingsOwner::NotUndone{});
        AddHoliday(read.state(), Ymd(2027, 1, 6));
    }
    EXPECT_EQ(owner.undoStack().count(), 0);
    EXPECT_EQ(state.HolidayCount, 2);
}

// A change made of several, as a dialog's that calls helpers which change the
// settings too, is told once, when the outermost one ends.
TEST(SettingsOwner, NestedChangesAreToldOnceAtTheEnd)
{
    CalendarState state;
    SetStartupDefaults(state, Ymd(2026, 12, 26));
    SettingsOwner owner(state, nullptr);
    QSignalSpy told(&owner, &SettingsOwner::changed);
    {
        SettingsOwner::Change outer(owner, QStringLiteral("Outer"));
        AddHoliday(outer.state(), Ymd(2027, 1, 1));
        owner.change(QStringLiteral("Inner"), [](CalendarState& s) { AddHoliday(s, Ymd(2027, 1, 6)); });
        EXPECT_EQ(told.count(), 0);
        EXPECT_EQ(owner.state().HolidayCount, 2);
    }
    EXPECT_EQ(told.count(), 1);
    // One step, named by the outermost.
    ASSERT_EQ(owner.undoStack().count(), 1);
    EXPECT_EQ(owner.undoStack().undoText(), QStringLiteral("Outer"));
    // The next change compares with the settings as they are now.
    owner.change(QStringLiteral("Inner"), [](CalendarState& s) { AddHoliday(s, Ymd(2027, 1, 6)); });
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(owner.undoStack().count(), 1);
}

} // namespace

} // namespace daytab
