#include "ui/settings_owner.h"

#include "model/calendar_state.h"
#include "storage/settings_file.h"

namespace daytab {

SettingsOwner::SettingsOwner(CalendarState& state, QObject* parent) : QObject(parent), state_(state)
{
    setObjectName(QStringLiteral("SettingsOwner"));
}

SettingsOwner::Change::Change(SettingsOwner& owner) : owner_(owner)
{
    if (owner_.changes_++ == 0)
        owner_.before_ = CalendarSettingsOf(owner_.state_);
}

SettingsOwner::Change::~Change()
{
    if (--owner_.changes_ != 0)
        return;
    if (CalendarSettingsOf(owner_.state_) != owner_.before_)
        emit owner_.changed();
}

void SettingsOwner::change(const std::function<void(CalendarState&)>& edit)
{
    Change change(*this);
    edit(change.state());
}

} // namespace daytab
