#include "ui/settings_file_actions.h"

#include "model/calendar_state.h"
#include "storage/calendar_file.h"
#include "storage/calendar_save.h"
#include "ui/f_calendar.h"
#include "ui/file_questions.h"
#include "ui/month_view_accessible.h"
#include "ui/settings_file_notice.h"
#include "text/message_text.h"

namespace daytab {

SettingsFileActions::SettingsFileActions(F_Calendar& window, PictureBox& view)
    : window_(window), view_(view), notice_(new SettingsFileNotice(window)),
      lastSeen_(CalendarSettingsOf(window.calendarState()))
{
}

SettingsFileActions::~SettingsFileActions() = default;

CalendarFileFolders SettingsFileActions::folders() const
{
    return folders_ ? *folders_ : ProgramCalendarFileFolders();
}

void SettingsFileActions::setFolders(const CalendarFileFolders& folders)
{
    folders_ = std::make_unique<CalendarFileFolders>(folders);
}

bool SettingsFileActions::hasUnsavedChanges() const
{
    return CalendarSettingsOf(window_.calendarState()) != lastSeen_;
}

void SettingsFileActions::markStored()
{
    lastSeen_ = CalendarSettingsOf(window_.calendarState());
    window_.setWindowModified(false);
}

bool SettingsFileActions::save()
{
    CalendarState& state = window_.calendarState();
    const SaveOutcome outcome = SaveLookingFirst(state, lastSeen_, folders(), [this](const FileBeforeSave& look) {
        return FileQuestions::AskBeforeSave(&window_, look);
    });
    switch (outcome.kind) {
    case SaveOutcome::Kind::Saved:
        if (outcome.written != CalendarSettingsOf(state)) {
            // A merge: the window shows what was saved.
            ApplyCalendarSettings(state, outcome.written);
            window_.RedrawMonthView();
        }
        markStored();
        return true;
    case SaveOutcome::Kind::Failed:
        window_.showFileError(outcome.problem);
        return false;
    case SaveOutcome::Kind::Cancelled:
        break;
    }
    return false;
}

void SettingsFileActions::readAtStart()
{
    const CalendarFileFolders where = folders();
    const QString path = CalendarFileToRead(where);
    QString note;   // names that were left out
    std::optional<QString> problem;
    if (!path.isEmpty() && !CalendarFileIsMissing(path))
        problem = LoadCalendar(window_.calendarState(), where, &note);
    markStored();
    // Gone between the look and the read: no file after all.
    if (problem && !CalendarFileIsMissing(path))
        notice_->showNotice(JoinSentences(
            *problem, SettingsFileNotice::tr("Until it is read, the window counts with Saturday and Sunday off "
                                             "and no holidays.")));
    else if (!note.isEmpty())
        notice_->showNotice(note);
}

void SettingsFileActions::read()
{
    if (hasUnsavedChanges() && !FileQuestions::AskBeforeRead(&window_))
        return;
    const AnnounceWhenDone announce(view_);
    QString note;   // names that were left out
    if (const auto problem = LoadCalendar(window_.calendarState(), folders(), &note))
        window_.showFileError(*problem);
    else {
        markStored();
        notice_->dismiss();
    }
    window_.RedrawMonthView();
    if (!note.isEmpty())
        window_.showFileError(note);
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
