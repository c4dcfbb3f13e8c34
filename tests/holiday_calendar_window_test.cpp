// Calendar files through the window: the month view's context menu from the
// mouse and the keyboard, the file dialogs, .ics files dropped on the window,
// and the import's preview with its years, its worker and its Cancel.
// Divisions:
//   HolidayCalendarWindowTest   the fixture, with the reader's libical faults
//                               set through DAYTAB_READER_FAULT
//   the context menu            import, the preview's years and its Cancel,
//                               the Menu key and Shift+F10, the file dialog
//                               and its Cancel, export and a failed export
//   drops                       DropOutcome; an .ics file on the window or a
//                               text box, a file given at start, files
//                               refused, a file that does not fit
//   the preview's refusals      files that give no dates, a hostile time
//                               zone, rules libical gets wrong or crashes on
//   the worker                  Cancel ends the reader process; the window
//                               repaints while it reads

#include "gui_helpers.h"
#include "holiday_calendar.h"
#include "holiday_calendar_actions.h"
#include "import_preview_dialog.h"
#include "month_view_keys.h"
#include "listed_dates.h"
#include "test_printers.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

namespace daytab {

namespace {

QByteArray Calendar(const QByteArray& events)
{
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//Test//EN\n" + events + "END:VCALENDAR\n";
    return text.replace("\n", "\r\n");
}

// 10 to 12 March 2027 closed, a meeting on the 15th.
const QByteArray kClosingDays = Calendar("BEGIN:VEVENT\nUID:a\nSUMMARY:Closed\nDTSTART;VALUE=DATE:20270310\n"
                                         "DTEND;VALUE=DATE:20270313\nEND:VEVENT\nBEGIN:VEVENT\nUID:m\n"
                                         "SUMMARY:Meeting\nDTSTART:20270315T090000Z\nDTEND:20270315T100000Z\n"
                                         "END:VEVENT\n");

using Step = DialogStep;

// Makes libical misbehave in the reader processes started from now on, as
// DAYTAB_READER_FAULT says (see reader_fault_shim.cpp); nothing: as ever.
void SetReaderFault(const char* fault)
{
    static const QByteArray sanitizerOptions = qgetenv("ASAN_OPTIONS");
    if (fault == nullptr) {
        qunsetenv("DAYTAB_READER_FAULT");
        qunsetenv("LD_PRELOAD");
        qputenv("ASAN_OPTIONS", sanitizerOptions);
        return;
    }
    qputenv("DAYTAB_READER_FAULT", fault);
    qputenv("LD_PRELOAD", DAYTAB_READER_SHIM);
    // AddressSanitizer wants to come first among the loaded libraries.
    qputenv("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0:handle_segv=0:handle_abort=0");
}

class HolidayCalendarWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        open(Ymd(2027, 3, 15));
    }

    QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }
    QString write(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path(name);
    }
    std::vector<CalendarDate> listed() const
    {
        return ListedDates(state());
    }

    std::size_t play(const std::function<void()>& action, const std::vector<Step>& steps)
    {
        return PlayDialogs(action, steps, unexpected);
    }

    // Steps: the holiday menu, with one of its entries chosen.
    static Step choose(const char* actionName)
    {
        return [actionName](QWidget* top) {
            auto* menu = qobject_cast<QMenu*>(top);
            if (menu == nullptr || menu->objectName() != QLatin1String("MonthViewMenu"))
                return false;
            QAction* action = MenuEntry(*menu, QString::fromLatin1(actionName));
            if (action == nullptr)
                return false;
            ClickMenuEntry(*menu, *action);
            return true;
        };
    }
    // The file dialog, filled in with `file` and accepted with Enter.
    Step fileDialog(const char* dialogName, const QString& file, QFileDialog::AcceptMode mode)
    {
        return [=, this](QWidget* top) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (dialog == nullptr)
                return false;
            EXPECT_EQ(dialog->objectName(), QLatin1String(dialogName));
            EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("iCalendar (*.ics)")});
            EXPECT_EQ(dialog->acceptMode(), mode);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "the file dialog is not Qt's own";
                dialog->reject();
                return true;
            }
            name->setText(file);
            QTest::keyClick(name, Qt::Key_Return);
            dialogs.push_back(dialog->windowTitle());
            return true;
        };
    }
    // A message box, read and closed with OK.
    Step messageBox()
    {
        return [this](QWidget* top) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr)
                return false;
            messages.push_back({box->windowTitle(), box->text(), box->icon()});
            box->button(QMessageBox::Ok)->click();
            return true;
        };
    }

    // What the preview showed when a step acted on it.
    struct Preview {
        YearSpan span;
        QStringList dates;
        QString counts;
        QString room;
        QString reason;   // "" while hidden
        bool importEnabled = false;
    };
    static Preview ReadPreview(ImportPreviewDialog* dialog)
    {
        Preview seen;
        seen.span = dialog->span();
        const auto* list = dialog->findChild<QListWidget*>(QStringLiteral("PreviewDates"));
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            seen.dates << list->item(i)->text();
        seen.counts = dialog->findChild<QLabel*>(QStringLiteral("PreviewCounts"))->text();
        seen.room = dialog->findChild<QLabel*>(QStringLiteral("PreviewRoom"))->text();
        const auto* reason = dialog->findChild<QLabel*>(QStringLiteral("PreviewReason"));
        seen.reason = reason->isVisible() ? reason->text() : QString();
        seen.importEnabled = dialog->findChild<QPushButton*>(QStringLiteral("ImportButton"))->isEnabled();
        return seen;
    }
    // A preview of dates that do not fit: the counts above, the room below
    // them and the reason say each number once between them, and nothing
    // reads as if it had been done.
    static void expectEachCountOnceAndNothingDone(const Preview& seen)
    {
        const QString all = seen.counts + u'\n' + seen.room + u'\n' + seen.reason;
        EXPECT_EQ(all.count(QStringLiteral("Room left")), 1) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("not listed yet"))) << "the new dates twice: " << all.toStdString();
        for (const char* done : {"added", "Added", "imported"})
            EXPECT_FALSE(all.contains(QLatin1StringView(done))) << all.toStdString();
    }

    // The preview, once it shows the dates of its years: read, then `act`
    // on it (by default a click on `button`, "ImportButton" or
    // "CancelButton").
    Step preview(const char* button, std::function<void(ImportPreviewDialog*)> act = {})
    {
        return [=, this](QWidget* top) {
            auto* dialog = qobject_cast<ImportPreviewDialog*>(top);
            if (dialog == nullptr || dialog->busy())
                return false;
            previews.push_back(ReadPreview(dialog));
            if (act)
                act(dialog);
            else
                QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
            return true;
        };
    }

    // A right click as the window system delivers it, through the window:
    // Qt makes the context menu event of it.
    void rightClickGrid() const
    {
        const QPoint at = picture()->mapTo(window.get(), cellCentre(4, 3));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    }
    void focusGrid() const
    {
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        picture()->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(picture()->hasFocus());
    }


    struct Message {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };

    QTemporaryDir folder;
    std::vector<Message> messages;
    std::vector<Preview> previews;
    std::vector<QString> dialogs;          // the titles of the file dialogs filled in
    std::vector<std::string> unexpected;   // windows that opened beyond the steps
};

TEST_F(HolidayCalendarWindowTest, ContextMenuImportsTheChosenFileAndRedrawsTheMonth)
{
    const QString file = write("closing-days.ics", kClosingDays);
    const QSize size = window->size();
    ASSERT_EQ(shadeOf(Ymd(2027, 3, 11)), kWhite);
    // An answer on show: Tuesday 9 March plus 1.
    auto* start = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* count = window->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* answer = window->findChild<QLineEdit*>(QStringLiteral("Text3"));
    start->setText(QStringLiteral("3/9/2027"));
    count->setText(QStringLiteral("1"));
    QTest::keyClick(count, Qt::Key_Return);
    ASSERT_EQ(answer->text(), QStringLiteral("3/10/2027"));

    const std::size_t played =
        play([&] { rightClickGrid(); },
             {choose("ImportHolidays"), fileDialog("ImportHolidaysDialog", file, QFileDialog::AcceptOpen),
              preview("ImportButton")});
    EXPECT_EQ(played, 3u);
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
    EXPECT_EQ(dialogs, std::vector<QString>{QStringLiteral("Import holidays from calendar file")});

    EXPECT_EQ(listed(), (std::vector<CalendarDate>{Ymd(2027, 3, 10), Ymd(2027, 3, 11), Ymd(2027, 3, 12)}));
    for (const CalendarDate d : listed())
        EXPECT_EQ(shadeOf(d), kLightGrey) << d.day();
    EXPECT_EQ(shadeOf(Ymd(2027, 3, 15)), kWhite) << "the meeting's day";
    // The answer follows the imported days: past 10 to 12 March and the weekend.
    EXPECT_EQ(answer->text(), QStringLiteral("3/15/2027"));
    // The preview showed the shown year and the next, the dates and what
    // was skipped; no message after the import.
    ASSERT_EQ(previews.size(), 1u);
    const Preview& seen = previews[0];
    EXPECT_EQ(seen.span, (YearSpan{2027, 2028}));
    ASSERT_EQ(seen.dates.size(), 3);
    // With the weekday and the name the file gives.
    const QLocale locale;
    EXPECT_EQ(seen.dates[0], QStringLiteral("2027-03-10  %1  Closed").arg(locale.dayName(3, QLocale::ShortFormat)));
    EXPECT_EQ(seen.dates[2], QStringLiteral("2027-03-12  %1  Closed").arg(locale.dayName(5, QLocale::ShortFormat)));
    EXPECT_TRUE(seen.counts.contains(QStringLiteral("New: 3, already listed: 0, on weekend days: 0")))
        << seen.counts.toStdString();
    EXPECT_TRUE(seen.counts.contains(QStringLiteral("Skipped, events with times of day (meetings): 1")));
    EXPECT_EQ(seen.room, QStringLiteral("Room left in the holiday list: 100 of 100."));
    EXPECT_TRUE(seen.importEnabled);
    EXPECT_TRUE(messages.empty());

    // The window keeps its fixed layout: no menu bar, the same size.
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->findChild<QMenuBar*>(), nullptr);
}

