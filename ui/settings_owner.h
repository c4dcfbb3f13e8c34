#pragma once

#ifndef Q_MOC_RUN   // moc cannot read <chrono>, which the settings bring
#include "model/calendar_settings.h"
#endif

#include <QObject>

#include <functional>

namespace daytab {

struct CalendarState;

// The one owner of the window's settings: the weekend days, the holiday list
// with its names, the working dates, the region and the subscriptions.  It
// holds the window's calendar state; whatever changes the settings does so
// through a Change, and when the change is done the owner says so once
// (changed()), provided the settings are other than before.  The month
// view, the title's unsaved mark, the selection's marker and the answer box
// follow that signal, so no dialog or helper redraws the window itself.
class SettingsOwner : public QObject {
    Q_OBJECT

public:
    SettingsOwner(CalendarState& state, QObject* parent);

    // The settings, to read.
    const CalendarState& state() const { return state_; }

    // One change of the settings: the state may be changed while the object
    // lives.  When the outermost Change of a nesting ends, the owner emits
    // changed() if the settings then differ from those the first saw.
    class Change {
    public:
        explicit Change(SettingsOwner& owner);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

        CalendarState& state() { return owner_.state_; }

    private:
        SettingsOwner& owner_;
    };

    // A Change made by `edit`.
    void change(const std::function<void(CalendarState&)>& edit);

signals:
    void changed();

private:
    CalendarState& state_;
    int changes_ = 0;             // Changes open now
    CalendarSettings before_;     // the settings as the outermost open Change found them
};

} // namespace daytab
