#pragma once

#include <QString>
#include <QStringList>

#include <iosfwd>

namespace daytab {

// The window lives in a library of its own, libdaytab-window.so, loaded only
// when the window is wanted: the command line never loads QtGui or
// QtWidgets.  The library is looked for beside the program (a build folder,
// or a copy of one) and then in the program's private library folder of an
// installed tree (../lib/<triplet>/daytab from bin/).

// What the window is started with.
struct WindowStart {
    QString calendarFile;   // an .ics file to import once the window shows; empty: none
    QString settingsFile;   // the settings file Save and Read take (--settings FILE); empty: the default one
};

// The library's one entry: creates the QApplication on argc and argv, shows
// the window and runs it; returns the program's exit status.
using RunWindowFunction = int (*)(int& argc, char** argv, const WindowStart& start);
inline constexpr char kRunWindowSymbol[] = "daytab_run_window";

// The places the library is looked for, in order, for a program in
// `programFolder`.
QStringList WindowLibraryCandidates(const QString& programFolder);

// Loads the window library from `path` and runs the window.  When the
// library cannot be loaded, or lacks its entry, says so on `err` (naming the
// library and the reason, in the user's language) and returns 1.  Needs no
// application object; none may exist.
int RunWindowLibrary(const QString& path, int& argc, char** argv, const WindowStart& start, std::ostream& err);

// RunWindowLibrary with the first of WindowLibraryCandidates() for the
// running program that exists; when none does, says where it was looked for
// and returns 1.
int RunWindow(int& argc, char** argv, const WindowStart& start, std::ostream& err);

} // namespace daytab
