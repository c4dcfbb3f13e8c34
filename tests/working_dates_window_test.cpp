// Working dates through the real window: "Working Day" on a weekend date or
// a public holiday, the drawn cell and its mark, the tooltip and the screen
// reader's description, Save and Read, the real program counting the saved
// file, Save's merge of two windows' changes, the region's make-up days and
// the holiday list dialog's page of working days.  Divisions:
//   Cell, WorkingDatesWindowTest  February 2026's cells; the fixture: a
//                                 cell's shade, mark, tooltip and
//                                 description, the real program's answer
//   a working Saturday            drawn, saved and read, counted; a second
//                                 window's working date merged on Save
//   regions                       a make-up day and a worked public holiday;
//                                 a full list refuses one more
//   the holiday list dialog       its page of working dates, and Remove
//   China                         the built-in make-up days; a feed's make-up
//                                 days in the import's preview

#include "gui_helpers.h"

#include "settings_file.h"
#include "holiday_list_dialog.h"
#include "import_preview_dialog.h"
#include "region_data.h"
#include "test_printers.h"
#include "working_date_mark.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QProcess>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace daytab {

namespace {

constexpr CalendarDate February(int day) { return CalendarDate::fromYmd(2026, 2, day); }

// February 2026 starts on a Sunday: row 2 of the view is 1 to 7 February,
// row 3 is 8 to 14, row 4 is 15 to 21, row 5 is 22 to 28.
struct Cell {
    int column, row;
};
constexpr Cell CellOf(int februaryDay)
{
    return {(februaryDay - 1) % 7 + 1, (februaryDay - 1) / 7 + 2};
}

std::function<void(QMessageBox&)> Click(const char* name)
{
    return [name](QMessageBox& box) {
        auto* button = box.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

class WorkingDatesWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        openHere();
    }

    void openHere()
    {
        open(February(10));
        window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
    }

    QString filePath() const { return QDir(folder.path()).filePath(QStringLiteral("daytab.dat")); }
    QByteArray fileBytes() const
    {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The cell's background, left of its mark and below its day number.
    QColor backOf(int day) const
    {
        const Cell c = CellOf(day);
        return colourAt(pixelAt((c.column - 1) * 100 + 30, (c.row - 1) * 100 + 85));
    }
    // The pixel at the middle of the place of the working date's mark.
    QColor markOf(int day) const
    {
        const Cell c = CellOf(day);
        return colourAt(pixelAt((c.column - 1) * 100 + 79, (c.row - 1) * 100 + 79));
    }

    void select(int day) const
    {
        const Cell c = CellOf(day);
        pressCell(c.column, c.row);
    }

    // What the tooltip says of the day, without its week.
    QString toolTipOf(int day) const
    {
        const Cell c = CellOf(day);
        const QPoint at = cellCentre(c.column, c.row);
        QHelpEvent help(QEvent::ToolTip, at, picture()->mapToGlobal(at));
        QApplication::sendEvent(picture(), &help);
        return DayLine(QToolTip::isVisible() ? QToolTip::text() : QString());
    }
    QString descriptionOf(int day) const
    {
        const Cell c = CellOf(day);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(picture());
        QAccessibleInterface* cell = view ? view->child((c.row - 2) * 7 + c.column - 1) : nullptr;
        return cell ? cell->text(QAccessible::Description) : QStringLiteral("(no cell)");
    }

    std::vector<SeenBox> clickButton(const char* name, const std::function<void(QMessageBox&)>& answer = {}) const
    {
        return DialogsDuring([&] { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }, answer);
    }

    // The real program's answer for the saved file.
    QString program(const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(DAYTAB_PROGRAM), QStringList{QStringLiteral("--settings"), filePath()} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir folder;
};

TEST_F(WorkingDatesWindowTest, SaturdayMarkedWorkingIsAWorkingCellThatSurvivesSaveAndRead)
{
    ASSERT_EQ(backOf(14), kLightGrey);
    ASSERT_EQ(markOf(14), kLightGrey);
    select(14);
    ASSERT_TRUE(markerShown(1));
    clickChoice(0);
    EXPECT_TRUE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    EXPECT_EQ(state().WorkingDates, std::vector<CalendarDate>{February(14)});
    EXPECT_EQ(state().WeekendDays[7], Flag::kTrue);
    EXPECT_EQ(backOf(14), kWhite);
    EXPECT_EQ(markOf(14), kWorkingDateMarkColour);
    EXPECT_EQ(markOf(13), kWhite);   // a plain working day has no mark
    EXPECT_EQ(markOf(7), kLightGrey);
    EXPECT_EQ(toolTipOf(14), QStringLiteral("Saturday, February 14, 2026: working day (worked weekend day)"));
    // A screen reader reads the date as the cell's name, then why it works.
    EXPECT_EQ(descriptionOf(14), QStringLiteral("working day (worked weekend day)"));
    EXPECT_TRUE(window->isWindowModified());

    // The calculator counts it: Friday 13 plus one.
    text(1)->setText(QStringLiteral("2/13/2026"));
    text(2)->setText(QStringLiteral("1"));
    QTest::keyClick(text(2), Qt::Key_Return);
    EXPECT_EQ(text(3)->text(), QStringLiteral("2/14/2026"));

    EXPECT_TRUE(clickButton("Command2_1").empty());
    EXPECT_TRUE(fileBytes().endsWith("--- Holidays ----------\r\n0\r\n--- Working days ----------\r\n2/14/2026\r\n"))
        << fileBytes().toStdString();
    EXPECT_FALSE(window->isWindowModified());

    // The program from the shell counts the saved file's working date.
    EXPECT_EQ(program({QStringLiteral("--add"), QStringLiteral("1"), QStringLiteral("2026-02-13")}),
              QStringLiteral("2026-02-14\n"));
    EXPECT_EQ(program({QStringLiteral("--count"), QStringLiteral("2026-01-31"), QStringLiteral("2026-02-28")}),
              QStringLiteral("21\n"));
    EXPECT_EQ(program({QStringLiteral("--list")}), QStringLiteral("2026-02-14\tSaturday\t\tworking\n"));

    // "Non-Working Day" undoes it...
    clickChoice(1);
    EXPECT_TRUE(markerShown(1));
    EXPECT_TRUE(state().WorkingDates.empty());
    EXPECT_EQ(state().HolidayCount, 0);
    EXPECT_EQ(backOf(14), kLightGrey);
    EXPECT_EQ(markOf(14), kLightGrey);
    // ...and Read brings it back.
    EXPECT_EQ(clickButton("Command2_2", Click("readButton")).size(), 1u);
    EXPECT_EQ(state().WorkingDates, std::vector<CalendarDate>{February(14)});
    EXPECT_EQ(backOf(14), kWhite);
    EXPECT_EQ(markOf(14), kWorkingDateMarkColour);
}

TEST_F(WorkingDatesWindowTest, SecondWindowsWorkingDateIsMergedOnSave)
{
    // Both windows start from the defaults; the first saves 7 February.
    std::unique_ptr<F_Calendar> first = std::move(window);
    openHere();
    std::swap(first, window);
    select(7);
    clickChoice(0);
    ASSERT_TRUE(clickButton("Command2_1").empty());

    // The second marks 21 February and saves: the file holds a working day
    // it has not read.
    std::swap(first, window);
    select(21);
    clickChoice(0);
    const std::vector<SeenBox> asked = clickButton("Command2_1", Click("mergeButton"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.indexOf(QStringLiteral("holds 1 working day that this window has not read.")),
              -1)
        << asked[0].text.toStdString();
    EXPECT_EQ(state().WorkingDates, (std::vector<CalendarDate>{February(7), February(21)}));
    EXPECT_TRUE(fileBytes().endsWith("--- Working days ----------\r\n2/7/2026\r\n2/21/2026\r\n"))
        << fileBytes().toStdString();
    EXPECT_EQ(backOf(7), kWhite);
    EXPECT_EQ(markOf(7), kWorkingDateMarkColour);

    // The first takes 7 February away again and saves: the merge keeps the
    // second's 21 February and drops 7 February.
    std::swap(first, window);
    select(7);
    clickChoice(1);
    ASSERT_EQ(clickButton("Command2_1", Click("mergeButton")).size(), 1u);
    EXPECT_TRUE(fileBytes().endsWith("--- Working days ----------\r\n2/21/2026\r\n")) << fileBytes().toStdString();
    std::swap(first, window);
}

// A region with a holiday on Monday 16 February and a make-up day on
// Saturday 28 February, as the built-in data gives them.
RegionCalendar TestRegion()
{
    RegionCalendar region;
    region.code = "XX";
    region.firstYear = region.lastYear = 2026;
    region.weekendDays[1] = region.weekendDays[7] = Flag::kTrue;
    region.days = std::make_shared<const std::vector<RegionHoliday>>(
        std::vector<RegionHoliday>{{February(16), {{"Spring Festival", false}}}});
    region.workdays = std::make_shared<const std::vector<CalendarDate>>(std::vector<CalendarDate>{February(28)});
    return region;
}

TEST_F(WorkingDatesWindowTest, RegionMakeUpDayAndAWorkedPublicHoliday)
{
    changeSettings([&] { state().Region = TestRegion(); });
    window->RedrawMonthView();
    EXPECT_EQ(backOf(28), kWhite);
    EXPECT_EQ(markOf(28), kWorkingDateMarkColour);
    EXPECT_EQ(toolTipOf(28), QStringLiteral("Saturday, February 28, 2026: working day (make-up day, XX)"));
    EXPECT_EQ(descriptionOf(28), QStringLiteral("working day (make-up day, XX)"));
    select(28);
    EXPECT_TRUE(markerShown(0));

    // "Working Day" on the public holiday works it.
    ASSERT_EQ(backOf(16), kLightGrey);
    select(16);
    ASSERT_TRUE(markerShown(1));
    clickChoice(0);
    EXPECT_TRUE(markerShown(0));
    EXPECT_EQ(state().WorkingDates, std::vector<CalendarDate>{February(16)});
    EXPECT_EQ(backOf(16), kWhite);
    EXPECT_EQ(markOf(16), kWorkingDateMarkColour);
    EXPECT_EQ(toolTipOf(16),
              QStringLiteral("Monday, February 16, 2026: working day (Spring Festival worked, public holiday, XX)"));
    EXPECT_EQ(descriptionOf(16), QStringLiteral("working day (Spring Festival worked, public holiday, XX)"));
    // Friday 13 plus one: Monday 16 now works.
    text(1)->setText(QStringLiteral("2/13/2026"));
    text(2)->setText(QStringLiteral("1"));
    QTest::keyClick(text(2), Qt::Key_Return);
    EXPECT_EQ(text(3)->text(), QStringLiteral("2/16/2026"));

    clickChoice(1);
    EXPECT_TRUE(state().WorkingDates.empty());
    EXPECT_EQ(state().HolidayCount, 0);
    EXPECT_EQ(backOf(16), kLightGrey);

    // "Non-Working Day" on the make-up day takes it off as a holiday of the
    // user's own, which wins.
    select(28);
    clickChoice(1);
    EXPECT_TRUE(markerShown(1));
    EXPECT_EQ(state().HolidayCount, 1);
    EXPECT_EQ(backOf(28), kLightGrey);
    EXPECT_EQ(markOf(28), kLightGrey);
}

TEST_F(WorkingDatesWindowTest, AFullListRefusesOneMore)
{
    for (int i = 0; i < kWorkingDateCapacity; ++i)
        changeSettings([&] {
            state().WorkingDates.push_back(CalendarDate::fromYmd(2030, 1, 1) + std::chrono::days{i});
        });
    select(14);
    const std::vector<SeenBox> seen = DialogsDuring([&] { clickChoice(0); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("Cannot Add More Working Days"));
    EXPECT_EQ(seen[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(state().WorkingDates.size(), static_cast<std::size_t>(kWorkingDateCapacity));
    EXPECT_TRUE(markerShown(1));
    EXPECT_EQ(backOf(14), kLightGrey);
}

TEST_F(WorkingDatesWindowTest, HolidayListDialogShowsAndRemovesWorkingDates)
{
    changeSettings([&] { state().Region = TestRegion(); });
    changeSettings([&] { state().WorkingDates = {February(7), February(16)}; });
    window->RedrawMonthView();
    ASSERT_EQ(markOf(7), kWorkingDateMarkColour);
    std::vector<std::string> unexpected;
    const std::size_t played = PlayDialogs(
        [&] { QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier); },
        {[&](QWidget* top) {
            auto* dialog = qobject_cast<HolidayListDialog*>(top);
            if (dialog == nullptr)
                return false;
            auto* pages = dialog->findChild<QTabWidget*>(QStringLiteral("HolidayListPages"));
            auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("WorkingDateTable"));
            auto* count = dialog->findChild<QLabel*>(QStringLiteral("WorkingDateCount"));
            EXPECT_TRUE(pages && table && count);
            if (!pages || !table || !count)
                return true;
            // Alt+W turns to the page of working days.
            QTest::keyClick(dialog->windowHandle(), Qt::Key_W, Qt::AltModifier);
            EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("WorkingDatesPane"));
            EXPECT_EQ(count->text(), QStringLiteral("2 of 100 working days listed"));
            EXPECT_EQ(table->rowCount(), 2);
            QStringList rows;
            for (int row = 0; row < table->rowCount(); ++row)
                rows << table->item(row, 0)->text() + u'|' + table->item(row, 1)->text() + u'|' +
                            table->item(row, 2)->text();
            EXPECT_EQ(rows, (QStringList{QStringLiteral("2/7/2026|Saturday|weekend day"),
                                         QStringLiteral("2/16/2026|Monday|Spring Festival")}));
            // Delete on the first row takes it off.
            table->setFocus();
            table->setCurrentCell(0, 0);
            QTest::keyClick(table, Qt::Key_Delete);
            EXPECT_EQ(count->text(), QStringLiteral("1 of 100 working days listed"));
            EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("2/16/2026"));
            dialog->reject();
            return true;
        }},
        unexpected);
    EXPECT_EQ(played, 1u);
    EXPECT_TRUE(unexpected.empty());
    EXPECT_EQ(state().WorkingDates, std::vector<CalendarDate>{February(16)});
    // The month is redrawn as the dialog closes.
    EXPECT_EQ(backOf(7), kLightGrey);
    EXPECT_EQ(markOf(7), kLightGrey);
    EXPECT_EQ(markOf(16), kWorkingDateMarkColour);
}

// China's built-in calendar: the State Council's make-up Saturdays of
// February 2026 are drawn as working days with the mark, said so, and
// counted; the Spring Festival holiday is grey.
TEST_F(WorkingDatesWindowTest, ChinasMakeUpDaysAreWorkingCells)
{
    const std::optional<RegionCalendar> china = LoadRegion(QStringLiteral("CN"));
    ASSERT_TRUE(china.has_value());
    changeSettings([&] { state().Region = *china; });
    window->RedrawMonthView();
    for (const int day : {14, 28}) {
        SCOPED_TRACE(day);
        EXPECT_EQ(backOf(day), kWhite);
        EXPECT_EQ(markOf(day), kWorkingDateMarkColour);
        EXPECT_EQ(descriptionOf(day), QStringLiteral("working day (make-up day, CN)"));
    }
    EXPECT_EQ(toolTipOf(14), QStringLiteral("Saturday, February 14, 2026: working day (make-up day, CN)"));
    for (const int day : {15, 16, 20, 21, 23})
        EXPECT_EQ(backOf(day), kLightGrey) << day;
    EXPECT_EQ(backOf(24), kWhite);
    // Friday 13 February plus 2: Saturday 14, then Tuesday 24 after the
    // holiday.
    text(1)->setText(QStringLiteral("2/13/2026"));
    text(2)->setText(QStringLiteral("2"));
    QTest::keyClick(text(2), Qt::Key_Return);
    EXPECT_EQ(text(3)->text(), QStringLiteral("2/24/2026"));
}

// A Chinese holiday feed dropped on the window: its make-up working days are
// listed as working days in the preview, counted apart, and imported as
// working dates.
TEST_F(WorkingDatesWindowTest, ImportPreviewListsMakeUpDaysAsWorkingDays)
{
    const QString path = QDir(folder.path()).filePath(QStringLiteral("cn.ics"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
               "BEGIN:VEVENT\r\nUID:off\r\nDTSTART;VALUE=DATE:20260216\r\nDTEND;VALUE=DATE:20260218\r\n"
               "SUMMARY:\xe6\x98\xa5\xe8\x8a\x82(\xe4\xbc\x91)\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nUID:ban\r\nDTSTART;VALUE=DATE:20260214\r\n"
               "SUMMARY:\xe6\x98\xa5\xe8\x8a\x82(\xe7\x8f\xad)\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    file.close();
    QStringList dates;
    QString counts, room;
    std::vector<std::string> unexpected;
    window->ImportAtStart(path);
    const std::size_t played = PlayDialogs([] {},
                                           {[&](QWidget* top) {
                                               auto* dialog = qobject_cast<ImportPreviewDialog*>(top);
                                               if (dialog == nullptr || dialog->busy())
                                                   return false;
                                               const auto* list = dialog->findChild<QListWidget*>(
                                                   QStringLiteral("PreviewDates"));
                                               for (int i = 0; i < list->count(); ++i)
                                                   dates << list->item(i)->text();
                                               counts = dialog->findChild<QLabel*>(QStringLiteral("PreviewCounts"))->text();
                                               room = dialog->findChild<QLabel*>(QStringLiteral("PreviewRoom"))->text();
                                               QTest::mouseClick(dialog->findChild<QPushButton*>(
                                                                     QStringLiteral("ImportButton")),
                                                                 Qt::LeftButton);
                                               return true;
                                           }},
                                           unexpected);
    ASSERT_EQ(played, 1u);
    EXPECT_TRUE(unexpected.empty());
    EXPECT_EQ(dates, (QStringList{QStringLiteral("2026-02-14  Sat  春节(班)  (working day)"),
                                  QStringLiteral("2026-02-16  Mon  春节(休)"), QStringLiteral("2026-02-17  Tue  春节(休)")}));
    EXPECT_TRUE(counts.contains(QStringLiteral("New: 2, already listed: 0"))) << counts.toStdString();
    EXPECT_TRUE(counts.contains(QStringLiteral("Working days: 1, new: 1"))) << counts.toStdString();
    EXPECT_TRUE(room.contains(QStringLiteral("Room left in the list of working days: 100 of 100."))) << room.toStdString();
    EXPECT_EQ(state().WorkingDates, std::vector<CalendarDate>{February(14)});
    EXPECT_EQ(state().HolidayCount, 2);
    EXPECT_EQ(backOf(14), kWhite);
    EXPECT_EQ(markOf(14), kWorkingDateMarkColour);
    EXPECT_EQ(backOf(16), kLightGrey);
}

} // namespace
} // namespace daytab
