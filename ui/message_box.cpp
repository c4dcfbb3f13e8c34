#include "ui/message_box.h"

#include "ui/standard_buttons.h"

#include <QCoreApplication>
#include <QWidget>

namespace daytab {

QString ProgramName()
{
    //: The program's name in the window's title bar and the message boxes'.
    return QCoreApplication::translate("daytab::F_Calendar", "DAYTAB");
}

void ShowMessageBox(QWidget& parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, &parent);
    ExecMessageBox(box);
}

int ExecMessageBox(QMessageBox& box)
{
    // Its text and buttons take the box's font.
    if (const QWidget* parent = box.parentWidget())
        box.setFont(parent->font());
    UseOwnButtonTexts(box);
    return box.exec();
}

void ShowProblem(QWidget& parent, const QString& text)
{
    ShowMessageBox(parent, QMessageBox::Warning, ProgramName(), text);
}

} // namespace daytab
