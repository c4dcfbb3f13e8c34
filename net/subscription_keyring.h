#pragma once

#include "net/subscription_fetch.h"

#include <QString>

#include <optional>

namespace daytab {

// The desktop's keyring, the Secret Service, where a subscription's password
// is kept: never in the settings file.  libsecret is loaded when the keyring
// is first asked, so that a program that never asks does not load it, and a
// desktop without it works as one without a keyring.  Each call waits for
// the keyring's answer: call them off the window's thread.

// The credentials kept for the calendar at `address`; none when the keyring
// holds none, or there is no keyring.
[[nodiscard]] std::optional<Credentials> KeptCredentials(const QString& address);

// Keeps `credentials` for the calendar at `address`, in place of any kept
// before.  False when no keyring took them.
[[nodiscard]] bool KeepCredentials(const QString& address, const Credentials& credentials);

// Forgets what is kept for the calendar at `address`.
void ForgetCredentials(const QString& address);

} // namespace daytab
