#include "cli/command_line.h"
#include "cli/window_library.h"
#include "ical/calendar_reader_child.h"
#include "regions/region_data.h"
#include "text/translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <iostream>
#include <string_view>

// The command line needs QtCore alone; the window, in a library of its own,
// is loaded only when it is wanted (see window_library.h).
int main(int argc, char* argv[])
{
    // The program started again by itself to read a calendar file.
    if (argc == 2 && std::string_view(argv[1]) == daytab::kCalendarReaderArgument)
        return daytab::RunCalendarReader(0, 1);
    const daytab::ProgramStart start = daytab::ReadProgramStart(argc, argv);
    if (start.window)
        return daytab::RunWindow(argc, argv, {start.calendarFile, start.settingsFile}, std::cerr);

    // No display and no platform plugin: the answers go to the terminal.
    QCoreApplication app(argc, argv);
    // The user's data folder, ~/.local/share/daytab, whatever the executable
    // is called; the window and the command line look for the same file
    // there.
    QCoreApplication::setApplicationName(QStringLiteral("daytab"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DAYTAB_VERSION));
    // The help and the messages in the user's language.
    const daytab::Translations translations(QLocale::system(), daytab::ProgramTranslationsFolder());
    // The public holidays named in the same language.
    daytab::SetRegionNameLanguage(translations.language());
    // The standard streams with buffers of their own instead of C stdio's,
    // and standard input not tied to standard output, so that the answers
    // are written in blocks and the command line can tell when no input is
    // waiting.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    // Standard input is read in blocks of up to this size.
    static char inputBuffer[64 * 1024];
    std::cin.rdbuf()->pubsetbuf(inputBuffer, sizeof inputBuffer);
    return daytab::RunCommandLine(QCoreApplication::arguments(), std::cin, std::cout, std::cerr);
}
