// The holiday list's table model, without a window: what each column shows,
// names edited in place, removals, and the count line; every change checked
// by Qt's own model tester as it happens.

#include "calendar.h"
#include "holiday_list_model.h"
#include "listed_dates.h"
#include "test_printers.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace daytab {

namespace {

// Checks HolidayListModel from two sides: what the model shows through its indexes, and what each
// change leaves in the CalendarState beneath it. The fixture fills the state with four holidays,
// builds the model on it and then attaches Qt's tester, whose fatal mode ends the run at the
// change that breaks a model rule. Names go in through setData and rows go out through removeDates
// and removeBefore, while signal spies count what was announced. The last test reads the model
// through a sorting proxy.
constexpr CalendarDate Ymd(int y, int m, int d)
{
    return CalendarDate::fromYmd(y, m, d);
}

class HolidayListModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The default locale is process-wide, and texts such as "12/25/2025" and "Thursday" depend
        // on it, so it is pinned here and set back to the system's in TearDown.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetStartupDefaults(state, Ymd(2026, 12, 26));
        AddHoliday(state, Ymd(2025, 12, 25), "Christmas Day");
        AddHoliday(state, Ymd(2026, 1, 1), "New Year's Day");
        // The one holiday without a name, in row 2. The name edits start from it, and the sort by
        // name expects its empty text.
        AddHoliday(state, Ymd(2026, 4, 3));
        AddHoliday(state, Ymd(2026, 12, 25), "Christmas Day");
        // Built once the state is filled, so the holidays added above need no row signals.
        model = std::make_unique<HolidayListModel>(state);
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString shown(int row, int column) const { return model->data(model->index(row, column)).toString(); }

