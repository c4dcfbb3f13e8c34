#pragma once

#include "net/subscription_fetch.h"

#include <QString>

#include <optional>

class QWidget;

namespace daytab {

// Asks for the user name (offering `user`) and the password that the server
// of the subscribed calendar `name` wants.  None when the user cancels or
// gives no password.
std::optional<Credentials> AskSubscriptionPassword(QWidget& parent, const QString& name, const QString& user);

} // namespace daytab
