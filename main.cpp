#include "date_text.h"
#include "f_calendar.h"
#include "translations.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Names the user's data folder, ~/.local/share/daytab, whatever the
    // executable is called.
    QApplication::setApplicationName(QStringLiteral("daytab"));
    // Before the window is made: its captions and its reading direction come
    // from the translation.
    const daytab::Translations translations(QLocale::system(), daytab::ProgramTranslationsFolder());
    daytab::F_Calendar window;
    window.InitCalendar(daytab::FromQDate(QDate::currentDate()));
    return app.exec();
}
