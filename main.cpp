#include "date_text.h"
#include "f_calendar.h"

#include <QApplication>
#include <QDate>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Names the user's data folder, ~/.local/share/daytab, whatever the
    // executable is called.
    QApplication::setApplicationName(QStringLiteral("daytab"));
    daytab::F_Calendar window;
    window.InitCalendar(daytab::FromQDate(QDate::currentDate()));
    return app.exec();
}
