#include "gui_helpers.h"

TEST_F(WindowTest, OpensOnTheMonthOfToday)
{
    open(CalendarDate::fromYmd(2024, 3, 15));
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Mar 2024"));
}
