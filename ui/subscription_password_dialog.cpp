#include "subscription_password_dialog.h"

#include "text/message_text.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace daytab {

namespace {

class PasswordText {
    Q_DECLARE_TR_FUNCTIONS(daytab::SubscriptionPasswordDialog)
};

} // namespace

std::optional<Credentials> AskSubscriptionPassword(QWidget& parent, const QString& name, const QString& user)
{
    QDialog dialog(&parent);
    dialog.setObjectName(QStringLiteral("SubscriptionPasswordDialog"));
    dialog.setWindowTitle(PasswordText::tr("Calendar Password"));
    dialog.setFont(parent.font());
    auto* text = new QLabel(PasswordText::tr("The server of the calendar %1 asks for a user name and password. "
                                             "The password is kept in the desktop's keyring, never in the "
                                             "settings file.")
                                .arg(u'"' + Isolated(name) + u'"'));
    text->setWordWrap(true);
    auto* userBox = new QLineEdit(user);
    userBox->setObjectName(QStringLiteral("user"));
    auto* passwordBox = new QLineEdit;
    passwordBox->setObjectName(QStringLiteral("password"));
    passwordBox->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(PasswordText::tr("&User name:"), userBox);
    form->addRow(PasswordText::tr("&Password:"), passwordBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    QObject::connect(passwordBox, &QLineEdit::textChanged, buttons->button(QDialogButtonBox::Ok),
                     [ok = buttons->button(QDialogButtonBox::Ok)](const QString& typed) { ok->setEnabled(!typed.isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
    (user.isEmpty() ? userBox : passwordBox)->setFocus();
    if (dialog.exec() != QDialog::Accepted || passwordBox->text().isEmpty())
        return std::nullopt;
    return Credentials{userBox->text(), passwordBox->text()};
}

} // namespace daytab
