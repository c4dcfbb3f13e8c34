// One user of a settings file that others share, for
// shared_settings_file_test.py: the real window, started on the file as
// `daytab --settings FILE` starts it, and driven by Qt Test events from
// commands on standard input, one a line:
//   mark YYYY-MM-DD   types the date into the start box, presses Enter,
//                     clicks the date's cell and "Non-Working Day"
//   save              clicks "Save", answering a question with
//                     "Merge and Save"
//   recent            prints the recent files the window keeps, each after
//                     a tab: "recent:\tPATH\tPATH..."
//   quit
//   settings_file_user --settings FILE
// Once the window has read the file it prints "ready", and after each
// command one line: what was asked ("asked: TEXT", "asked: -" for nothing),
// then the title and the holidays the window lists, yyyy-mm-dd, as
// "TITLE | DATE DATE ...".  Exit status 0, or 1 with the problem on standard
// error.

#include "calendar.h"
#include "command_line.h"
#include "date_text.h"
#include "f_calendar.h"
#include "iso_date.h"
#include "month_grid_geometry.h"
#include "picture_box.h"
#include "settings_file_actions.h"
#include "settings_file_choice.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <iostream>
#include <string>

using namespace daytab;

namespace {

template <typename T>
T& Control(F_Calendar& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        std::fprintf(stderr, "settings_file_user: the window has no %s\n", name);
        std::exit(1);
    }
    return *found;
}

// What the window shows after a command.
void Report(F_Calendar& window, const QString& asked)
{
    QString line = QStringLiteral("asked: ") + (asked.isEmpty() ? QStringLiteral("-") : asked) + u'\n' +
                   window.windowHandle()->title() + QStringLiteral(" |");
    for (const Holiday& holiday : ListedHolidays(window.calendarState())) {
        char iso[kIsoDateLength];
        WriteIsoDate(holiday.date, iso);
        line += u' ' + QString::fromLatin1(iso, kIsoDateLength);
    }
    std::cout << line.toStdString() << std::endl;
}

void Mark(F_Calendar& window, const QString& text)
{
    const std::string iso = text.toStdString();
    const IsoDateText read = ReadIsoDate(iso);
    if (read.form != IsoDateText::Form::Date || read.date.isNull()) {
        std::fprintf(stderr, "settings_file_user: %s is no date\n", qPrintable(text));
        std::exit(1);
    }
    auto& start = Control<QLineEdit>(window, "Text1");
    start.clear();
    QTest::keyClicks(&start, text);
    QTest::keyClick(&start, Qt::Key_Return);
    auto& picture = Control<PictureBox>(window, "Picture2");
    const std::optional<GridCell> cell = MonthGridGeometry(picture, window.calendarState()).cellOf(read.date);
    if (!cell) {
        std::fprintf(stderr, "settings_file_user: %s is not on show\n", qPrintable(text));
        std::exit(1);
    }
    QTest::mouseClick(&picture, Qt::LeftButton, Qt::NoModifier,
                      MonthGridGeometry(picture, window.calendarState()).cellPixels(*cell).center());
    QTest::mouseClick(&Control<QLabel>(window, "Label2_1"), Qt::LeftButton);
}

// Clicks Save; a question is answered with "Merge and Save", and its text
// is returned.
QString Save(F_Calendar& window)
{
    QString asked;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        asked = box->text();
        if (auto* merge = box->findChild<QPushButton*>(QStringLiteral("mergeButton")))
            QTest::mouseClick(merge, Qt::LeftButton);
        else
            box->reject();
    });
    watcher.start();
    QTest::mouseClick(&Control<QPushButton>(window, "Command2_1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    return asked;
}

} // namespace

int main(int argc, char** argv)
{
    const ProgramStart start = ReadProgramStart(argc, argv);
    if (!start.window || start.settingsFile.isEmpty()) {
        std::fprintf(stderr, "usage: settings_file_user --settings FILE\n");
        return 1;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("daytab"));
    F_Calendar window;
    // As the program's window starts.
    window.settingsFileActions().chooseFile(start.settingsFile);
    window.InitCalendar(FromQDate(QDate::currentDate()));
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        const QString command = QString::fromStdString(line);
        if (command == QLatin1StringView("quit"))
            break;
        if (command == QLatin1StringView("recent")) {
            std::cout << (QStringList{QStringLiteral("recent:")} + SettingsFileChoice::RecentFiles()).join(u'\t').toStdString()
                      << std::endl;
            continue;
        }
        QString asked;
        if (command.startsWith(QLatin1StringView("mark ")))
            Mark(window, command.mid(5));
        else if (command == QLatin1StringView("save"))
            asked = Save(window);
        else
            std::fprintf(stderr, "settings_file_user: unknown command %s\n", line.c_str());
        Report(window, asked);
    }
    return 0;
}
