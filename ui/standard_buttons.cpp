#include "ui/standard_buttons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <utility>

namespace daytab {

namespace {

class StandardButtons {
    Q_DECLARE_TR_FUNCTIONS(daytab::StandardButtons)

public:
    // The buttons given texts of the program's own, with those texts.
    static std::array<std::pair<QDialogButtonBox::StandardButton, QString>, 3> Texts()
    {
        return {{
            //: A box's button that writes the settings file, as the window's
            //: Save button does: use the same word as that button.
            {QDialogButtonBox::Save, tr("Save")},
            //: A box's button that lets the unsaved changes go: "Don't Save".
            {QDialogButtonBox::Discard, tr("Discard")},
            //: A box's button that closes it and changes nothing.
            {QDialogButtonBox::Cancel, tr("Cancel")},
        }};
    }
};

} // namespace

void UseOwnButtonTexts(QMessageBox& box)
{
    // A message box's standard buttons have the values of a button box's.
    for (const auto& [which, text] : StandardButtons::Texts())
        if (QAbstractButton* button = box.button(static_cast<QMessageBox::StandardButton>(which)))
            button->setText(text);
}

void UseOwnButtonTexts(QDialogButtonBox& buttons)
{
    for (const auto& [which, text] : StandardButtons::Texts())
        if (QPushButton* button = buttons.button(which))
            button->setText(text);
}

} // namespace daytab
