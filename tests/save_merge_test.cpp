// Save that looks at the file first, through the real window: the question
// it asks when the file holds settings the window has not read, its three
// answers, a change made by another program meanwhile, and the question of
// Read before it drops unsaved marks.

#include "gui_helpers.h"
#include "settings_file.h"
#include "date_text.h"
#include "message_text.h"
#include "test_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace daytab {

namespace {

constexpr CalendarDate March(int day) { return CalendarDate::fromYmd(2024, 3, day); }

// The weekday cells of the March 2024 view, row by row: 26 February to
// 5 April, Monday to Friday.
std::vector<std::pair<int, int>> WeekdayCells()
{
    std::vector<std::pair<int, int>> cells;
    for (int row = 2; row <= 7; ++row)
        for (int column = 2; column <= 6; ++column)
            cells.emplace_back(column, row);
    return cells;
}

// Answers a question by clicking its button named `name` (a standard button
// when `standard` is given).
std::function<void(QMessageBox&)> Click(const char* name, QMessageBox::StandardButton standard = QMessageBox::NoButton)
{
    return [name, standard](QMessageBox& box) {
        QAbstractButton* button = standard != QMessageBox::NoButton
                                      ? box.button(standard)
                                      : box.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

// The captions of a box's buttons, in alphabetical order: the box lays them
// out by their roles, as the platform orders them.
QStringList Sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

std::function<void(QMessageBox&)> Key(Qt::Key key)
{
    return [key](QMessageBox& box) { QTest::keyClick(&box, key); };
}

class SaveMergeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        restart();
    }

    // A new window, as the next day's start of the program.
    void restart()
    {
        open(March(15));
        window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
    }

    QString filePath() const { return QDir(folder.path()).filePath(QStringLiteral("daytab.dat")); }
    QByteArray fileBytes() const
    {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The holidays the file lists, or -1 when it cannot be read.
    int fileHolidays() const
    {
        const auto read = ReadCalendarSettings(filePath());
        const auto* settings = std::get_if<CalendarSettings>(&read);
        return settings ? static_cast<int>(settings->Holidays.size()) : -1;
    }

    // Marks the cell as a non-working day with the mouse.
    void mark(std::pair<int, int> cell) const
    {
        pressCell(cell.first, cell.second);
        clickChoice(1);
    }

    std::vector<SeenBox> clickAnswering(const char* button, const std::function<void(QMessageBox&)>& answer) const
    {
        return DialogsDuring([&] { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }, answer);
    }
    std::vector<SeenBox> save(const std::function<void(QMessageBox&)>& answer) const
    {
        return clickAnswering("Command2_1", answer);
    }

    // Background of the cell of `d` in the March 2024 view.
    QColor cellColour(CalendarDate d) const
    {
        const int index = d.serial() - CalendarDate::fromYmd(2024, 2, 25).serial();
        return colourAt(pixelAt((index % 7) * 100 + 85, (index / 7 + 1) * 100 + 80));
    }

    QTemporaryDir folder;
};

// Save 26 holidays, start again the next day, mark one and Save: the file's
// 26 are not thrown away without a word.
TEST_F(SaveMergeTest, SavingOverHolidaysNeverReadAsksFirst)
{
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        int holidays;   // in the file and the window afterwards; -1: the file as it was
    } rows[] = {
        {"Merge and Save", Click("mergeButton"), 27},
        {"Enter merges", Key(Qt::Key_Return), 27},
        {"Replace", Click("replaceButton"), 1},
        {"Cancel", Click("", QMessageBox::Cancel), -1},
        {"Escape cancels", Key(Qt::Key_Escape), -1},
    };
    const std::vector<std::pair<int, int>> cells = WeekdayCells();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(filePath());
        restart();
        for (int i = 0; i < 26; ++i)
            mark(cells[static_cast<std::size_t>(i)]);
        ASSERT_EQ(state().HolidayCount, 26);
        ASSERT_TRUE(save({}).empty());
        ASSERT_EQ(fileHolidays(), 26);
        const QByteArray saved = fileBytes();

        restart();
        mark(cells[26]);   // Tuesday 2 April
        ASSERT_EQ(state().HolidayCount, 1);
        ASSERT_EQ(cellColour(March(13)), kWhite);

        const std::vector<SeenBox> boxes = save(row.answer);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, Isolated(QStringLiteral("daytab.dat")) + QStringLiteral(" holds 26 holidays that this window has not read."));
        EXPECT_EQ(Sorted(boxes[0].buttonTexts),
                  (QStringList{QStringLiteral("Cancel"), QStringLiteral("Merge and Save"), QStringLiteral("Replace")}));
        ExpectFont(boxes[0], window->font());

