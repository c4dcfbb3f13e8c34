#include "terminal_password.h"

#include "cli/shell_output.h"
#include "text/message_text.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace daytab {

namespace {

// The terminal's echo off while the object lives.
class NoEcho {
public:
    NoEcho()
    {
        if (::tcgetattr(STDIN_FILENO, &saved_) != 0)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        set_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~NoEcho()
    {
        if (set_)
            (void)::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;

private:
    termios saved_{};
    bool set_ = false;
};

std::optional<QString> ReadAnswer()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    return QString::fromLocal8Bit(line);
}

} // namespace

bool InputIsTerminal()
{
    return ::isatty(STDIN_FILENO) == 1;
}

std::optional<Credentials> AskForPassword(const QString& address, const QString& user, std::ostream& err)
{
    Say(err, CommandLine::tr("The calendar at %1 asks for a user name and password.").arg(Quoted(address)));
    //: Asked on the terminal; the user name offered is in brackets, taken by pressing Enter.
    const QString userPrompt = user.isEmpty() ? CommandLine::tr("User name: ")
                                              : CommandLine::tr("User name [%1]: ").arg(Escaped(user));
    err << userPrompt.toLocal8Bit().constData() << std::flush;
    std::optional<QString> name = ReadAnswer();
    if (!name)
        return std::nullopt;
    if (name->isEmpty())
        name = user;
    std::optional<QString> password;
    {
        // The echo goes off before the prompt shows: what is typed after it
        // is neither shown nor flushed.
        const NoEcho quiet;
        err << CommandLine::tr("Password: ").toLocal8Bit().constData() << std::flush;
        password = ReadAnswer();
    }
    if (!password || password->isEmpty())
        return std::nullopt;
    return Credentials{*name, *password};
}

} // namespace daytab
