#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace daytab {

// The program's name, "DAYTAB": the window's title and that of every
// message box and question.
QString ProgramName();

// A box with `text` and an OK button over `parent`, titled `title`, in the
// parent's font: a dialog is a window of its own and would otherwise take
// the application's font.  Returns once the box is closed.
void ShowMessageBox(QWidget& parent, QMessageBox::Icon icon, const QString& title, const QString& text);
// Shows `box`, made with its parent, in the parent's font (a box without
// one in the application's) and returns once it is closed, with what
// QMessageBox::exec returns.
int ExecMessageBox(QMessageBox& box);
// A problem to report: a warning box titled with the program's name.
void ShowProblem(QWidget& parent, const QString& text);

} // namespace daytab
