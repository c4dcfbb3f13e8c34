// The dialog "Holidays" through real events: opened with Ctrl+L and from
// the month view's menu, a name edited in place, Remove, Remove Before and
// Show; and the holiday cells' tooltips and screen-reader descriptions.
// Divisions:
//   HolidayListWindowTest       the fixture: steps played against the list,
//                               a double click as Qt delivers it
//   opening                     Ctrl+L from any control, the month view's menu
//   the dialog's work           a name edited with F2, Remove and Delete,
//                               Remove Before and the date it reads, Show,
//                               Enter and a double click, the keyboard alone
//   the holiday cells           their tooltips and descriptions

#include "calendar.h"
#include "text/date_text.h"
#include "settings_file.h"
#include "gui_helpers.h"
#include "holiday_list_dialog.h"
#include "listed_dates.h"
#include "test_printers.h"

#include <QAccessible>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTableView>
#include <QToolTip>

namespace daytab {

namespace {

class HolidayListWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        open(Ymd(2026, 12, 10));
        for (const Holiday& h : std::initializer_list<Holiday>{{Ymd(2025, 12, 25), "Christmas Day"},
                                                               {Ymd(2026, 1, 1), "New Year's Day"},
                                                               {Ymd(2026, 4, 3), ""},
                                                               {Ymd(2026, 12, 24), "Christmas Eve"},
                                                               {Ymd(2026, 12, 25), "Christmas Day"}})
            changeSettings([&] { AddHoliday(state(), h.date, h.name); });
        window->RedrawMonthView();
    }

    // Plays `steps` against the dialog that `action` opens; the dialog is
    // checked to be the list and is handed to the steps.
    using ListStep = std::function<void(HolidayListDialog& dialog, QTableView& table)>;
    std::size_t inList(const std::function<void()>& action, const ListStep& step, std::vector<DialogStep> more = {})
    {
        std::vector<DialogStep> steps{listStep(step, more.empty())};
        steps.insert(steps.end(), more.begin(), more.end());
        return PlayDialogs(action, steps, unexpected);
    }
    // A step on the list; with `close` one that leaves the dialog open ends
    // with Escape.
    static DialogStep listStep(const ListStep& step, bool close = true)
    {
        return [step, close](QWidget* top) {
            auto* dialog = ActiveDialog<HolidayListDialog>(top);
            if (dialog == nullptr)
                return false;
            auto* table = dialog->findChild<QTableView*>(QStringLiteral("HolidayTable"));
            EXPECT_NE(table, nullptr);
            if (table != nullptr)
                step(*dialog, *table);
            if (close && dialog->isVisible())
                QTest::keyClick(table, Qt::Key_Escape);
            return true;
        };
    }
    std::size_t openWithCtrlL(const ListStep& step)
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return inList([this] { QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier); }, step);
    }

    static QString countLine(HolidayListDialog& dialog)
    {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("HolidayCount"));
        return label != nullptr ? label->text() : QString();
    }
    static QString cellText(QTableView& table, int row, int column)
    {
        return table.model()->index(row, column).data().toString();
    }
    static QPoint cellPoint(QTableView& table, int row, int column)
    {
        return table.visualRect(table.model()->index(row, column)).center();
    }
    static void clickRow(QTableView& table, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers, cellPoint(table, row, 0));
    }
    // A double click as Qt delivers it: press, release, the second press
    // followed by a double click event, and its release.
    static void doubleClick(QTableView& table, int row, int column)
    {
        QWidget* viewport = table.viewport();
        const QPoint at = cellPoint(table, row, column);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(viewport, &second);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }
    static QPushButton* button(HolidayListDialog& dialog, const char* name)
    {
        auto* found = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::vector<std::string> unexpected;
};