// A list of one-off dates, the 1st of every month from 2020 to 2029, with
// room for 20 more: the shown year and the next do not fit; one year less
// does.
TEST_F(HolidayCalendarWindowTest, PreviewYearsChangedUntilTheDatesFitThenImported)
{
    QByteArray events;
    for (int year = 2020; year <= 2029; ++year) {
        for (int month = 1; month <= 12; ++month) {
            events += QString::asprintf("BEGIN:VEVENT\nUID:d%d-%02d\nDTSTART;VALUE=DATE:%d%02d01\nEND:VEVENT\n", year,
                                        month, year, month)
                          .toLatin1();
        }
    }
    const QString file = write("ten-years.ics", Calendar(events));
    for (int i = 0; i < 80; ++i)
        changeSettings([&] { AddHoliday(state(), Ymd(2031, 1, 1) + std::chrono::days{i}); });
    changeSettings([&] { AddHoliday(state(), Ymd(2027, 6, 1)); });
    auto* actions = window->findChild<HolidayCalendarActions*>();
    ASSERT_NE(actions, nullptr);

    const auto oneYearLess = [](ImportPreviewDialog* dialog) {
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("ToYear"));
        to->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(to, Qt::Key_Down);
    };
    const auto typedFrom = [](ImportPreviewDialog* dialog) {
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("FromYear"));
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(from, QStringLiteral("2026"));
        QTest::keyClick(from, Qt::Key_Return);
    };
    const auto fromUp = [](ImportPreviewDialog* dialog) {
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("FromYear"));
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_Up);
    };
    EXPECT_EQ(play([&] { actions->importFile(file); },
                   {preview("", oneYearLess), preview("", typedFrom), preview("ImportButton"), preview("", fromUp),
                    preview("ImportButton")}),
              5u);
    EXPECT_TRUE(unexpected.empty());
    ASSERT_EQ(previews.size(), 5u);

    EXPECT_EQ(previews[0].span, (YearSpan{2027, 2028}));
    EXPECT_EQ(previews[0].dates.size(), 24);
    EXPECT_TRUE(previews[0].counts.contains(QStringLiteral("New: 23, already listed: 1, on weekend days: ")))
        << previews[0].counts.toStdString();
    EXPECT_TRUE(previews[0].counts.contains(QStringLiteral("outside 2027\u2013" "2028: 96")))
        << previews[0].counts.toStdString();
    EXPECT_FALSE(previews[0].importEnabled);
    EXPECT_TRUE(previews[0].reason.contains(QStringLiteral("By year: 2027: 12, 2028: 12.")))
        << previews[0].reason.toStdString();
    EXPECT_EQ(previews[0].room, QStringLiteral("Room left in the holiday list: 19 of 100."));
    EXPECT_TRUE(previews[0].reason.contains(QStringLiteral("Fewer years will fit")));
    expectEachCountOnceAndNothingDone(previews[0]);

    EXPECT_EQ(previews[1].span, (YearSpan{2027, 2027}));
    EXPECT_EQ(previews[1].dates.size(), 12);
    EXPECT_TRUE(previews[1].importEnabled) << previews[1].reason.toStdString();
    EXPECT_TRUE(previews[1].reason.isEmpty());

    // 2026 to 2027 is too many again: a click on Import does nothing.
    EXPECT_EQ(previews[2].span, (YearSpan{2026, 2027}));
    EXPECT_FALSE(previews[2].importEnabled);
    EXPECT_EQ(previews[3].span, (YearSpan{2026, 2027}));
    EXPECT_EQ(previews[4].span, (YearSpan{2027, 2027}));
    EXPECT_TRUE(previews[4].importEnabled);

    // The 2027 dates, but the one listed already.
    EXPECT_EQ(state().HolidayCount, 81 + 11);
    for (int month = 1; month <= 12; ++month)
        EXPECT_TRUE(IsHoliday(state(), Ymd(2027, month, 1))) << month;
    EXPECT_FALSE(IsHoliday(state(), Ymd(2026, 12, 1)));
    EXPECT_FALSE(IsHoliday(state(), Ymd(2028, 1, 1)));
}

