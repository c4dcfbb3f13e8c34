// The entry of the window library, libdaytab-window.so: the program loads it
// and calls daytab_run_window only when the window is wanted.
#include "cli/window_library.h"
#include "regions/region_data.h"
#include "text/date_text.h"
#include "text/translations.h"
#include "ui/dialog_button_style.h"
#include "ui/f_calendar.h"
#include "ui/settings_file_actions.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

extern "C" Q_DECL_EXPORT int daytab_run_window(int& argc, char** argv, const daytab::WindowStart& start)
{
    // Matches the entry the program looks up.
    [[maybe_unused]] constexpr daytab::RunWindowFunction matches = &daytab_run_window;
    QApplication app(argc, argv);
    QApplication::setStyle(new daytab::DialogButtonStyle);
    // The same application name as the command line's, whatever the
    // executable is called: the window and the command line look for the
    // same settings file.
    QCoreApplication::setApplicationName(QStringLiteral("daytab"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DAYTAB_VERSION));
    // Before the window is made: its captions and its reading direction come
    // from the translation.
    const daytab::Translations translations(QLocale::system(), daytab::ProgramTranslationsFolder());
    // The public holidays named in the same language.
    daytab::SetRegionNameLanguage(translations.language());
    daytab::F_Calendar window;
    // `daytab --settings FILE`: the window reads and saves FILE.
    if (!start.settingsFile.isEmpty())
        window.settingsFileActions().chooseFile(start.settingsFile);
    window.InitCalendar(daytab::FromQDate(QDate::currentDate()));
    // The program was started with a calendar file (a file manager's "Open
    // with"): its holidays are imported into the window.
    if (!start.calendarFile.isEmpty())
        window.ImportAtStart(start.calendarFile);
    return app.exec();
}
