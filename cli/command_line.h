#pragma once

#include <QString>
#include <QStringList>

#include <iosfwd>

namespace daytab {

// The calculator from the shell:
//   daytab --add N [--settings FILE] [--locale-format] [DATE...]
//   daytab --subtract N [--settings FILE] [--locale-format] [DATE...]
//   daytab --count FROM TO [--settings FILE]
//   daytab --import FILE.ics [--years A-B] [--settings FILE]
//   daytab --export FILE.ics [--settings FILE]
//   daytab --list [--settings FILE]
//   daytab --remove-before DATE [--settings FILE]
//   daytab --help | --version
// and the window:
//   daytab [--settings FILE] [FILE.ics]

// How the program is to start: with its window or on the command line.
struct ProgramStart {
    bool window = false;
    QString calendarFile;   // with the window: an .ics file to import once it shows
    QString settingsFile;   // with the window: --settings FILE, the file its Save and Read take; empty: the default
};

// Reads the arguments (argv[0] the program) without an application object.
// The window opens only for a bare call: no arguments but Qt's own
// (-platform NAME, -reverse and the like), at most one --settings FILE
// (or --settings=FILE) with a FILE named, and at most one other, the name of
// an .ics file that is there to be read, which the window then imports (a file manager opens
// a calendar file so).  Anything else is for the command line, which answers
// it or reports a wrong use.
ProgramStart ReadProgramStart(int argc, const char* const* argv);

// Runs the command line on `arguments` (arguments[0] the program) with `in`
// as standard input, answers on `out` and messages on `err`.  Needs a
// QCoreApplication named "daytab", so that the settings file is looked for
// where the window's Read looks.  Returns the exit status: 0 when every
// question was answered; 2 for a usage error (an unknown option, a stray or
// bad argument), with nothing written to `out`; 1 when the settings file
// cannot be read (nothing written to `out` either), when a line of `in` got
// no answer, or when `out` cannot be written.  Every message goes to `err`
// and names the text or file concerned.
int RunCommandLine(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace daytab
