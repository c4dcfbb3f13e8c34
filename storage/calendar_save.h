#pragma once

#include "model/calendar_settings.h"
#include "model/calendar_state.h"
#include "model/settings_merge.h"
#include "storage/settings_file.h"
#include "storage/settings_file_lock.h"

#include <QString>

#include <functional>
#include <optional>

namespace daytab {

// Save that looks before it writes.  The window remembers the settings it
// last read or wrote (`lastSeen`, the defaults before either).  Under the
// settings file's lock, Save reads the file first: when it is missing, or holds
// what the window last saw or what the window shows now, Save writes as it
// always did.  Otherwise the file was saved earlier and never read, or
// another program changed it since, and Save asks first.

// What Save found in the file before writing.
struct FileBeforeSave {
    enum class Kind {
        Missing,      // no file yet
        Unchanged,    // the file holds what the window last saw, or what it shows now
        Changed,      // the file holds other settings
        Unreadable,   // damaged, no ordinary file, another user's link ...
        DanglingLink, // a link to a file that is gone: Save can neither read nor write it
    };
    Kind kind = Kind::Missing;
    QString path;
    CalendarSettings file;           // Changed: what the file holds, in the window's form
    SettingsDifference difference;   // Changed: what the window does not show
    SettingsMerge merge;             // Changed: the three-way merge, perhaps refused
    QString problem;                 // Unreadable: why, as Read says it; DanglingLink: that the target is gone
    QString target;                  // DanglingLink: where the link leads

    friend bool operator==(const FileBeforeSave&, const FileBeforeSave&) = default;
};

// Reads the file at `path` as Read would and compares it.
FileBeforeSave LookBeforeSave(const QString& path, const CalendarSettings& lastSeen, const CalendarSettings& window);

// The user's answer to a changed or unreadable file.  Merge is asked only of
// a changed file whose merge is not refused; of a dangling link, nothing
// but Cancel (a link is never followed to create a file, so a Replace would
// fail).
enum class SaveAnswer { Merge, Replace, Cancel };
using SaveQuestion = std::function<SaveAnswer(const FileBeforeSave&)>;

struct [[nodiscard]] SaveOutcome {
    enum class Kind { Saved, Cancelled, Failed };
    Kind kind = Kind::Failed;
    CalendarSettings written;   // Saved: what the file holds now
    QString problem;            // Failed: the message for the user
};

// Saves the window's settings `state` to SettingsFileToSave(folders).  The lock is held
// from the look to the write, but not while `ask` waits for the user: once
// answered, the file is locked and looked at again, and asked about anew
// should it have changed once more meanwhile.  The lock is taken by `take`
// (SettingsFileLock::Take when empty); a wait given up is Cancelled.
SaveOutcome SaveLookingFirst(const CalendarState& state, const CalendarSettings& lastSeen,
                             const SettingsFileFolders& folders, const SaveQuestion& ask,
                             const SettingsFileLockTaker& take = {});

} // namespace daytab
