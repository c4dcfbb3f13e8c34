#pragma once

#ifndef Q_MOC_RUN   // moc cannot read <chrono>, which the settings bring
#include "model/calendar_settings.h"
#include "model/calendar_state.h"
#endif

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QUndoStack;

namespace daytab {

// The one owner of the window's settings: the weekend days, the holiday list
// with its names, the working dates, the region and the subscriptions.  It
// holds the window's calendar state; whatever changes the settings does so
// through a Change, and when the change is done the owner says so once
// (changed()), provided the settings are other than before.  The month
// view, the title's unsaved mark, the selection's marker and the answer box
// follow that signal, so no dialog or helper redraws the window itself.
//
// Each change keeps its place in the owner's undo stack (undoStack()), named
// as the Undo and Redo entries show it.  Undo and Redo give back the weekend
// days, the holiday list, the working dates and the region as they were; the
// subscriptions are written to the settings file the moment they change, so
// no Undo takes them back, and none takes back what is not a setting (the
// month on show, the selection).
class SettingsOwner : public QObject {
    Q_OBJECT

public:
    SettingsOwner(CalendarState& state, QObject* parent);
    ~SettingsOwner() override;

    // The settings, to read.
    const CalendarState& state() const { return state_; }

    // Marks a change that no Undo takes back (see Change).
    struct NotUndone {};

    // One change of the settings: the state may be changed while the object
    // lives.  When the outermost Change of a nesting ends, the owner emits
    // changed() if the settings then differ from those the first saw, and
    // the change becomes one step of the undo stack, named `name`: what it
    // did, in the user's language ("Mark 14/02/2026 Non-Working").  A nested
    // Change's name is not used.  A NotUndone change (the settings read at
    // start-up, the subscriptions as the file now holds them) is no step; one
    // that changes what Undo gives back empties the stack, whose steps then no
    // longer lead to the settings on show.
    class Change {
    public:
        Change(SettingsOwner& owner, const QString& name);
        Change(SettingsOwner& owner, NotUndone);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

        CalendarState& state() { return owner_.state_; }

        // Something beside the settings that this step's Undo puts back and
        // its Redo does again, before the settings are given back: `undo` and
        // `redo` run then.  Only kept when the change becomes a step.
        void alsoUndo(std::function<void()> undo, std::function<void()> redo);

    private:
        SettingsOwner& owner_;
    };

    // A Change named `name` made by `edit`.
    void change(const QString& name, const std::function<void(CalendarState&)>& edit);

    // The steps, for the Undo and Redo entries and for Save and Read to mark
    // the step the file holds (setClean).
    QUndoStack& undoStack() { return *undoStack_; }

signals:
    void changed();

private:
    class Step;
    // What Undo gives back: the settings but the subscriptions.
    struct Undone {
        std::array<Flag, 8> weekendDays{};
        std::vector<Holiday> holidays;
        RegionCalendar region;
        std::vector<CalendarDate> workingDates;
        friend bool operator==(const Undone&, const Undone&) = default;
    };
    Undone undone() const;
    // Gives back `settings` as one change that is no step.
    void restore(const Undone& settings);
    void finish();

    CalendarState& state_;
    QUndoStack* undoStack_;
    int changes_ = 0;             // Changes open now
    // The outermost open Change: the settings as it found them, its name (or
    // none: no step), and what else its step undoes.
    CalendarSettings before_;
    Undone undoneBefore_;
    QString name_;
    bool undoable_ = false;
    bool restoring_ = false;      // an Undo or Redo is giving the settings back
    std::vector<std::pair<std::function<void()>, std::function<void()>>> also_;
};

} // namespace daytab