TEST_F(HolidayCalendarWindowTest, PreviewCancelChangesNothing)
{
    const QString file = write("closing-days.ics", kClosingDays);
    changeSettings([&] { AddHoliday(state(), Ymd(2027, 3, 11)); });
    const CalendarState before = state();
    auto* actions = window->findChild<HolidayCalendarActions*>();
    EXPECT_EQ(play([&] { actions->importFile(file); }, {preview("CancelButton")}), 1u);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews[0].counts.contains(QStringLiteral("New: 2, already listed: 1"))) << previews[0].counts.toStdString();
    EXPECT_TRUE(previews[0].importEnabled);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(shadeOf(Ymd(2027, 3, 10)), kWhite);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HolidayCalendarWindowTest, MenuKeyAndShiftF10OpenTheMenuWhileTheGridHasTheFocus)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {{"Menu", Qt::Key_Menu, Qt::NoModifier}, {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focusGrid();
        // Away from where the focus cell starts.
        QTest::keyClick(picture(), Qt::Key_Right);
        QTest::keyClick(picture(), Qt::Key_Down);
        const auto* keys = picture()->findChild<MonthViewKeys*>();
        ASSERT_TRUE(keys != nullptr && keys->active());
        const QRect focusCell = keys->cellPixels(keys->column(), keys->row());
        bool opened = false;
        const Step seeMenu = [&](QWidget* top) {
            auto* menu = qobject_cast<QMenu*>(top);
            if (menu == nullptr)
                return false;
            QStringList entries;
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    entries.append(action->objectName());
            opened = menu->objectName() == QLatin1String("MonthViewMenu") &&
                     entries == QStringList{QStringLiteral("UndoSettings"), QStringLiteral("RedoSettings"),
                                            QStringLiteral("Today"), QStringLiteral("WeekNumbers"),
                                            QStringLiteral("CountWorkingDays"), QStringLiteral("HolidayList"),
                                            QStringLiteral("ImportHolidays"),
                                            QStringLiteral("ExportHolidays"), QStringLiteral("SubscribeToCalendar"),
                                            QStringLiteral("RefreshSubscriptions"), QStringLiteral("PublicHolidays"),
                                            QStringLiteral("OpenSettingsFile"), QStringLiteral("RecentSettingsFiles"),
                                            QStringLiteral("SaveSettingsAs"), QStringLiteral("Print"), QStringLiteral("ExportPdf"),
                                            QStringLiteral("KeyboardShortcuts")};
            // The menu opens at the focus cell.
            EXPECT_TRUE(focusCell.contains(picture()->mapFromGlobal(menu->pos())));
            QTest::keyClick(menu, Qt::Key_Escape);
            return true;
        };
        EXPECT_EQ(play([&] { QTest::keyClick(picture(), c.key, c.modifiers); }, {seeMenu}), 1u);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(unexpected.empty());
        EXPECT_EQ(state().HolidayCount, 0);
    }

    // Another control with the focus keeps the key to itself.
    text(2)->setFocus(Qt::OtherFocusReason);
    const Step noHolidayMenu = [](QWidget* top) {
        EXPECT_NE(top->objectName(), QLatin1String("MonthViewMenu"));
        top->close();
        return true;
    };
    play([&] { QTest::keyClick(text(2), Qt::Key_F10, Qt::ShiftModifier); }, {noHolidayMenu});
}

TEST_F(HolidayCalendarWindowTest, KeyboardMenuImportsThroughTheFileDialogToo)
{
    const QString file = write("closing-days.ics", kClosingDays);
    focusGrid();
    const std::size_t played = play(
        [&] { QTest::keyClick(picture(), Qt::Key_Menu); },
        {choose("ImportHolidays"), fileDialog("ImportHolidaysDialog", file, QFileDialog::AcceptOpen),
         preview("ImportButton")});
    EXPECT_EQ(played, 3u);
    EXPECT_EQ(state().HolidayCount, 3);
}

