#pragma once

#ifndef Q_MOC_RUN   // moc cannot read <chrono>, which the settings bring
#include "model/calendar_settings.h"
#include "model/working_calendar.h"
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
// The owner also holds the settings' working-day rules, a WorkingCalendar
// built once when a change ends, which the drawing, the markers, the
// tooltips, the screen reader's cells and the answer all ask.
class SettingsOwner : public QObject {
    Q_OBJECT

public:
    SettingsOwner(CalendarState& state, QObject* parent);

    // The settings, to read.
    const CalendarState& state() const { return state_; }
    // The working-day rules of the settings as the last Change left them
    // (of the state the owner was made with before any).  The reference
    // holds as long as the owner; the value behind it is built anew when a
    // Change ends with other settings, before changed() is emitted.
    const WorkingCalendar& calendar() const { return calendar_; }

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
    WorkingCalendar calendar_;    // the rules of the settings as the last Change left them
};

} // namespace daytab
