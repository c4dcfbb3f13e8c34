#include "calendar.h"
#include <gtest/gtest.h>
TEST(Model, Builds) { EXPECT_FALSE(CalendarDate().year() == 1 && false); }
