#include "user_preferences.h"

namespace daytab {

namespace {

const QString kWeekNumbers = QStringLiteral("monthView/weekNumbers");

} // namespace

std::unique_ptr<QSettings> UserPreferences()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("daytab"),
                                       QStringLiteral("daytab"));
}

bool WeekNumbersPreferred()
{
    return UserPreferences()->value(kWeekNumbers, false).toBool();
}

void SetWeekNumbersPreferred(bool shown)
{
    UserPreferences()->setValue(kWeekNumbers, shown);
}

} // namespace daytab
