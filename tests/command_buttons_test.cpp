// "Done", "Save" and "Read" through the real buttons, with the data file in a
// temporary folder.

#include "gui_helpers.h"
#include "test_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace daytab {

namespace {

const QColor kLightGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kRed(128, 0, 0);

constexpr CalendarDate March(int day) { return CalendarDate::fromYmd(2024, 3, day); }

// The start-up settings as the file holds them.
const QByteArray kStartupFile = "--- Weekends ----------\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\ntrue\r\n"
                                "--- Holidays ----------\r\n0\r\n";

// Monday and Saturday weekend days; 13 and 29 March 2024 holidays, listed out
// of order.
const QByteArray kOtherFile = "--- Weekends ----------\r\nfalse\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\ntrue\r\n"
                              "--- Holidays ----------\r\n2\r\n3/29/2024\r\n3/13/2024\r\n";

class CommandButtonsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        open(March(15));
        window->setDataDirectory(folder.path());
    }

    QString filePath() const { return QDir(folder.path()).filePath(QStringLiteral("daytab.dat")); }
    QByteArray fileBytes() const
    {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    std::vector<SeenBox> click(const char* button) const
    {
        return DialogsDuring([&] { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); });
    }
    // Background of the cell of `d` in the March 2024 view (row 1 of the grid
    // starts on 25 February).
    QColor cellColour(CalendarDate d) const
    {
        const int index = d.serial() - CalendarDate::fromYmd(2024, 2, 25).serial();
        // A point inside the cell away from its text and outline.
        return colourAt(pixelAt((index % 7) * 100 + 85, (index / 7 + 1) * 100 + 80));
    }

    QTemporaryDir folder;
};

TEST_F(CommandButtonsTest, SaveWritesTheStartupSettingsAndShowsNothing)
{
    EXPECT_TRUE(click("Command2_1").empty());
    EXPECT_EQ(fileBytes(), kStartupFile);

    // Saving again replaces the file instead of adding to it.
    EXPECT_TRUE(click("Command2_1").empty());
    EXPECT_EQ(fileBytes(), kStartupFile);
}

TEST_F(CommandButtonsTest, ReadReplacesSettingsAndRedrawsWithoutTouchingSelectionOrBoxes)
{
    writeFile(kOtherFile);
    pressCell(4, 4);   // Wednesday 13 March: a working day now
    ASSERT_TRUE(markerShown(0));
    text(2)->setText(QStringLiteral("5"));
    text(3)->setText(QStringLiteral("earlier answer"));
    const auto grid = state().MonthGrid;

    EXPECT_TRUE(click("Command2_2").empty());

    EXPECT_EQ(state().WeekendDays[1], Flag::kFalse);
    EXPECT_EQ(state().WeekendDays[2], Flag::kTrue);
    EXPECT_EQ(state().WeekendDays[7], Flag::kTrue);
    ASSERT_EQ(state().HolidayCount, 2);
    EXPECT_EQ(state().Holidays[1], March(13));   // sorted
    EXPECT_EQ(state().Holidays[2], March(29));

    // The view shows the file's settings: Sunday white, Monday grey, the
    // holidays grey; the red frame is painted over.
    EXPECT_EQ(cellColour(March(10)), kWhite);
    EXPECT_EQ(cellColour(March(11)), kLightGrey);
    EXPECT_EQ(cellColour(March(13)), kLightGrey);
    EXPECT_EQ(cellColour(March(29)), kLightGrey);
    EXPECT_EQ(cellColour(March(14)), kWhite);
    EXPECT_NE(colourAt(pixelAt(300, 300) + QPoint(1, 1)), kRed);

    // Month, grid, selection, markers and boxes stay as they were.
    EXPECT_EQ(state().CurrentMonth, March(15));
    EXPECT_EQ(state().MonthGrid, grid);
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    EXPECT_EQ(state().SelectedColumn, 4);
    EXPECT_EQ(state().SelectedRow, 4);
    EXPECT_TRUE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    EXPECT_EQ(text(1)->text(), QStringLiteral("3/13/2024"));
    EXPECT_EQ(text(2)->text(), QStringLiteral("5"));
    EXPECT_EQ(text(3)->text(), QStringLiteral("earlier answer"));

    // Reading twice shows the same.
    const QImage once = shown();
    EXPECT_TRUE(click("Command2_2").empty());
    EXPECT_EQ(shown(), once);
}

TEST_F(CommandButtonsTest, SaveThenReadBringsBackWhatWasSavedAfterUnsavedChanges)
{
    AddHoliday(state(), March(20));
    state().WeekendDays[4] = Flag::kTrue;
    ASSERT_TRUE(click("Command2_1").empty());

    RemoveHoliday(state(), March(20));
    AddHoliday(state(), March(21));
    state().WeekendDays[4] = Flag::kFalse;
    window->DrawMonth(state().CurrentMonth);
    ASSERT_EQ(cellColour(March(20)), kWhite);

    ASSERT_TRUE(click("Command2_2").empty());
    EXPECT_EQ(state().WeekendDays[4], Flag::kTrue);
    ASSERT_EQ(state().HolidayCount, 1);
    EXPECT_EQ(state().Holidays[1], March(20));
    EXPECT_EQ(cellColour(March(21)), kWhite);
    EXPECT_EQ(cellColour(March(19)), kWhite);
    EXPECT_EQ(cellColour(March(20)), kLightGrey);   // Wednesday, a weekend day again
}

TEST_F(CommandButtonsTest, ReadOfAMissingOrDamagedFileWarnsAndChangesNothing)
{
    AddHoliday(state(), March(20));
    window->DrawMonth(state().CurrentMonth);
    const CalendarState before = state();
    const QImage image = shown();

    for (const QByteArray* content : {static_cast<const QByteArray*>(nullptr), &kStartupFile}) {
        SCOPED_TRACE(content ? "truncated file" : "missing file");
        if (content)
            writeFile(content->left(content->size() - 4));   // the count line is cut off
        const std::vector<SeenBox> boxes = click("Command2_2");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(filePath()))) << boxes[0].text.toStdString();
        EXPECT_EQ(state().WeekendDays, before.WeekendDays);
        EXPECT_EQ(state().HolidayCount, before.HolidayCount);
        EXPECT_EQ(state().Holidays, before.Holidays);
        EXPECT_EQ(shown(), image);
    }
}

TEST_F(CommandButtonsTest, SaveThatCannotWriteWarnsAndKeepsTheFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("daytab.dat")));
    const std::vector<SeenBox> boxes = click("Command2_1");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(filePath()))) << boxes[0].text.toStdString();
    EXPECT_TRUE(QFileInfo(filePath()).isDir());
}

TEST_F(CommandButtonsTest, DoneClosesTheWindowWithoutSaving)
{
    AddHoliday(state(), March(20));
    EXPECT_TRUE(click("Command2_0").empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(QFile::exists(filePath()));
}

} // namespace

} // namespace daytab