TEST_F(HolidayListWindowTest, CtrlLOpensTheListFromAnyControl)
{
    for (const char* focus : {"Picture2", "Text1", "Command2_1"}) {
        SCOPED_TRACE(focus);
        QWidget* focused = control(focus);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        focused->setFocus(Qt::OtherFocusReason);
        QStringList rows;
        QString title, count;
        const std::size_t played = inList(
            [&] { QTest::keyClick(focused, Qt::Key_L, Qt::ControlModifier); },
            [&](HolidayListDialog& dialog, QTableView& table) {
                title = dialog.windowTitle();
                count = countLine(dialog);
                for (int row = 0; row < table.model()->rowCount(); ++row)
                    rows << cellText(table, row, 0) + QLatin1Char('|') + cellText(table, row, 1) + QLatin1Char('|') +
                                cellText(table, row, 2);
                EXPECT_EQ(QApplication::focusWidget(), &table);
            });
        EXPECT_EQ(played, 1u);
        EXPECT_EQ(title, QStringLiteral("Holidays"));
        EXPECT_EQ(count, QStringLiteral("5 of 100 holidays listed"));
        EXPECT_EQ(rows, (QStringList{QStringLiteral("12/25/2025|Thursday|Christmas Day"),
                                     QStringLiteral("1/1/2026|Thursday|New Year's Day"),
                                     QStringLiteral("4/3/2026|Friday|"),
                                     QStringLiteral("12/24/2026|Thursday|Christmas Eve"),
                                     QStringLiteral("12/25/2026|Friday|Christmas Day")}));
    }
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HolidayListWindowTest, TheMonthViewsMenuOpensItAboveTheCalendarFiles)
{
    QStringList entries;
    const DialogStep menu = [&](QWidget* top) {
        auto* popup = qobject_cast<QMenu*>(top);
        if (popup == nullptr)
            return false;
        for (QAction* action : popup->actions())
            if (!action->isSeparator())
                entries << action->objectName();
        QAction* list = MenuEntry(*popup, QStringLiteral("HolidayList"));
        EXPECT_NE(list, nullptr);
        if (list == nullptr) {
            popup->close();
            return true;
        }
        EXPECT_EQ(list->text(), QStringLiteral("Holiday List…"));
        ClickMenuEntry(*popup, *list);
        return true;
    };
    QString count;
    std::vector<DialogStep> steps{menu};
    const std::size_t played = PlayDialogs(
        [&] {
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              picture()->mapTo(window.get(), cellCentre(4, 3)));
        },
        {menu,
         [&](QWidget* top) {
             auto* dialog = qobject_cast<HolidayListDialog*>(top);
             if (dialog == nullptr)
                 return false;
             count = countLine(*dialog);
             dialog->reject();
             return true;
         }},
        unexpected);
    EXPECT_EQ(played, 2u);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("UndoSettings"), QStringLiteral("RedoSettings"),
                                            QStringLiteral("Today"), QStringLiteral("WeekNumbers"),
                                            QStringLiteral("CountWorkingDays"), QStringLiteral("HolidayList"),
                                            QStringLiteral("ImportHolidays"),
                                    QStringLiteral("ExportHolidays"), QStringLiteral("SubscribeToCalendar"),
                                    QStringLiteral("RefreshSubscriptions"), QStringLiteral("PublicHolidays"),
                                    QStringLiteral("OpenSettingsFile"), QStringLiteral("RecentSettingsFiles"),
                                    QStringLiteral("SaveSettingsAs"), QStringLiteral("Print"), QStringLiteral("ExportPdf"),
                                    QStringLiteral("KeyboardShortcuts")}));
    EXPECT_EQ(count, QStringLiteral("5 of 100 holidays listed"));
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HolidayListWindowTest, ANameIsEditedInPlaceWithF2AndCountsAsUnsaved)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    window->setFileFolders({folder.path(), folder.filePath(QStringLiteral("user"))});
    QTest::mouseClick(control<QPushButton>("Command2_1"), Qt::LeftButton);   // Save
    ASSERT_FALSE(window->isWindowModified());
    openWithCtrlL([&](HolidayListDialog& dialog, QTableView& table) {
        // 3 April has no name: down twice and F2, from the date's column.
        QTest::keyClick(&table, Qt::Key_Down);
        QTest::keyClick(&table, Qt::Key_Down);
        ASSERT_EQ(table.currentIndex().column(), 0);
        QTest::keyClick(&table, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor != nullptr && editor != &table)
            << "no editor opened at " << table.currentIndex().row() << ',' << table.currentIndex().column();
        EXPECT_EQ(table.currentIndex().column(), 2);
        QTest::keyClicks(editor, QStringLiteral("  Good Friday "));
        // Enter ends the edit, and nothing else: the dialog stays open.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return cellText(table, 2, 2) == QStringLiteral("Good Friday"); }));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.dateToShow().isValid());
        EXPECT_EQ(table.currentIndex().row(), 2);
        // A double click on a name opens an editor on it too (offscreen, it
        // may not get the focus); closing it unchanged leaves the name.
        const auto editors = [&] { return table.viewport()->findChildren<QLineEdit*>().size(); };
        const qsizetype before = editors();
        doubleClick(table, 0, 2);
        EXPECT_EQ(editors(), before + 1) << "a double click on the name opened no editor";
        EXPECT_EQ(table.currentIndex().row(), 0);
        EXPECT_EQ(table.currentIndex().column(), 2);
    });
    EXPECT_EQ(FindHoliday(state(), Ymd(2026, 4, 3))->name, "Good Friday");
    EXPECT_EQ(FindHoliday(state(), Ymd(2025, 12, 25))->name, "Christmas Day");
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HolidayListWindowTest, RemoveTakesTheSelectedRowsAndDeleteTheCurrentOne)
{
    ASSERT_EQ(shadeOf(Ymd(2026, 12, 24)), kLightGrey);   // Thursday 24 December
    openWithCtrlL([&](HolidayListDialog& dialog, QTableView& table) {
        clickRow(table, 0);
        clickRow(table, 1, Qt::ShiftModifier);
        QTest::mouseClick(button(dialog, "RemoveHolidays"), Qt::LeftButton);
        EXPECT_EQ(table.model()->rowCount(), 3);
        EXPECT_EQ(countLine(dialog), QStringLiteral("3 of 100 holidays listed"));
        // The focus goes on to the next holiday: 3 April, then Delete.
        EXPECT_EQ(cellText(table, table.currentIndex().row(), 0), QStringLiteral("4/3/2026"));
        clickRow(table, 1);   // 24 December
        QTest::keyClick(&table, Qt::Key_Delete);
        EXPECT_EQ(countLine(dialog), QStringLiteral("2 of 100 holidays listed"));
    });
    EXPECT_EQ(ListedDates(state()), (std::vector<CalendarDate>{Ymd(2026, 4, 3), Ymd(2026, 12, 25)}));
    // Redrawn once the dialog closed.
    EXPECT_EQ(shadeOf(Ymd(2026, 12, 24)), kWhite);
    EXPECT_EQ(shadeOf(Ymd(2026, 12, 25)), kLightGrey);   // Friday 25 December stays
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HolidayListWindowTest, RemoveBeforeAsksForADateFromTodayAndSaysHowMany)
{
    QString offered;
    QString question;
    // Ctrl+A takes the whole date, which is then typed anew.
    const DialogStep chooseDate = [&](QWidget* top) {
        auto* date = top->findChild<QLineEdit*>(QStringLiteral("RemoveBeforeDate"));
        if (date == nullptr)
            return false;
        offered = date->text();
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(date, QStringLiteral("1/2/2026"));
        QTest::keyClick(date, Qt::Key_Return);
        return true;
    };
    const auto answer = [&](QMessageBox::StandardButton choice) {
        return DialogStep([&question, choice](QWidget* top) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr)
                return false;
            question = box->text();
            box->button(choice)->click();
            return true;
        });
    };
    // The button's own dialogs open after the step has returned.
    const auto removeBefore = [this](HolidayListDialog& dialog, QTableView&) {
        QMetaObject::invokeMethod(button(dialog, "RemoveHolidaysBefore"), &QPushButton::click, Qt::QueuedConnection);
    };
    QString count;
    const DialogStep readAndClose = listStep([&](HolidayListDialog& dialog, QTableView&) { count = countLine(dialog); });

    // No: nothing goes.
    EXPECT_EQ(inList([this] { window->OpenHolidayList(); }, removeBefore,
                     {chooseDate, answer(QMessageBox::No), readAndClose}),
              4u);
    EXPECT_EQ(offered, QStringLiteral("12/10/2026"));   // today
    // The short date, which takes no case of the sentence around it,
    // isolated from it.
    EXPECT_EQ(question, QStringLiteral("Remove the 2 holidays before \u20681/2/2026\u2069? 3 stay listed."));
    EXPECT_EQ(count, QStringLiteral("5 of 100 holidays listed"));
    EXPECT_EQ(state().HolidayCount, 5);

    // Yes: the two go, the names of the others stay.
    EXPECT_EQ(inList([this] { window->OpenHolidayList(); }, removeBefore,
                     {chooseDate, answer(QMessageBox::Yes), readAndClose}),
              4u);
    EXPECT_EQ(count, QStringLiteral("3 of 100 holidays listed"));
    EXPECT_EQ(ListedDates(state()), (std::vector<CalendarDate>{Ymd(2026, 4, 3), Ymd(2026, 12, 24), Ymd(2026, 12, 25)}));
    EXPECT_EQ(FindHoliday(state(), Ymd(2026, 12, 24))->name, "Christmas Eve");
    EXPECT_TRUE(unexpected.empty());
}

