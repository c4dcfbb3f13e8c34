/*
 * Puts the questions that come before saving, reading, opening or closing into message boxes and
 * turns the button clicked into an answer. The save question is worded from a FileBeforeSave: one
 * helper tells how the file differs from the window, another what the offered buttons would do,
 * and the merge result decides whether a merge button is there at all. The read and open questions
 * share one helper that returns true only for the button that goes on. Nothing is saved or loaded
 * here; the functions only report the choice. Where an answer is neither to go on nor to write, it
 * comes out as Cancel or false.
 */
#include "file_questions.h"

#include "text/message_text.h"
#include "ui/message_box.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace daytab {

namespace {

// What the file holds that the window does not show, in a sentence or two.
QString WhatTheFileHolds(const FileBeforeSave& look)
{
    const QString name = Isolated(QFileInfo(look.path).fileName());
    // The counts become int because tr() takes the number for %Ln as an int.
    const auto notShown = static_cast<int>(look.difference.holidaysNotShown);
    const auto dropped = static_cast<int>(look.difference.holidaysDropped);
    // Each kind of difference adds at most one sentence, independently of the others. Two holidays
    // not shown and one renamed, with the same weekend, give "holds 2 holidays…" followed by
    // "gives 1 holiday another name…". The first chain covers holidays and weekend together, so
    // its combined cases must be tested before the plain counts, or the weekend would go
    // unmentioned.
    QStringList sentences;
    // The English texts have no plural forms of their own: one holiday has
    // a sentence of its own.
    if (notShown == 1 && look.difference.weekendDiffers)
        sentences << FileQuestions::tr("%1 holds 1 holiday and a weekend that this window has not read.").arg(name);
    else if (notShown > 0 && look.difference.weekendDiffers)
        sentences << FileQuestions::tr("%1 holds %Ln holidays and a weekend that this window has not read.", nullptr,
                                       notShown)
                         .arg(name);
    else if (notShown == 1)
        sentences << FileQuestions::tr("%1 holds 1 holiday that this window has not read.").arg(name);
    else if (notShown > 0)
        sentences << FileQuestions::tr("%1 holds %Ln holidays that this window has not read.", nullptr, notShown)
                         .arg(name);
    else if (look.difference.weekendDiffers)
        sentences << FileQuestions::tr("%1 holds a weekend that this window has not read.").arg(name);
    const auto renamed = static_cast<int>(look.difference.holidaysRenamed);
    if (renamed == 1)
        sentences << FileQuestions::tr("%1 gives 1 holiday another name than this window does.").arg(name);
    else if (renamed > 1)
        sentences << FileQuestions::tr("%1 gives %Ln holidays other names than this window does.", nullptr, renamed)
                         .arg(name);
    // An empty region is tested first, since the other sentence would have nothing to put in place
    // of %2. That one passes both texts in a single arg() call, so a "%2" within the file name is
    // not taken for the region's place.
    if (look.difference.regionDiffers && look.file.Region.empty())
        sentences << FileQuestions::tr("%1 holds no region, unlike this window.").arg(name);
    else if (look.difference.regionDiffers)
        sentences << FileQuestions::tr("%1 holds the region %2, which this window has not read.")
                         .arg(name, Isolated(QString::fromStdString(look.file.Region)));
    // One sentence serves all counts here: "no longer holds 1 of the holidays" reads as well as it
    // does with 3.
    if (dropped > 0)
        sentences << FileQuestions::tr("%1 no longer holds %Ln of the holidays that this window shows.", nullptr,
                                       dropped)
                         .arg(name);
    const auto workingNotShown = static_cast<int>(look.difference.workingDatesNotShown);
    if (workingNotShown == 1)
        sentences << FileQuestions::tr("%1 holds 1 working day that this window has not read.").arg(name);
    else if (workingNotShown > 1)
        sentences << FileQuestions::tr("%1 holds %Ln working days that this window has not read.", nullptr,
                                       workingNotShown)
                         .arg(name);
    if (const auto workingDropped = static_cast<int>(look.difference.workingDatesDropped); workingDropped > 0)
        sentences << FileQuestions::tr("%1 no longer holds %Ln of the working days that this window shows.", nullptr,
                                       workingDropped)
                         .arg(name);
    if (look.difference.subscriptionsDiffer)
        sentences << FileQuestions::tr("%1 holds subscribed calendars, or copies of them, that this window has not "
                                       "read.")
                         .arg(name);
    // A change that none of the differences above accounts for still gets a sentence. This also
    // keeps the list from being empty, which takeFirst() below requires.
    if (sentences.isEmpty())
        sentences << FileQuestions::tr("%1 has changed since this window last read or saved it.").arg(name);
    QString text = sentences.takeFirst();
    for (const QString& sentence : sentences)
        text = JoinSentences(text, sentence);
    return text;
}

// Explains the buttons AskBeforeSave offers for a changed file, so the two must agree: Merge and
// Save is mentioned only for Refusal::None, the one case in which that button is added. Each
// refusal gives its reason and leaves Replace.
QString WhatTheAnswersDo(const SettingsMerge& merge)
{
    switch (merge.refusal) {
    case SettingsMerge::Refusal::None:
        return FileQuestions::tr("Merge and Save keeps the changes of both. Replace writes only what this window "
                                 "shows.");
    case SettingsMerge::Refusal::TooManyHolidays:
        // The numbers go in by two steps: tr() fills %Ln with the size of the merged list, then
        // arg() fills %1 with the capacity.
        return FileQuestions::tr("The two cannot be merged: together they would list %Ln holidays, more than the %1 "
                                 "the list can hold. Replace writes only what this window shows.",
                                 nullptr, static_cast<int>(merge.merged.Holidays.size()))
            .arg(kHolidayCapacity);
    case SettingsMerge::Refusal::TooManyWorkingDates:
        return FileQuestions::tr("The two cannot be merged: together they would list %Ln working days, more than "
                                 "the %1 the list can hold. Replace writes only what this window shows.",
                                 nullptr, static_cast<int>(merge.merged.WorkingDates.size()))
            .arg(kWorkingDateCapacity);
    case SettingsMerge::Refusal::NoWorkingDay:
        return FileQuestions::tr("The two cannot be merged: together they would make all seven days of the week "
                                 "weekend days. Replace writes only what this window shows.");
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a new refusal has no text.
    return {};
}

// A question whose answer drops the unsaved changes: `go` (a button of the
// destructive role, named `name`) or Cancel, the default.  Whether to go on.
bool AskToDiscard(QWidget* parent, const QString& question, const QString& go, const QString& name)
{
    QMessageBox box(QMessageBox::Question, ProgramName(), question, QMessageBox::NoButton, parent);
    QPushButton* goOn = box.addButton(go, QMessageBox::DestructiveRole);
    goOn->setObjectName(name);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Enter and Escape both land on Cancel, so the unsaved changes are dropped only by choosing
    // the other button.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    ExecMessageBox(box);
    // The box owns its buttons, so the pointers are compared while it still exists.
    return box.clickedButton() == goOn;
}

} // namespace

SaveAnswer FileQuestions::AskBeforeSave(QWidget* parent, const FileBeforeSave& look)
{
    if (look.kind == FileBeforeSave::Kind::DanglingLink) {
        // Nothing to choose: a link is never followed to create a file.
        QMessageBox box(QMessageBox::Warning, ProgramName(), look.problem, QMessageBox::Ok, parent);
        box.setInformativeText(tr("Nothing was saved. Create that file again, or remove the link so that Save "
                                  "writes a file of its own in its place, then save again."));
        ExecMessageBox(box);
        return SaveAnswer::Cancel;
    }
    // Only a changed file has its differences and merge result put into words; the remaining kinds
    // show look.problem and offer Replace or Cancel.
    const bool changed = look.kind == FileBeforeSave::Kind::Changed;
    QMessageBox box(changed ? QMessageBox::Question : QMessageBox::Warning, ProgramName(),
                    changed ? WhatTheFileHolds(look) : look.problem, QMessageBox::NoButton, parent);
    box.setInformativeText(changed ? WhatTheAnswersDo(look.merge)
                                   : tr("Replace writes the settings this window shows in its place. Cancel leaves "
                                        "the file as it is."));
    QPushButton* merge = nullptr;
    if (changed && look.merge.refusal == SettingsMerge::Refusal::None) {
        //: Button: writes the window's changes and the file's together into the file.
        merge = box.addButton(tr("Merge and Save"), QMessageBox::AcceptRole);
        merge->setObjectName(QStringLiteral("mergeButton"));
    }
    //: Button: writes what the window shows over the file, dropping the file's changes.
    QPushButton* replace = box.addButton(tr("Replace"), QMessageBox::DestructiveRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Replace is never the default, as it overwrites what the file holds: Enter merges where that
    // is possible and otherwise cancels.
    box.setDefaultButton(merge != nullptr ? merge : cancel);
    box.setEscapeButton(cancel);
    ExecMessageBox(box);
    // Without the null test, a box that reports no clicked button would match a merge button that
    // was never added, and the answer would be Merge.
    if (merge != nullptr && box.clickedButton() == merge)
        return SaveAnswer::Merge;
    return box.clickedButton() == replace ? SaveAnswer::Replace : SaveAnswer::Cancel;
}

bool FileQuestions::AskBeforeRead(QWidget* parent)
{
    return AskToDiscard(parent, tr("Discard the unsaved changes and read the file?"),
                        //: Button: drops the window's unsaved changes and loads the settings file,
                        //: as the window's "Read" button does; use the same word as that button.
                        tr("Read"), QStringLiteral("readButton"));
}

// The path appears in the question itself, so the user sees which file would take the place of the
// unsaved changes.
bool FileQuestions::AskBeforeOpen(QWidget* parent, const QString& path)
{
    //: %1 the settings file to open.
    return AskToDiscard(parent, tr("Discard the unsaved changes and open %1?").arg(IsolatedPath(path)),
                        //: Button: drops the window's unsaved changes and opens another settings
                        //: file, as "Open Settings File…" in the month view's menu does.
                        tr("Open"), QStringLiteral("openButton"));
}

FileQuestions::ClosingAnswer FileQuestions::AskBeforeClosing(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, ProgramName(),
                    tr("The weekend days or holidays have changed since they were last saved or read. Save them "
                       "before the program ends?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Unlike the questions that discard, this one defaults to the button that keeps the changes.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    ExecMessageBox(box);
    const QAbstractButton* answer = box.clickedButton();
    if (answer == box.button(QMessageBox::Save))
        return ClosingAnswer::Save;
    // Whatever is neither Save nor Discard counts as Cancel, so changes are given up only on an
    // explicit Discard.
    return answer == box.button(QMessageBox::Discard) ? ClosingAnswer::Discard : ClosingAnswer::Cancel;
}

} // namespace daytab
