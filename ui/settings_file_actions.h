#pragma once

#ifndef Q_MOC_RUN   // moc cannot read <chrono>, which the settings bring
#include "model/calendar_settings.h"
#endif

#include <QString>

#include <functional>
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

    // The settings file Save and Read take: the one chosen, else the
    // default one of the folders (SettingsFileToSave).
    QString file() const;
    // Whether file() is a chosen file other than the default one: the
    // window's title then shows its name ("DAYTAB – team.dat").
    bool fileIsChosen() const;
    // Makes the file at `path` (relative to the working folder, or
    // absolute) the one Save and Read take, as `daytab --settings FILE` does
    // at start-up; reads nothing.  The lock, the merge on Save and the rules
    // for links are the same as for the default file.
    void chooseFile(const QString& path);
    // Called with each file the window took up: by open and saveAs, first
    // with the file left and then with the new one; at start-up with a
    // chosen file that was read, or is not there yet.  The recent files.
    void setFileUsed(std::function<void(const QString& path)> used);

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
    // Open Settings File: asks first when there are unsaved changes, as Read
    // does, then reads the file at `path`.  Once read, it is the file Save
    // and Read take; when it cannot be read the window keeps its settings
    // and its file, and the problem is reported.  Whether it was opened.
    bool open(const QString& path);
    // Save Settings As: writes the window's settings, all of them, to the
    // file at `path` under that file's lock, over what it held (the file
    // dialog has asked before a file is replaced); the file is then the one
    // Save and Read take.  A failure is reported and changes nothing.  To
    // the file already in use, it is Save.  Whether the settings were
    // written.
    bool saveAs(const QString& path);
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
    // The window's title: the program's name, with the file's when it is
    // chosen, and the unsaved mark's place.
    void showFileInTitle();
    // Read's work once it may go ahead: loads the file of `where` into the
    // settings and reports a problem or names left out.  Whether it was read.
    bool readFrom(const SettingsFileFolders& where);
    // The file of `where` has become the one in use (open, saveAs).
    void takeUp(const QString& path);

    QWidget& window_;
    PictureBox& view_;
    SettingsOwner& settings_;
    SettingsFileNotice* notice_;
    std::unique_ptr<SettingsFileFolders> folders_;   // null: the program's own
    QString chosen_;   // the file chosen, absolute; empty: the default one
    CalendarSettings lastSeen_;
    bool saving_ = false;
    std::function<void(const QString&)> fileUsed_;
};

} // namespace daytab