// The date is typed as the calculator's start box reads it, in the user's
// locale; a text that names no date keeps the dialog open with the box
// marked as the start box would be.
TEST_F(HolidayListWindowTest, RemoveBeforeReadsTheDateAsTheStartBoxDoes)
{
    struct Row {
        const char* name;
        QLocale locale;
        const char* typed;
        int removed;   // -1: no date, the dialog stays
    };
    const Row rows[] = {
        {"German short form", QLocale(QLocale::German, QLocale::Germany), "2.1.26", 2},
        {"ISO form", QLocale(QLocale::English, QLocale::UnitedStates), "2026-04-04", 3},
        {"no such month", QLocale(QLocale::English, QLocale::UnitedStates), "13/1/2026", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLocale::setDefault(row.locale);
        bool stayed = false;
        QString box;
        QString tip;
        const DialogStep type = [&](QWidget* top) {
            auto* date = top->findChild<QLineEdit*>(QStringLiteral("RemoveBeforeDate"));
            if (date == nullptr)
                return false;
            box = date->text();
            QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(date, QString::fromLatin1(row.typed));
            QTest::keyClick(date, Qt::Key_Return);
            stayed = top->isVisible();
            tip = date->toolTip();
            if (stayed)
                QTest::keyClick(date, Qt::Key_Escape);
            return true;
        };
        const DialogStep yes = [](QWidget* top) {
            auto* question = qobject_cast<QMessageBox*>(top);
            if (question == nullptr)
                return false;
            question->button(QMessageBox::Yes)->click();
            return true;
        };
        const auto removeBefore = [this](HolidayListDialog& dialog, QTableView&) {
            QMetaObject::invokeMethod(button(dialog, "RemoveHolidaysBefore"), &QPushButton::click,
                                      Qt::QueuedConnection);
        };
        const int before = state().HolidayCount;
        std::vector<DialogStep> steps{type};
        if (row.removed >= 0)
            steps.push_back(yes);
        steps.push_back(listStep([](HolidayListDialog&, QTableView&) {}));
        inList([this] { window->OpenHolidayList(); }, removeBefore, steps);
        EXPECT_EQ(box, ShortDateText(Ymd(2026, 12, 10)));   // today, in the locale's form
        EXPECT_EQ(stayed, row.removed < 0);
        if (row.removed < 0) {
            EXPECT_EQ(tip, QStringLiteral("Not a date. Type a date such as \u206812/10/2026\u2069."));
            EXPECT_EQ(state().HolidayCount, before);
        } else {
            EXPECT_EQ(before - state().HolidayCount, row.removed);
        }
        // Put the list back for the next row.
        for (const Holiday& h : std::initializer_list<Holiday>{{Ymd(2025, 12, 25), "Christmas Day"},
                                                               {Ymd(2026, 1, 1), "New Year's Day"},
                                                               {Ymd(2026, 4, 3), ""}})
            if (!IsHoliday(state(), h.date))
                changeSettings([&] { AddHoliday(state(), h.date, h.name); });
    }
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HolidayListWindowTest, ShowEnterAndADoubleClickOnTheDateShowTheHolidaysMonth)
{
    struct Way {
        const char* name;
        std::function<void(HolidayListDialog&, QTableView&)> show;
    };
    const Way ways[] = {
        {"Show", [this](HolidayListDialog& d, QTableView& t) {
             clickRow(t, 2);
             QTest::mouseClick(button(d, "ShowHoliday"), Qt::LeftButton);
         }},
        {"Enter", [](HolidayListDialog&, QTableView& t) {
             QTest::keyClick(&t, Qt::Key_Down);
             QTest::keyClick(&t, Qt::Key_Down);
             QTest::keyClick(&t, Qt::Key_Return);
         }},
        {"DoubleClick", [](HolidayListDialog&, QTableView& t) {
             doubleClick(t, 2, 0);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        window->ShowDate(Ymd(2026, 12, 10));
        bool closed = false;
        EXPECT_EQ(openWithCtrlL([&](HolidayListDialog& d, QTableView& t) {
                      way.show(d, t);
                      closed = !d.isVisible();
                  }),
                  1u);
        EXPECT_TRUE(closed);
        // Friday 3 April 2026: column 6, week row 1 (March 29 starts the grid).
        EXPECT_EQ(state().CurrentMonth.month(), 4);
        EXPECT_EQ(state().SelectionActive, Flag::kTrue);
        EXPECT_EQ(state().SelectedColumn, 6);
        EXPECT_EQ(state().SelectedRow, 2);
        EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Apr 2026"));
        EXPECT_EQ(control<QLineEdit>("Text1")->text(), QStringLiteral("4/3/2026"));
        // The red frame of the selection around the cell.
        EXPECT_EQ(shown().pixelColor(picture()->toPixel(5 * 100 + 1, 100 + 50)), kRed);
    }
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HolidayListWindowTest, TheDialogIsUsedByKeyboardAlone)
{
    openWithCtrlL([&](HolidayListDialog& dialog, QTableView& table) {
        // Tab goes from the table through the buttons, in order, and on to
        // the pages' tabs.
        QStringList order;
        for (int i = 0; i < 6; ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            order << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        EXPECT_EQ(order, (QStringList{QStringLiteral("HolidayTable"), QStringLiteral("RemoveHolidays"),
                                      QStringLiteral("RemoveHolidaysBefore"), QStringLiteral("ShowHoliday"),
                                      QStringLiteral("CloseHolidayList"), QStringLiteral("qt_tabwidget_tabbar")}));
        // Back round to the table, down to 1 January, Tab to Remove, Space.
        EXPECT_EQ(QApplication::focusWidget(), &table);
        QTest::keyClick(&table, Qt::Key_Down);
        QTest::keyClick(&table, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(countLine(dialog), QStringLiteral("4 of 100 holidays listed"));
        // Escape closes.
        QTest::keyClick(&table, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(ListedDates(state()), (std::vector<CalendarDate>{Ymd(2025, 12, 25), Ymd(2026, 4, 3), Ymd(2026, 12, 24),
                                                                Ymd(2026, 12, 25)}));
    EXPECT_TRUE(unexpected.empty());
}

// --- The holiday cells tell their names ---------------------------------------

TEST_F(HolidayListWindowTest, AHolidayCellsTooltipAndDescriptionGiveItsDateAndName)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    window->RedrawMonthView();
    struct Cell {
        int column, row;
        QString tip;
    };
    // December 2026: the grid starts on Sunday 29 November.
    // December 2026: the grid starts on Sunday 29 November.  The cells
    // without a tooltip come first: a tooltip, once shown, fades slowly.
    const Cell cells[] = {
        {4, 5, QString()},   // 23 December, a working day
        {1, 5, QString()},   // Sunday 20 December, a weekend day without a name
        {6, 5, QStringLiteral("Friday, 25 December 2026: Christmas Day")},
        {5, 5, QStringLiteral("Thursday, 24 December 2026: Christmas Eve")},
    };
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(picture());
    ASSERT_NE(view, nullptr);
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.tip.toStdString());
        const QPoint at = cellCentre(cell.column, cell.row);
        QHelpEvent help(QEvent::ToolTip, at, picture()->mapToGlobal(at));
        QApplication::sendEvent(picture(), &help);
        EXPECT_EQ(DayLine(QToolTip::isVisible() ? QToolTip::text() : QString()), cell.tip);
        QAccessibleInterface* accessible = view->child((cell.row - 2) * 7 + cell.column - 1);
        ASSERT_NE(accessible, nullptr);
        const QString description = accessible->text(QAccessible::Description);
        if (cell.tip.isEmpty())
            EXPECT_FALSE(description.contains(u':')) << description.toStdString();
        else
            // The tip's name without its date: the date is the cell's name.
            EXPECT_EQ(description, QStringLiteral("non-working day; ") + cell.tip.section(QStringLiteral(": "), 1));
    }
    QToolTip::hideText();
}

} // namespace

} // namespace daytab