TEST_F(HolidayCalendarWindowTest, CancellingTheFileDialogChangesNothing)
{
    changeSettings([&] { AddHoliday(state(), Ymd(2027, 3, 1)); });
    const CalendarState before = state();
    const Step cancel = [](QWidget* top) {
        auto* dialog = qobject_cast<QFileDialog*>(top);
        if (dialog == nullptr)
            return false;
        QTest::keyClick(dialog, Qt::Key_Escape);
        return true;
    };
    EXPECT_EQ(play([&] { rightClickGrid(); }, {choose("ImportHolidays"), cancel}), 2u);
    EXPECT_EQ(play([&] { rightClickGrid(); }, {choose("ExportHolidays"), cancel}), 2u);
    EXPECT_TRUE(unexpected.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state().Holidays, before.Holidays);
    EXPECT_EQ(state().HolidayCount, before.HolidayCount);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(HolidayCalendarWindowTest, ContextMenuExportsTheListToTheChosenFile)
{
    for (const CalendarDate d : {Ymd(2027, 1, 1), Ymd(2027, 12, 25), Ymd(2030, 5, 1)})
        changeSettings([&] { AddHoliday(state(), d); });
    const QString file = path("export.ics");
    EXPECT_EQ(play([&] { rightClickGrid(); },
                   {choose("ExportHolidays"), fileDialog("ExportHolidaysDialog", file, QFileDialog::AcceptSave)}),
              2u);
    EXPECT_TRUE(unexpected.empty()) << "a message after a good export";
    EXPECT_EQ(dialogs, std::vector<QString>{QStringLiteral("Export holidays to calendar file")});

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const HolidayCalendarContent content = ReadHolidayCalendar(written.readAll(), kAllYears);
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarDates>(content));
    EXPECT_EQ(std::get<HolidayCalendarDates>(content).runs,
              (std::vector<DateRun>{{Ymd(2027, 1, 1), Ymd(2027, 1, 1)},
                                    {Ymd(2027, 12, 25), Ymd(2027, 12, 25)},
                                    {Ymd(2030, 5, 1), Ymd(2030, 5, 1)}}));
}

TEST_F(HolidayCalendarWindowTest, AFailedExportSaysSo)
{
    auto* actions = window->findChild<HolidayCalendarActions*>();
    ASSERT_NE(actions, nullptr);
    const QString file = path("no-such-folder/export.ics");
    EXPECT_EQ(play([&] { actions->exportFile(file); }, {messageBox()}), 1u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("export.ics"))) << messages[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

// A drop as the window system delivers it: DragEnter, then Drop, with the
// file's URL.
struct DropOutcome {
    bool enterAccepted = false;
    bool dropAccepted = false;
};

DropOutcome Drop(QWidget* target, const QString& file)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    DropOutcome outcome;
    outcome.enterAccepted = enter.isAccepted();
    if (!outcome.enterAccepted)
        return outcome;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    outcome.dropAccepted = drop.isAccepted();
    return outcome;
}

TEST_F(HolidayCalendarWindowTest, DroppingAnIcsFileImportsIt)
{
    const QString file = write("closing-days.ics", kClosingDays);
    DropOutcome outcome;
    EXPECT_EQ(play([&] { outcome = Drop(window.get(), file); }, {preview("ImportButton")}), 1u);
    EXPECT_TRUE(outcome.enterAccepted);
    EXPECT_TRUE(outcome.dropAccepted);
    EXPECT_EQ(state().HolidayCount, 3);
    EXPECT_EQ(shadeOf(Ymd(2027, 3, 12)), kLightGrey);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews[0].counts.contains(QStringLiteral("New: 3")));
}

// A file the program was started with (a file manager's "Open with", the
// desktop entry's %f) is imported as a dropped one, once the event loop runs.
TEST_F(HolidayCalendarWindowTest, FileGivenAtStartIsImportedOnceTheWindowRuns)
{
    const QString file = write("closing-days.ics", kClosingDays);
    window->ImportAtStart(file);
    EXPECT_EQ(state().HolidayCount, 0) << "imported before the event loop runs";
    EXPECT_EQ(play([] {}, {preview("ImportButton")}), 1u);
    EXPECT_EQ(state().HolidayCount, 3);
    EXPECT_EQ(shadeOf(Ymd(2027, 3, 12)), kLightGrey);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews[0].counts.contains(QStringLiteral("New: 3")));
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("DAYTAB*")) << "the new holidays are unsaved";
}