    // Members are destroyed in reverse order: the tester goes before the model it watches, and the
    // model before the state it was built on. Keep this order.
    CalendarState state;
    std::unique_ptr<HolidayListModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(HolidayListModelTest, ShowsEachHolidayWithItsWeekdayAndName)
{
    ASSERT_EQ(model->rowCount(), 4);
    ASSERT_EQ(model->columnCount(), 3);
    const char* const expected[][3] = {{"12/25/2025", "Thursday", "Christmas Day"},
                                       {"1/1/2026", "Thursday", "New Year's Day"},
                                       {"4/3/2026", "Friday", ""},
                                       {"12/25/2026", "Friday", "Christmas Day"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(shown(row, column).toStdString(), expected[row][column]) << row << ',' << column;
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Weekday"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(model->countText(), QStringLiteral("4 of 100 holidays listed"));
    // Only the name is edited in place.
    EXPECT_FALSE(model->flags(model->index(0, HolidayListModel::DateColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, HolidayListModel::WeekdayColumn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(0, HolidayListModel::NameColumn)) & Qt::ItemIsEditable);
    // The text is a proper date, so the refusal comes from the column and not from what was typed.
    EXPECT_FALSE(model->setData(model->index(0, HolidayListModel::DateColumn), QStringLiteral("1/2/2026")));
    EXPECT_EQ(ListedDates(state).front(), Ymd(2025, 12, 25));
}

struct NameEdit {
    const char* name;
    QString typed;
    std::string stored;
};

// Each edit runs as a test of its own with a fresh fixture, so row 2 has no name again every time.
class NameEditTest : public HolidayListModelTest, public testing::WithParamInterface<NameEdit> {};

TEST_P(NameEditTest, GoesIntoTheStateAsAName)
{
    const NameEdit& edit = GetParam();
    QSignalSpy changed(model.get(), &HolidayListModel::changed);
    QSignalSpy dataChanged(model.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex name = model->index(2, HolidayListModel::NameColumn);   // 3 April, without a name
    // Blanks alone are accepted too: setData returns true although the name stays empty and no
    // signal follows.
    ASSERT_TRUE(model->setData(name, edit.typed));
    EXPECT_EQ(FindHoliday(state, Ymd(2026, 4, 3))->name, edit.stored);
    EXPECT_EQ(model->data(name, Qt::EditRole).toString().toStdString(), edit.stored);
    // No change, no signal: the list is unsaved only when something changed.
    EXPECT_EQ(changed.count(), edit.stored.empty() ? 0 : 1);
    EXPECT_EQ(dataChanged.count(), changed.count());
    // The edit renames the holiday already listed and adds no second one for its date.
    EXPECT_EQ(state.HolidayCount, 4);
}

// The cases cover trimming, line breaks, length and text beyond ASCII: 250 letters typed leave 200
// stored. The lambda makes each case's name part of the test's name, so it must be unique and free
// of blanks.
INSTANTIATE_TEST_SUITE_P(
    HolidayList, NameEditTest,
    testing::Values(NameEdit{"Plain", QStringLiteral("Good Friday"), "Good Friday"},
                    NameEdit{"BlanksAroundAreDropped", QStringLiteral("  Good Friday \t"), "Good Friday"},
                    NameEdit{"LineBreaksBecomeBlanks", QStringLiteral("Good\nFriday"), "Good Friday"},
                    NameEdit{"TooLongIsCut", QString(250, u'x'), std::string(200, 'x')},
                    NameEdit{"Arabic", QStringLiteral("\u0627\u0644\u062C\u0645\u0639\u0629 \u0627\u0644\u0639\u0638\u064A\u0645\u0629"),
                             "\u0627\u0644\u062C\u0645\u0639\u0629 \u0627\u0644\u0639\u0638\u064A\u0645\u0629"},
                    NameEdit{"Emoji", QStringLiteral("Feiertag \U0001F389"), "Feiertag \U0001F389"},
                    NameEdit{"OnlyBlanksIsNoName", QStringLiteral("   "), ""}),
    [](const testing::TestParamInfo<NameEdit>& info) { return std::string(info.param.name); });

TEST_F(HolidayListModelTest, ClearingANameTakesItAway)
{
    QSignalSpy changed(model.get(), &HolidayListModel::changed);
    // A null string clears "New Year's Day". Unlike blanks typed into a nameless row, this is a
    // change and is signalled, and the holiday itself stays listed.
    ASSERT_TRUE(model->setData(model->index(1, HolidayListModel::NameColumn), QString()));
    EXPECT_EQ(FindHoliday(state, Ymd(2026, 1, 1))->name, "");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(HolidayListModelTest, RemovesTheGivenDatesRowByRow)
{
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model.get(), &HolidayListModel::changed);
    model->removeDates({Ymd(2026, 1, 1), Ymd(2026, 12, 25), Ymd(2030, 1, 1)});   // the last is not listed
    EXPECT_EQ(ListedDates(state), (std::vector<CalendarDate>{Ymd(2025, 12, 25), Ymd(2026, 4, 3)}));
    // The dates sit in rows 1 and 3, which do not touch, so rowsRemoved comes twice while changed
    // comes once for the whole call.
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(shown(0, HolidayListModel::NameColumn), QStringLiteral("Christmas Day"));
    EXPECT_EQ(model->countText(), QStringLiteral("2 of 100 holidays listed"));

    // No date matches, so the count of changed signals stays at 1.
    model->removeDates({Ymd(2030, 1, 1)});
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(HolidayListModelTest, RemovesEveryHolidayBeforeADate)
{
    // date: how many lie before it
    const std::pair<CalendarDate, int> counts[] = {{Ymd(2025, 12, 25), 0}, {Ymd(2025, 12, 26), 1},
                                                  {Ymd(2026, 1, 1), 1},   {Ymd(2026, 12, 26), 4}};
    // The date itself is not counted: 25 December 2025 gives 0 and the day after gives 1. 1
    // January 2026 still gives 1, as New Year's Day is not before itself.
    for (const auto& [date, count] : counts)
        EXPECT_EQ(model->countBefore(date), count) << testing::PrintToString(date);

    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    // Rows 0 and 1 lie before 3 April and go as one block, hence a single rowsRemoved. 3 April
    // itself stays.
    model->removeBefore(Ymd(2026, 4, 3));
    ASSERT_EQ(removed.count(), 1);
    // The signal carries parent, first row and last row, so arguments 1 and 2 give the range 0 to
    // 1.
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(removed[0][2].toInt(), 1);
    EXPECT_EQ(ListedDates(state), (std::vector<CalendarDate>{Ymd(2026, 4, 3), Ymd(2026, 12, 25)}));
    EXPECT_EQ(FindHoliday(state, Ymd(2026, 12, 25))->name, "Christmas Day");

    model->removeBefore(Ymd(2026, 4, 3));   // nothing before it now
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(HolidayListModelTest, SortsByTheDateItselfTheWeekdayAndTheName)
{
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(model.get());
    // The proxy compares the values of this role instead of the displayed texts.
    sorted.setSortRole(HolidayListModel::kSortRole);
    // Reads one column's displayed texts from top to bottom in the proxy's current order.
    const auto column = [&](int c) {
        std::vector<std::string> texts;
        for (int row = 0; row < sorted.rowCount(); ++row)
            texts.push_back(sorted.index(row, c).data().toString().toStdString());
        return texts;
    };
    // As text, "4/3/2026" would come after "12/25/2026".
    sorted.sort(HolidayListModel::DateColumn, Qt::DescendingOrder);
    EXPECT_EQ(column(0), (std::vector<std::string>{"12/25/2026", "4/3/2026", "1/1/2026", "12/25/2025"}));
    sorted.sort(HolidayListModel::NameColumn, Qt::AscendingOrder);
    EXPECT_EQ(column(2), (std::vector<std::string>{"", "Christmas Day", "Christmas Day", "New Year's Day"}));
    sorted.sort(HolidayListModel::WeekdayColumn, Qt::AscendingOrder);
    // As text, "Friday" would come before "Thursday"; the sort role puts the weekdays in the order
    // of the week.
    EXPECT_EQ(column(1), (std::vector<std::string>{"Thursday", "Thursday", "Friday", "Friday"}));
}

} // namespace

} // namespace daytab