        if (row.holidays < 0) {
            EXPECT_EQ(fileBytes(), saved) << "Cancel changed the file";
            EXPECT_EQ(state().HolidayCount, 1);
            EXPECT_EQ(cellColour(March(13)), kWhite);
            EXPECT_TRUE(window->hasUnsavedChanges());
            continue;
        }
        EXPECT_EQ(fileHolidays(), row.holidays);
        EXPECT_EQ(state().HolidayCount, row.holidays);
        EXPECT_TRUE(IsHoliday(state(), CalendarDate::fromYmd(2024, 4, 2)));
        // The window shows what was saved.
        EXPECT_EQ(cellColour(March(13)), row.holidays == 27 ? kLightGrey : kWhite);
        EXPECT_FALSE(window->hasUnsavedChanges());
        EXPECT_EQ(window->lastSeenSettings(), CalendarSettingsOf(state()));
        // A second Save finds what this window wrote and asks nothing.
        EXPECT_TRUE(save({}).empty());
    }
}

// Read, then another program adds holidays to the file, then a mark and Save
// in the window: Merge keeps both, and the window redraws with them.
TEST_F(SaveMergeTest, ImportByAnotherProgramMeanwhileIsMergedAndShown)
{
    mark({2, 3});   // Monday 4 March
    ASSERT_TRUE(save({}).empty());
    ASSERT_TRUE(clickAnswering("Command2_2", {}).empty());

    const QString ics = QDir(folder.path()).filePath(QStringLiteral("holidays.ics"));
    {
        QFile file(ics);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                   "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20240313\r\nSUMMARY:One\r\nEND:VEVENT\r\n"
                   "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20240327\r\nSUMMARY:Two\r\nEND:VEVENT\r\n"
                   "END:VCALENDAR\r\n");
    }
    QProcess import;
    import.start(QStringLiteral(DAYTAB_PROGRAM),
                 {QStringLiteral("--settings"), filePath(), QStringLiteral("--import"), ics, QStringLiteral("--years"),
                  QStringLiteral("2024-2024")});
    ASSERT_TRUE(import.waitForFinished(60000));
    ASSERT_EQ(import.exitCode(), 0) << import.readAllStandardError().toStdString();
    ASSERT_EQ(fileHolidays(), 3);

    mark({6, 4});   // Friday 15 March
    const std::vector<SeenBox> boxes = save(Click("mergeButton"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Isolated(QStringLiteral("daytab.dat")) + QStringLiteral(" holds 2 holidays that this window has not read."));

    EXPECT_EQ(fileHolidays(), 4);
    for (const int day : {4, 13, 15, 27}) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(IsHoliday(state(), March(day)));
        EXPECT_EQ(cellColour(March(day)), kLightGrey);
    }
    EXPECT_EQ(cellColour(March(14)), kWhite);
}

