#include "date_text.h"
#include "f_calendar.h"

#include <QApplication>
#include <QDate>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    F_Calendar window;
    window.InitCalendar(FromQDate(QDate::currentDate()));
    return app.exec();
}
