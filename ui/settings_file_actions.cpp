#include "ui/settings_file_actions.h"

#include "model/calendar_state.h"
#include "storage/settings_file.h"
#include "storage/calendar_save.h"
#include "ui/announcer.h"
#include "ui/file_questions.h"
#include "ui/lock_wait.h"
#include "ui/message_box.h"
#include "ui/month_view_accessible.h"
#include "ui/settings_file_notice.h"
#include "ui/settings_owner.h"
#include "text/message_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QWidget>
#include <QUndoStack>

#include <utility>

namespace daytab {

SettingsFileActions::SettingsFileActions(QWidget& window, PictureBox& view, SettingsOwner& settings)
    : window_(window), view_(view), settings_(settings), notice_(new SettingsFileNotice(window)),
      lastSeen_(CalendarSettingsOf(settings.state()))
{
}

SettingsFileActions::~SettingsFileActions() = default;

namespace {

// `path` from the working folder, as the command line named it; nothing in
// it is resolved, so that the walk to the file meets every link on the way.
QString AbsolutePath(const QString& path)
{
    return QFileInfo(path).isAbsolute() ? path : QDir::currentPath() + u'/' + path;
}

} // namespace

SettingsFileFolders SettingsFileActions::folders() const
{
    SettingsFileFolders where = folders_ ? *folders_ : ProgramSettingsFileFolders();
    where.chosen = chosen_;
    return where;
}

void SettingsFileActions::setFolders(const SettingsFileFolders& folders)
{
    folders_ = std::make_unique<SettingsFileFolders>(folders);
    chosen_ = folders.chosen;
    showFileInTitle();
}

QString SettingsFileActions::file() const
{
    return SettingsFileToSave(folders());
}

bool SettingsFileActions::fileIsChosen() const
{
    SettingsFileFolders byDefault = folders();
    byDefault.chosen.clear();
    return !chosen_.isEmpty() && chosen_ != SettingsFileToSave(byDefault);
}

void SettingsFileActions::chooseFile(const QString& path)
{
    chosen_ = AbsolutePath(path);
    showFileInTitle();
}

void SettingsFileActions::setFileUsed(std::function<void(const QString& path)> used)
{
    fileUsed_ = std::move(used);
}

void SettingsFileActions::showFileInTitle()
{
    // "DAYTAB*" while the settings differ from the file's (setWindowModified).
    QString title = ProgramName();
    if (fileIsChosen())
        title += QStringLiteral(" \u2013 ") + QFileInfo(chosen_).fileName();
    window_.setWindowTitle(title + QStringLiteral("[*]"));
}

void SettingsFileActions::takeUp(const QString& path)
{
    const QString left = file();
    chosen_ = path;
    showFileInTitle();
    if (fileUsed_) {
        fileUsed_(left);
        fileUsed_(file());
    }
}

bool SettingsFileActions::hasUnsavedChanges() const
{
    return CalendarSettingsOf(settings_.state()) != lastSeen_;
}

void SettingsFileActions::showUnsavedMark()
{
    window_.setWindowModified(hasUnsavedChanges());
}

void SettingsFileActions::takeStoredSubscriptions(const std::vector<Subscription>& subscriptions)
{
    // Seen first, so that the change is no unsaved one.
    lastSeen_.Subscriptions = subscriptions;
    SettingsOwner::Change change(settings_, SettingsOwner::NotUndone{});
    change.state().Subscriptions = subscriptions;
    showUnsavedMark();
}

void SettingsFileActions::takeAsLastSeen(const CalendarSettings& settings)
{
    // The subscriptions are always as the file last held them.
    std::vector<Subscription> subscriptions = std::move(lastSeen_.Subscriptions);
    lastSeen_ = settings;
    lastSeen_.Subscriptions = std::move(subscriptions);
}

bool SettingsFileActions::save()
{
    if (saving_)
        return false;   // one Save at a time: the first may be waiting for the file's lock
    const QScopedValueRollback saving(saving_, true);
    // The window works on while Save waits for the lock: what it saves is
    // what it showed when Save was pressed.
    const CalendarState shown = settings_.state();
    const SaveOutcome outcome = SaveLookingFirst(
        shown, lastSeen_, folders(),
        [this](const FileBeforeSave& look) { return FileQuestions::AskBeforeSave(&window_, look); },
        [this](const QString& path) { return LockWait::Take(&window_, path); });
    switch (outcome.kind) {
    case SaveOutcome::Kind::Saved: {
        const bool merged = outcome.written != CalendarSettingsOf(shown);
        // Marks made while Save waited are still unsaved.
        const CalendarSettings seenBefore = std::exchange(lastSeen_, outcome.written);
        if (merged && CalendarSettingsOf(settings_.state()) == CalendarSettingsOf(shown)) {
            // A merge: the window shows what was saved.
            //: Undo's and Redo's name for taking in the changes another
            //: program had saved, when Save merged them.
            SettingsOwner::Change change(settings_, QCoreApplication::translate("daytab::SettingsFileActions",
                                                                                "Merge Changes from the Settings File"));
            ApplyCalendarSettings(change.state(), outcome.written);
            // Undoing the merge takes the other program's changes out of the
            // window, not out of the file: the next Save finds them there
            // again and asks, rather than removing them unasked.
            change.alsoUndo([this, seenBefore] { takeAsLastSeen(seenBefore); },
                            [this, written = outcome.written] { takeAsLastSeen(written); });
        }
        // The step the file now holds.
        if (CalendarSettingsOf(settings_.state()) == lastSeen_)
            settings_.undoStack().setClean();
        showUnsavedMark();
        Announcer::Announce(window_, merged
                                         //: Told to a screen reader after Merge and Save.
                                         ? QCoreApplication::translate("daytab::SettingsFileActions",
                                                                       "The file's changes were merged in, and all is saved.")
                                         //: Told to a screen reader after Save.
                                         : QCoreApplication::translate("daytab::SettingsFileActions", "Saved."));
        return true;
    }
    case SaveOutcome::Kind::Failed:
        ShowProblem(window_, outcome.problem);
        return false;
    case SaveOutcome::Kind::Cancelled:
        break;
    }
    return false;
}

void SettingsFileActions::readAtStart()
{
    const SettingsFileFolders where = folders();
    const QString path = SettingsFileToRead(where);
    QString note;   // names that were left out
    std::optional<QString> problem;
    if (!path.isEmpty() && !SettingsFileIsMissing(path)) {
        // Nothing is drawn yet: the window draws once it has started.
        const QSignalBlocker quiet(settings_);
        // Undo starts from the settings the window opens with.
        SettingsOwner::Change change(settings_, SettingsOwner::NotUndone{});
        problem = LoadCalendar(change.state(), where, &note);
    }
    // What the file gave, or the defaults, is what was last seen.
    lastSeen_ = CalendarSettingsOf(settings_.state());
    showUnsavedMark();
    if (!problem && !chosen_.isEmpty() && fileUsed_)
        fileUsed_(file());
    // Gone between the look and the read: no file after all.
    if (problem && !SettingsFileIsMissing(path))
        notice_->showNotice(JoinSentences(
            *problem, SettingsFileNotice::tr("Until it is read, the window counts with Saturday and Sunday off "
                                             "and no holidays.")));
    else if (!note.isEmpty())
        notice_->showNotice(note);
}

void SettingsFileActions::read()
{
    if (saving_)
        return;
    if (hasUnsavedChanges() && !FileQuestions::AskBeforeRead(&window_))
        return;
    readFrom(folders());
}

bool SettingsFileActions::open(const QString& path)
{
    if (saving_)
        return false;
    SettingsFileFolders where = folders();
    where.chosen = AbsolutePath(path);
    if (hasUnsavedChanges() && !FileQuestions::AskBeforeOpen(&window_, where.chosen))
        return false;
    if (!readFrom(where))
        return false;
    takeUp(where.chosen);
    return true;
}

bool SettingsFileActions::readFrom(const SettingsFileFolders& where)
{
    const AnnounceWhenDone announce(view_);
    QString note;   // names that were left out
    std::optional<QString> problem;
    {
        //: Undo's and Redo's name for Read.
        SettingsOwner::Change change(settings_, QCoreApplication::translate("daytab::SettingsFileActions",
                                                                            "Read Settings File"));
        problem = LoadCalendar(change.state(), where, &note);
        if (!problem)
            // What was read is what the file holds: no unsaved change.
            lastSeen_ = CalendarSettingsOf(change.state());
    }
    if (!problem)
        settings_.undoStack().setClean();
    showUnsavedMark();
    if (problem) {
        ShowProblem(window_, *problem);
    } else {
        notice_->dismiss();
        //: Told to a screen reader after Read has read the file.
        Announcer::Announce(window_, QCoreApplication::translate("daytab::SettingsFileActions", "The file was read."));
    }
    if (!note.isEmpty())
        ShowProblem(window_, note);
    return !problem;
}

bool SettingsFileActions::saveAs(const QString& path)
{
    const QString target = AbsolutePath(path);
    if (target == file())
        return save();
    if (saving_)
        return false;
    const QScopedValueRollback saving(saving_, true);
    // The whole of what the window shows, as a file of its own: the file
    // dialog has asked before replacing one that was there, and whatever it
    // held was never seen by this window, so there is nothing to merge with.
    const CalendarSettings shown = CalendarSettingsOf(settings_.state());
    std::variant<SettingsFileLock, QString> lock = LockWait::Take(&window_, target);
    std::optional<QString> problem;
    if (auto* busy = std::get_if<QString>(&lock)) {
        if (busy->isEmpty())
            return false;   // the wait was given up
        problem = std::move(*busy);
    } else {
        problem = SaveCalendarSettings(shown, target);
    }
    if (problem) {
        ShowProblem(window_, *problem);
        return false;
    }
    lastSeen_ = shown;
    // The step the new file holds.
    if (CalendarSettingsOf(settings_.state()) == lastSeen_)
        settings_.undoStack().setClean();
    showUnsavedMark();
    notice_->dismiss();
    takeUp(target);
    Announcer::Announce(window_, QCoreApplication::translate("daytab::SettingsFileActions", "Saved."));
    return true;
}

bool SettingsFileActions::mayClose()
{
    if (!hasUnsavedChanges())
        return true;
    switch (FileQuestions::AskBeforeClosing(&window_)) {
    case FileQuestions::ClosingAnswer::Discard:
        return true;
    case FileQuestions::ClosingAnswer::Save:
        return save();
    case FileQuestions::ClosingAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace daytab