// What the question says and offers, for files of several kinds.
TEST_F(SaveMergeTest, QuestionSaysWhatTheFileHoldsAndOffersWhatCanBeDone)
{
    const QByteArray damaged = "--- Weekends ----------\r\ntrue\r\nmaybe\r\n";
    const QByteArray otherWeekend = "--- Weekends ----------\r\nfalse\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\n"
                                    "true\r\n--- Holidays ----------\r\n1\r\n3/20/2024\r\n";
    QByteArray full = "--- Weekends ----------\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\ntrue\r\n"
                      "--- Holidays ----------\r\n100\r\n";
    for (int i = 0; i < 100; ++i)
        full += FormatSettingsFileDate(CalendarDate::fromYmd(2030, 1, 1) + std::chrono::days{i}) + "\r\n";
    const QByteArray inBavaria = "--- Weekends ----------\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\n"
                                 "true\r\n--- Holidays ----------\r\n0\r\n--- Region ----------\r\nDE-BY\r\n";
    const struct {
        const char* name;
        QByteArray file;
        QString text;          // the question's text, or a part of it
        QString informative;   // a part of the informative text
        QStringList buttons;
        std::function<void(const CalendarState&)> merged;   // checks the window after a merge
    } rows[] = {
        {"holidays and a weekend", otherWeekend,
         Isolated(QStringLiteral("daytab.dat")) + QStringLiteral(" holds 1 holiday and a weekend that this window has not read."),
         QStringLiteral("Merge and Save keeps the changes of both."),
         {QStringLiteral("Merge and Save"), QStringLiteral("Replace"), QStringLiteral("Cancel")},
         [](const CalendarState& s) {
             EXPECT_EQ(s.HolidayCount, 2);
             EXPECT_EQ(s.WeekendDays[2], Flag::kTrue);   // the file's Monday
         }},
        {"a region", inBavaria, Isolated(QStringLiteral("daytab.dat")) + QStringLiteral(" holds the region ") + Isolated(QStringLiteral("DE-BY")) +
             QStringLiteral(", which this window has not read."),
         QStringLiteral("Merge and Save keeps the changes of both."),
         {QStringLiteral("Merge and Save"), QStringLiteral("Replace"), QStringLiteral("Cancel")},
         [](const CalendarState& s) {
             EXPECT_EQ(s.HolidayCount, 1);
             EXPECT_EQ(s.Region.code, "DE-BY");
         }},
        {"a merge past the list's end", full,
         Isolated(QStringLiteral("daytab.dat")) + QStringLiteral(" holds 100 holidays that this window has not read."),
         QStringLiteral("together they would list 101 holidays, more than the 100 the list can hold"),
         {QStringLiteral("Replace"), QStringLiteral("Cancel")}, {}},
        {"a damaged file", damaged, QStringLiteral("line 3 (for Monday) must say \"true\" or \"false\""),
         QStringLiteral("Cancel leaves the file as it is."), {QStringLiteral("Replace"), QStringLiteral("Cancel")}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(filePath());
        restart();
        {
            QFile file(filePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(row.file);
        }
        mark({3, 7});   // Tuesday 2 April
        // Enter takes the default: Merge when it is offered, else Cancel.
        QString informative;
        const std::vector<SeenBox> boxes = save([&](QMessageBox& box) {
            informative = box.informativeText();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.contains(row.text)) << boxes[0].text.toStdString();
        EXPECT_TRUE(informative.contains(row.informative)) << informative.toStdString();
        EXPECT_EQ(Sorted(boxes[0].buttonTexts), Sorted(row.buttons));
        if (row.buttons.size() == 2) {
            EXPECT_EQ(fileBytes(), row.file) << "Enter wrote the file";
            // Replace writes the window's settings.
            ASSERT_EQ(save(Click("replaceButton")).size(), 1u);
            EXPECT_EQ(fileHolidays(), 1);
        } else {
            row.merged(state());
            const auto read = ReadCalendarSettings(filePath());
            ASSERT_TRUE(std::holds_alternative<CalendarSettings>(read));
            EXPECT_EQ(std::get<CalendarSettings>(read), CalendarSettingsOf(state()));
        }
    }
}

// Read with unsaved marks asks first: Cancel and Escape keep the marks, Read
// reads.
TEST_F(SaveMergeTest, ReadWithUnsavedMarksAsksFirst)
{
    ASSERT_TRUE(save({}).empty());   // the defaults
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool read;
    } rows[] = {
        {"Cancel", Click("", QMessageBox::Cancel), false},
        {"Escape", Key(Qt::Key_Escape), false},
        {"Enter", Key(Qt::Key_Return), false},
        {"Read", Click("readButton"), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        mark({4, 4});   // Wednesday 13 March
        ASSERT_EQ(cellColour(March(13)), kLightGrey);
        const std::vector<SeenBox> boxes = clickAnswering("Command2_2", row.answer);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Discard the unsaved changes and read the file?"));
        EXPECT_EQ(Sorted(boxes[0].buttonTexts), (QStringList{QStringLiteral("Cancel"), QStringLiteral("Read")}));
        EXPECT_EQ(IsHoliday(state(), March(13)), !row.read);
        EXPECT_EQ(cellColour(March(13)), row.read ? kWhite : kLightGrey);
    }
}

} // namespace

} // namespace daytab
