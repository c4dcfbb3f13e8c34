#pragma once

#include <QStringList>

#include <iosfwd>

namespace daytab {

// The calculator from the shell:
//   daytab --add N [--settings FILE] [--locale-format] [DATE...]
//   daytab --count FROM TO [--settings FILE]
//   daytab --import FILE.ics [--years A-B] [--settings FILE]
//   daytab --export FILE.ics [--settings FILE]
//   daytab --list [--settings FILE]
//   daytab --remove-before DATE [--settings FILE]
//   daytab --help | --version

// Whether the arguments (argv[0] the program) name any option of the command
// line, so that the program answers in the terminal instead of opening its
// window.  Qt's own options (-platform and the like) and anything else do
// not count.  Needs no application object.
bool IsCommandLineCall(int argc, const char* const* argv);

// Runs the command line on `arguments` (arguments[0] the program) with `in`
// as standard input, answers on `out` and messages on `err`.  Needs a
// QCoreApplication named "daytab", so that the settings file is looked for
// where the window's Read looks.  Returns the exit status: 0 when every
// question was answered; 2 for a usage error (an unknown option, a missing or
// bad argument), with nothing written to `out`; 1 when the settings file
// cannot be read (nothing written to `out` either), when a line of `in` got
// no answer, or when `out` cannot be written.  Every message goes to `err`
// and names the text or file concerned.
int RunCommandLine(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace daytab