TEST_F(HolidayCalendarWindowTest, DroppingOnATextBoxImportsTooAndLeavesItsText)
{
    const QString file = write("closing-days.ics", kClosingDays);
    text(1)->setText(QStringLiteral("3/1/2027"));
    DropOutcome outcome;
    EXPECT_EQ(play([&] { outcome = Drop(text(1), file); }, {preview("ImportButton")}), 1u);
    EXPECT_TRUE(outcome.dropAccepted);
    EXPECT_EQ(state().HolidayCount, 3);
    EXPECT_EQ(text(1)->text(), QStringLiteral("3/1/2027"));
}

TEST_F(HolidayCalendarWindowTest, DroppingOtherFilesIsRefusedAtTheDoor)
{
    const QString text = write("notes.txt", kClosingDays);
    DropOutcome outcome;
    play([&] { outcome = Drop(window.get(), text); }, {});
    EXPECT_FALSE(outcome.enterAccepted);
    EXPECT_TRUE(unexpected.empty());
    EXPECT_EQ(state().HolidayCount, 0);
}

TEST_F(HolidayCalendarWindowTest, DroppingAFileThatDoesNotFitShowsWhyAndChangesNothing)
{
    const QString file = write("every-day.ics", Calendar("BEGIN:VEVENT\nUID:d\nDTSTART;VALUE=DATE:20200101\n"
                                                         "RRULE:FREQ=DAILY\nEND:VEVENT\n"));
    changeSettings([&] { AddHoliday(state(), Ymd(2027, 3, 1)); });
    // Import is disabled: the click does nothing, Cancel closes.
    EXPECT_EQ(play([&] { Drop(window.get(), file); }, {preview("ImportButton"), preview("CancelButton")}), 2u);
    EXPECT_EQ(listed(), std::vector<CalendarDate>{Ymd(2027, 3, 1)});
    EXPECT_EQ(shadeOf(Ymd(2027, 3, 2)), kWhite);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_FALSE(previews[0].importEnabled);
    EXPECT_TRUE(previews[0].counts.contains(QStringLiteral("New: 730, already listed: 1"))) << previews[0].counts.toStdString();
    EXPECT_TRUE(previews[0].reason.contains(QStringLiteral("By year: 2027: 365, 2028: 366.")));
    EXPECT_EQ(previews[0].room, QStringLiteral("Room left in the holiday list: 99 of 100."));
    // No number of years fits, and removing holidays cannot help.
    EXPECT_TRUE(previews[0].reason.contains(QStringLiteral(
        "The file's dates do not fit even for one year: each year gives more than the 100 dates the list can hold.")))
        << previews[0].reason.toStdString();
    EXPECT_FALSE(previews[0].reason.contains(QStringLiteral("remove holidays")));
    expectEachCountOnceAndNothingDone(previews[0]);
    EXPECT_TRUE(messages.empty());
}

// Files that give no dates: the preview says why, Import stays disabled.
TEST_F(HolidayCalendarWindowTest, PreviewShowsWhyAFileGivesNoDates)
{
    struct Case {
        const char* name;
        QByteArray file;   // empty: no file at all
        const char* says;
    };
    const Case cases[] = {
        {"broken-start.ics",
         Calendar("BEGIN:VEVENT\nUID:b\nSUMMARY:Broken\nDTSTART;VALUE=DATE:2027011\nEND:VEVENT\n"),
         "cannot be read (DTSTART on line 7)"},
        {"not-a-calendar.ics", "Dear colleagues,\nthe office is closed on Friday.\n", "is not an iCalendar file"},
        {"missing.ics", {}, "There is no such file."},
    };
    auto* actions = window->findChild<HolidayCalendarActions*>();
    const CalendarState before = state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        previews.clear();
        const QString file = c.file.isEmpty() ? path(c.name) : write(c.name, c.file);
        EXPECT_EQ(play([&] { actions->importFile(file); }, {preview("CancelButton")}), 1u);
        ASSERT_EQ(previews.size(), 1u);
        EXPECT_FALSE(previews[0].importEnabled);
        EXPECT_TRUE(previews[0].dates.isEmpty());
        EXPECT_TRUE(previews[0].reason.contains(QString::fromUtf8(c.says))) << previews[0].reason.toStdString();
        EXPECT_EQ(state(), before);
    }
}

