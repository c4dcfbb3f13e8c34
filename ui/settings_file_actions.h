#pragma once

#ifndef Q_MOC_RUN   // moc cannot read <chrono>, which the settings bring
#include "model/calendar_settings.h"
#endif

#include <memory>

class QWidget;

namespace daytab {

struct SettingsFileFolders;
class PictureBox;
class SettingsFileNotice;
class SettingsOwner;

// The window's Save and Read of the settings file, and what the window last
// saw of that file: the settings it last read or wrote, the start-up
// defaults before either.  Save merges against them, and the window's
// settings are unsaved while they differ from them.
class SettingsFileActions {
public:
    // For `window`, whose month view is `view` and whose settings `settings`
    // owns.  Remembers the present settings as the ones last seen.
    SettingsFileActions(QWidget& window, PictureBox& view, SettingsOwner& settings);
    ~SettingsFileActions();

    // The folders Save and Read look in: the program's own folder and the
    // user's data folder (ProgramSettingsFileFolders(), asked anew for each
    // Save or Read) unless set otherwise.
    SettingsFileFolders folders() const;
    void setFolders(const SettingsFileFolders& folders);

    const CalendarSettings& lastSeen() const { return lastSeen_; }
    bool hasUnsavedChanges() const;
    // Takes the subscriptions as the file now holds them, written there by
    // a subscription's change under the file's lock: into the window's
    // settings and into those last seen, so that they are no unsaved change.
    void takeStoredSubscriptions(const std::vector<Subscription>& subscriptions);

    // Save: looks at the file first and asks when it holds settings this
    // window has not seen, or cannot be read; after a merge the window shows
    // what was written.  While another program holds the file's lock, the
    // window goes on working and Save waits, with Cancel (LockWait); a
    // second Save or a Read meanwhile does nothing.  A failure is reported.
    // Whether the settings were written.
    [[nodiscard]] bool save();
    // At start-up: reads the file as Read does, but asks nothing and shows
    // no box.  No file leaves the window's settings as they are.  A file
    // that cannot be read leaves them too, and says why in a notice at the
    // bottom of the window, as do names left out of a file that was read.
    // Either way the settings are then the ones last seen, so a damaged
    // file is asked about before a Save replaces it.
    void readAtStart();
    // The notice readAtStart shows; its text is empty while none is shown.
    const SettingsFileNotice& notice() const { return *notice_; }
    // Read: asks first when there are unsaved changes, then loads the file
    // into the settings; a problem, or names left out, is
    // reported.  Once read, the notice goes.
    void read();
    // Before the window closes: with unsaved changes asks Save (the
    // default), Discard or Cancel.  Whether the window may close: Discard,
    // or a Save that worked.
    bool mayClose();

private:
    // The title's unsaved mark (setWindowModified), while the settings
    // differ from those last seen.
    void showUnsavedMark();
    // Takes `settings` as those last seen, but for the subscriptions.
    void takeAsLastSeen(const CalendarSettings& settings);

    QWidget& window_;
    PictureBox& view_;
    SettingsOwner& settings_;
    SettingsFileNotice* notice_;
    std::unique_ptr<SettingsFileFolders> folders_;   // null: the program's own
    CalendarSettings lastSeen_;
    bool saving_ = false;
};

} // namespace daytab
