#include "ui/settings_owner.h"

#include "model/calendar.h"
#include "model/calendar_state.h"

#include <QScopedValueRollback>
#include <QUndoStack>

#include <span>
#include <utility>

namespace daytab {

// One step of the undo stack: the settings before and after a change, and
// what else the change did that its Undo puts back.
class SettingsOwner::Step : public QUndoCommand {
public:
    Step(SettingsOwner& owner, const QString& name, Undone before, Undone after,
         std::vector<std::pair<std::function<void()>, std::function<void()>>> also)
        : QUndoCommand(name), owner_(owner), before_(std::move(before)), after_(std::move(after)), also_(std::move(also))
    {
    }

    void undo() override
    {
        for (auto it = also_.rbegin(); it != also_.rend(); ++it)
            it->first();
        owner_.restore(before_);
    }

    void redo() override
    {
        // Pushed once the change is done: there is nothing to do yet.
        if (std::exchange(pushed_, false))
            return;
        for (const auto& [undo, redo] : also_)
            redo();
        owner_.restore(after_);
    }

private:
    SettingsOwner& owner_;
    const Undone before_, after_;
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> also_;
    bool pushed_ = true;
};

SettingsOwner::SettingsOwner(CalendarState& state, QObject* parent)
    : QObject(parent), state_(state), undoStack_(new QUndoStack(this))
{
    setObjectName(QStringLiteral("SettingsOwner"));
    undoStack_->setObjectName(QStringLiteral("SettingsUndoStack"));
}

SettingsOwner::~SettingsOwner() = default;

SettingsOwner::Change::Change(SettingsOwner& owner, const QString& name) : Change(owner, NotUndone{})
{
    // Every change that may become a step says what it does.
    Q_ASSERT(!name.isEmpty());
    if (owner_.changes_ == 1) {
        owner_.name_ = name;
        owner_.undoable_ = true;
    }
}

SettingsOwner::Change::Change(SettingsOwner& owner, NotUndone) : owner_(owner)
{
    if (owner_.changes_++ == 0) {
        owner_.before_ = CalendarSettingsOf(owner_.state_);
        owner_.undoneBefore_ = owner_.undone();
        owner_.name_.clear();
        owner_.undoable_ = false;
        owner_.also_.clear();
    }
}

SettingsOwner::Change::~Change()
{
    if (--owner_.changes_ == 0)
        owner_.finish();
}

void SettingsOwner::Change::alsoUndo(std::function<void()> undo, std::function<void()> redo)
{
    owner_.also_.emplace_back(std::move(undo), std::move(redo));
}

void SettingsOwner::finish()
{
    Undone after = undone();
    if (after != undoneBefore_ && !restoring_) {
        if (undoable_)
            undoStack_->push(new Step(*this, name_, std::move(undoneBefore_), std::move(after), std::move(also_)));
        else
            undoStack_->clear();
    }
    also_.clear();
    if (CalendarSettingsOf(state_) != before_)
        emit changed();
}

void SettingsOwner::change(const QString& name, const std::function<void(CalendarState&)>& edit)
{
    Change change(*this, name);
    edit(change.state());
}

SettingsOwner::Undone SettingsOwner::undone() const
{
    const std::span<const Holiday> listed = ListedHolidays(state_);
    return {state_.WeekendDays, {listed.begin(), listed.end()}, state_.Region, state_.WorkingDates};
}

void SettingsOwner::restore(const Undone& settings)
{
    // Undo and Redo run only between changes: the keys and the menu are the
    // window's, and no change waits for the user.
    Q_ASSERT(changes_ == 0);
    // The step itself is where the stack now stands: no step to forget.
    const QScopedValueRollback restoring(restoring_, true);
    const Change change(*this, NotUndone{});
    state_.WeekendDays = settings.weekendDays;
    state_.Holidays.fill(Holiday());
    state_.HolidayCount = 0;
    for (const Holiday& holiday : settings.holidays)
        state_.Holidays[static_cast<std::size_t>(++state_.HolidayCount)] = holiday;
    state_.Region = settings.region;
    state_.WorkingDates = settings.workingDates;
}

} // namespace daytab