// A time zone that changes its clocks every day since 1601: refused at
// once, and the window goes on.
TEST_F(HolidayCalendarWindowTest, PreviewRefusesAHostileTimeZoneQuickly)
{
    QByteArray zone = "BEGIN:VTIMEZONE\nTZID:Hostile/Zone\n";
    for (int i = 0; i < 200; ++i) {
        zone += QString::asprintf("BEGIN:STANDARD\nDTSTART:16010101T%02d%02d00\nRRULE:FREQ=DAILY\n"
                                  "TZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nEND:STANDARD\n",
                                  i / 60, i % 60)
                    .toLatin1();
    }
    zone += "END:VTIMEZONE\nBEGIN:VEVENT\nUID:y\nSUMMARY:Yearly\nDTSTART;TZID=Hostile/Zone:20200101T000000\n"
            "DTEND;TZID=Hostile/Zone:20200102T000000\nRRULE:FREQ=YEARLY\nEND:VEVENT\n";
    const QString file = write("hostile.ics", Calendar(zone));
    auto* actions = window->findChild<HolidayCalendarActions*>();
    EXPECT_EQ(play([&] { actions->importFile(file); }, {preview("CancelButton")}), 1u);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_FALSE(previews[0].importEnabled);
    EXPECT_TRUE(previews[0].reason.contains(QStringLiteral("takes too long to expand")))
        << previews[0].reason.toStdString();
    EXPECT_TRUE(previews[0].reason.contains(QStringLiteral("Hostile/Zone")));
    EXPECT_EQ(state().HolidayCount, 0);
}

// Rules that libical expands wrongly, the rule that makes it read freed
// memory (50 times over) and libical crashing inside the reader process:
// the preview refuses each, naming its line, and the window goes on with
// the marks it had.
TEST_F(HolidayCalendarWindowTest, RulesThatLibicalGetsWrongOrCrashesOnAreRefusedAndTheMarksStay)
{
    pressCell(4, 4);   // Wednesday 13 March 2027
    clickChoice(1);
    const CalendarState marked = state();
    ASSERT_EQ(marked.HolidayCount, 1);
    const auto rule = [](const char* start, const char* rrule) {
        // The RRULE on line 8.
        return Calendar(QByteArray("BEGIN:VEVENT\nUID:r\nSUMMARY:Rule\nDTSTART;VALUE=DATE:") + start +
                        "\nRRULE:" + rrule + "\nEND:VEVENT\n");
    };
    struct Case {
        const char* name;
        QByteArray file;
        const char* fault;   // for the reader process, or nothing
        int times;
        const char* says;
    };
    const Case cases[] = {
        {"YearlyMonthDayWithoutMonth", rule("20270115", "FREQ=YEARLY;BYMONTHDAY=1,15;COUNT=6"), nullptr, 1,
         "(RRULE on line 8): a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here"},
        {"DailyNegativeMonthDay", rule("20270131", "FREQ=DAILY;BYMONTHDAY=-1;COUNT=4"), nullptr, 1,
         "(RRULE on line 8): a negative BYMONTHDAY in a daily rule"},
        {"WeeklySetPosition", rule("20270104", "FREQ=WEEKLY;BYDAY=MO,WE,FR;BYSETPOS=1;COUNT=4"), nullptr, 1,
         "(RRULE on line 8): BYSETPOS in a weekly rule"},
        {"YearDayWithMonth", rule("20270410", "FREQ=YEARLY;BYYEARDAY=100;BYMONTH=4;COUNT=3"), nullptr, 1,
         "(RRULE on line 8): BYYEARDAY together with BYMONTH"},
        // Week 52 of 2027 ends on Sunday 2 January 2028.
        {"WeekNumberAtTurnOfYear", rule("20271227", "FREQ=YEARLY;BYWEEKNO=52;BYDAY=MO,SA;COUNT=4"), nullptr, 1,
         "(RRULE on line 8): BYWEEKNO with a week at the turn of the year"},
        {"StartLeftOut", rule("20270105", "FREQ=WEEKLY;BYDAY=MO;COUNT=3"), nullptr, 1,
         "(RRULE on line 8): the rule does not give the event's own start (DTSTART)"},
        {"ReadsFreedMemory", rule("20291216", "FREQ=YEARLY;BYWEEKNO=1,-2;WKST=SU;COUNT=12"), nullptr, 50,
         "(RRULE on line 8)"},
        {"LibicalCrashes", rule("20271224", "FREQ=YEARLY;COUNT=2"), "crash", 1,
         "This calendar could not be read: the reader stopped on the rule on line 8 (RRULE)"},
    };
    auto* actions = window->findChild<HolidayCalendarActions*>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write((std::string(c.name) + ".ics").c_str(), c.file);
        if (c.fault != nullptr)
            SetReaderFault(c.fault);
        for (int i = 0; i < c.times; ++i) {
            previews.clear();
            ASSERT_EQ(play([&] { actions->importFile(file); }, {preview("CancelButton")}), 1u);
            ASSERT_EQ(previews.size(), 1u);
            EXPECT_FALSE(previews[0].importEnabled);
            EXPECT_TRUE(previews[0].reason.contains(QString::fromUtf8(c.says))) << previews[0].reason.toStdString();
        }
        SetReaderFault(nullptr);
        // The window is there, with its mark and nothing else.
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(state(), marked);
        EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("DAYTAB*"));
        EXPECT_TRUE(unexpected.empty()) << unexpected.front();
    }
    // And the same file without the fault is imported.
    previews.clear();
    EXPECT_EQ(play([&] { actions->importFile(path("LibicalCrashes.ics")); }, {preview("ImportButton")}), 1u);
    EXPECT_EQ(state().HolidayCount, 3);
}

