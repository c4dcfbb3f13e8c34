#pragma once

#include "net/subscription_fetch.h"

#include <QString>

#include <optional>
#include <ostream>

namespace daytab {

// Whether standard input is a terminal, where the user can be asked.
bool InputIsTerminal();

// Asks on the terminal for the user name (offering `user`) and the password
// of the calendar at `address`: the prompts on `err`, the answers from
// standard input, the password without echo.  None when nothing was given.
std::optional<Credentials> AskForPassword(const QString& address, const QString& user, std::ostream& err);

} // namespace daytab