// Cancel ends the reader process at once, however long it would go on: the
// dialog closes and its worker has finished.
TEST_F(HolidayCalendarWindowTest, CancelEndsTheReaderProcessAtOnce)
{
    const QString file = write("yearly.ics", Calendar("BEGIN:VEVENT\nUID:y\nSUMMARY:Yearly\n"
                                                      "DTSTART;VALUE=DATE:20271224\nRRULE:FREQ=YEARLY\nEND:VEVENT\n"));
    // libical loops for ever inside the reader, until its limit of 20 s.
    SetReaderFault("spin");
    QElapsedTimer sinceCancel;
    const Step cancel = [&](QWidget* top) {
        auto* dialog = qobject_cast<ImportPreviewDialog*>(top);
        if (dialog == nullptr || !dialog->busy())
            return false;
        // Once the reader has looked at the event and expands it, for ever.
        auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("ReadingProgress"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, 10000));
        QTest::qWait(200);
        EXPECT_TRUE(dialog->busy());
        sinceCancel.start();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
        return true;
    };
    auto* actions = window->findChild<HolidayCalendarActions*>();
    QElapsedTimer sinceStart;
    sinceStart.start();
    EXPECT_EQ(play([&] { actions->importFile(file); }, {cancel}), 1u);
    // importFile returns once the dialog has closed and waited for its worker.
    const qint64 ms = sinceCancel.elapsed();
    SetReaderFault(nullptr);
    EXPECT_LT(ms, 2000) << "the reader was not killed";
    RecordProperty("cancel_ms", static_cast<int>(ms));
    std::printf("Cancel to the dialog's end: %lld ms (%lld ms after the preview opened)\n",
                static_cast<long long>(ms), static_cast<long long>(sinceStart.elapsed()));
    EXPECT_EQ(state().HolidayCount, 0);
}

// While a calendar is being worked out the window is drawn as ever and the
// preview shows its progress; Cancel stops the work.  The reader here works
// until it is told to stop.
TEST_F(HolidayCalendarWindowTest, WhileReadingTheWindowRepaintsAndCancelStopsTheWork)
{
    const QString file = write("closing-days.ics", kClosingDays);
    std::atomic<bool> working{false};
    std::atomic<bool> stopped{false};
    auto* actions = window->findChild<HolidayCalendarActions*>();
    actions->setCalendarReader([&](QByteArrayView, YearSpan, const HolidayCalendarProgress& progress) {
        working = true;
        std::int64_t step = 0;
        while (progress(++step % 900 + 1, 1000))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stopped = true;
        return HolidayCalendarContent{HolidayCalendarProblem{HolidayCalendarProblem::Kind::Cancelled, {}, {}, 0}};
    });

    // Paints of the month view, counted as they happen.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    picture()->installEventFilter(&counter);

    bool progressShown = false;
    bool repainted = false;
    const Step whileWorking = [&](QWidget* top) {
        auto* dialog = qobject_cast<ImportPreviewDialog*>(top);
        if (dialog == nullptr || !working)
            return false;
        auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("ReadingProgress"));
        if (!QTest::qWaitFor([&] { return bar->value() > 0; }, 5000))
            return true;
        progressShown = bar->isVisible() && dialog->busy();
        EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("ImportButton"))->isEnabled());
        // The month view is asked to repaint and does, while the work goes on.
        const int before = counter.paints;
        picture()->update();
        repainted = QTest::qWaitFor([&] { return counter.paints > before; }, 5000) && !stopped;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
        return true;
    };
    EXPECT_EQ(play([&] { actions->importFile(file); }, {whileWorking}), 1u);
    picture()->removeEventFilter(&counter);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(repainted);
    // The dialog has closed and waited for the worker, which was told to stop.
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(unexpected.empty());
    EXPECT_EQ(state().HolidayCount, 0);
}

} // namespace

} // namespace daytab
