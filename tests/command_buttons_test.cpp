// "Done", "Save" and "Read" through the real buttons, with the settings file in a
// temporary folder.  Divisions:
//   CommandButtonsTest          the fixture: the start-up settings as the file
//                               holds them, the file, clicks and their answers
//   the title                   "DAYTAB*" while changes are unsaved
//   Save and Read               the start-up settings written, Read's redraw,
//                               Save then Read, missing, damaged and name-less
//                               files, a Save that cannot write
//   keys at start-up            and the per-user file of an installed copy
//   Done and closing            at once with nothing unsaved, a question first
//                               with unsaved marks
//   Save's troubles             a link to nowhere; Ctrl+S, Ctrl+O and Ctrl+Q;
//                               a failed Save on the way out; a held lock

#include "gui_helpers.h"
#include "settings_file.h"
#include "test_printers.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QWindow>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>

namespace daytab {

namespace {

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
        // The folder is writable, so the user's folder is never used.
        window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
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
    // Clicks `button` and answers every question with its button named
    // `answer`.
    std::vector<SeenBox> clickAnswering(const char* button, const char* answer) const
    {
        return DialogsDuring([&] { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); },
                             [answer](QMessageBox& box) {
                                 auto* chosen = box.findChild<QPushButton*>(QString::fromLatin1(answer));
                                 ASSERT_NE(chosen, nullptr) << answer;
                                 QTest::mouseClick(chosen, Qt::LeftButton);
                             });
    }
    // Clicks "Done", or closes the window as the window manager does, and
    // answers a question with `answer`.
    std::vector<SeenBox> endProgram(bool byDone, const std::function<void(QMessageBox&)>& answer) const
    {
        return DialogsDuring(
            [&] {
                if (byDone)
                    QTest::mouseClick(control<QPushButton>("Command2_0"), Qt::LeftButton);
                else
                    window->windowHandle()->close();
            },
            answer);
    }

    QTemporaryDir folder;
};

// The title as the window system shows it: "DAYTAB*" while the weekend days
// or holidays differ from what was last saved or read.
TEST_F(CommandButtonsTest, TitleMarksUnsavedChangesUntilSaveOrRead)
{
    const auto title = [this] { return window->windowHandle()->title(); };
    EXPECT_EQ(title(), QStringLiteral("DAYTAB"));
    EXPECT_FALSE(window->isWindowModified());

    pressCell(4, 4);   // Wednesday 13 March
    EXPECT_EQ(title(), QStringLiteral("DAYTAB")) << "a selection changes no setting";
    clickChoice(1);
    EXPECT_EQ(title(), QStringLiteral("DAYTAB*"));
    clickChoice(0);
    EXPECT_EQ(title(), QStringLiteral("DAYTAB")) << "back to the settings last stored";
    clickChoice(1);
    ASSERT_EQ(title(), QStringLiteral("DAYTAB*"));
    EXPECT_TRUE(click("Command2_1").empty());
    EXPECT_EQ(title(), QStringLiteral("DAYTAB")) << "after Save";

    pressCell(2, 1);   // the Monday column
    clickChoice(1);
    ASSERT_EQ(title(), QStringLiteral("DAYTAB*"));
    writeFile(kOtherFile);
    EXPECT_EQ(clickAnswering("Command2_2", "readButton").size(), 1u);   // the question about the unsaved mark
    EXPECT_EQ(title(), QStringLiteral("DAYTAB")) << "after Read";
    pressCell(4, 4);
    clickChoice(1);   // 13 March is listed in the file: no change
    EXPECT_EQ(title(), QStringLiteral("DAYTAB"));
    clickChoice(0);
    EXPECT_EQ(title(), QStringLiteral("DAYTAB*"));

    // A Read that fails leaves the mark.
    writeFile("not a settings file");
    EXPECT_EQ(clickAnswering("Command2_2", "readButton").size(), 2u);   // the question, then the refusal
    EXPECT_EQ(title(), QStringLiteral("DAYTAB*"));
}

TEST_F(CommandButtonsTest, SaveWritesTheStartupSettingsAndShowsNothing)
{
    EXPECT_TRUE(click("Command2_1").empty());
    EXPECT_EQ(fileBytes(), kStartupFile);

    // Saving again replaces the file instead of adding to it.
    EXPECT_TRUE(click("Command2_1").empty());
    EXPECT_EQ(fileBytes(), kStartupFile);
}

TEST_F(CommandButtonsTest, ReadReplacesSettingsAndRedrawsKeepingSelectionStartAndCount)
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
    // holidays grey; the red frame stays on the selected date.
    EXPECT_EQ(shadeOf(March(10)), kWhite);
    EXPECT_EQ(shadeOf(March(11)), kLightGrey);
    EXPECT_EQ(shadeOf(March(13)), kLightGrey);
    EXPECT_EQ(shadeOf(March(29)), kLightGrey);
    EXPECT_EQ(shadeOf(March(14)), kWhite);
    EXPECT_EQ(colourAt(pixelAt(300, 300) + QPoint(1, 1)), kRed);

    // Month, grid, selection, the start and the count stay as they were; the
    // marker shows that the selected date is a holiday now, and the answer
    // is worked out with the file's settings.
    EXPECT_EQ(state().CurrentMonth, March(15));
    EXPECT_EQ(state().MonthGrid, grid);
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    EXPECT_EQ(state().SelectedColumn, 4);
    EXPECT_EQ(state().SelectedRow, 4);
    EXPECT_FALSE(markerShown(0));
    EXPECT_TRUE(markerShown(1));
    EXPECT_EQ(text(1)->text(), QStringLiteral("3/13/2024"));
    EXPECT_EQ(text(2)->text(), QStringLiteral("5"));
    // From Thursday 14 March, Sundays working and Mondays off.
    EXPECT_EQ(text(3)->text(), QStringLiteral("3/21/2024"));

    // Reading twice shows the same.
    const QImage once = shown();
    EXPECT_TRUE(click("Command2_2").empty());
    EXPECT_EQ(shown(), once);
}

TEST_F(CommandButtonsTest, SaveThenReadBringsBackWhatWasSavedAfterUnsavedChanges)
{
    changeSettings([&] { AddHoliday(state(), March(20)); });
    changeSettings([&] { state().WeekendDays[4] = Flag::kTrue; });
    ASSERT_TRUE(click("Command2_1").empty());

    changeSettings([&] { RemoveHoliday(state(), March(20)); });
    changeSettings([&] { AddHoliday(state(), March(21)); });
    changeSettings([&] { state().WeekendDays[4] = Flag::kFalse; });
    window->DrawMonth(state().CurrentMonth);
    ASSERT_EQ(shadeOf(March(20)), kWhite);

    // The unsaved changes are asked about first.
    const std::vector<SeenBox> asked = clickAnswering("Command2_2", "readButton");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Discard the unsaved changes and read the file?"));
    EXPECT_EQ(state().WeekendDays[4], Flag::kTrue);
    ASSERT_EQ(state().HolidayCount, 1);
    EXPECT_EQ(state().Holidays[1], March(20));
    EXPECT_EQ(shadeOf(March(21)), kWhite);
    EXPECT_EQ(shadeOf(March(19)), kWhite);
    EXPECT_EQ(shadeOf(March(20)), kLightGrey);   // Wednesday, a weekend day again
}

TEST_F(CommandButtonsTest, ReadOfAMissingOrDamagedFileWarnsAndChangesNothing)
{
    changeSettings([&] { AddHoliday(state(), March(20)); });
    window->DrawMonth(state().CurrentMonth);
    const CalendarState before = state();
    const QImage image = shown();

    for (const QByteArray* content : {static_cast<const QByteArray*>(nullptr), &kStartupFile}) {
        SCOPED_TRACE(content ? "truncated file" : "missing file");
        if (content)
            writeFile(content->left(content->size() - 4));   // the count line is cut off
        // The unsaved holiday is asked about first, then the file refused.
        const std::vector<SeenBox> boxes = clickAnswering("Command2_2", "readButton");
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].icon, QMessageBox::Warning);
        EXPECT_TRUE(boxes[1].text.contains(QDir::toNativeSeparators(filePath()))) << boxes[1].text.toStdString();
        ExpectFont(boxes[1], window->font());
        EXPECT_EQ(state().WeekendDays, before.WeekendDays);
        EXPECT_EQ(state().HolidayCount, before.HolidayCount);
        EXPECT_EQ(state().Holidays, before.Holidays);
        EXPECT_EQ(shown(), image);
    }
}

// A damaged name costs the name only: the dates are read and drawn, the
// names that could be read are kept, and a warning names the line.
TEST_F(CommandButtonsTest, ReadWithNamesLeftOutKeepsTheDatesAndWarns)
{
    writeFile(kOtherFile + "--- Names ----------\r\n3/13/2024\tMarch holiday\r\n3/29/2024 Good Friday\r\n");
    const std::vector<SeenBox> boxes = click("Command2_2");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(filePath()))) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Names left out: 1, on these lines: 15."))) << boxes[0].text.toStdString();
    ASSERT_EQ(state().HolidayCount, 2);
    EXPECT_EQ(state().Holidays[1], Holiday(March(13), "March holiday"));
    EXPECT_EQ(state().Holidays[2], Holiday(March(29)));
    // Drawn before the warning shows: both days are grey.
    EXPECT_EQ(shadeOf(March(13)), kLightGrey);
    EXPECT_EQ(shadeOf(March(29)), kLightGrey);
    // What was read counts as stored: nothing to ask about on the way out.
    EXPECT_TRUE(endProgram(true, [](QMessageBox&) {}).empty());
}

TEST_F(CommandButtonsTest, SaveThatCannotWriteWarnsAndKeepsTheFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("daytab.dat")));
    const std::vector<SeenBox> boxes = click("Command2_1");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(filePath()))) << boxes[0].text.toStdString();
    ExpectFont(boxes[0], window->font());
    EXPECT_TRUE(QFileInfo(filePath()).isDir());
}

// Space on the focused button presses it; Enter does nothing on a button of
// an ordinary window.  Straight after start-up the focus is on "<<", so Space
// goes a year back and nothing is saved or ended.
TEST_F(CommandButtonsTest, KeysRightAfterStartUpWriteNothingAndEndNothing)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Command1_0"));
    EXPECT_EQ(window->focusWidget(), control("Command1_0"));

    const struct {
        const char* name;
        Qt::Key key;
        CalendarDate month;   // CurrentMonth afterwards
    } rows[] = {
        // Each of them presses "<<", which has the focus.
        {"Enter", Qt::Key_Return, CalendarDate::fromYmd(2023, 3, 15)},
        {"keypad Enter", Qt::Key_Enter, CalendarDate::fromYmd(2022, 3, 15)},
        {"Space", Qt::Key_Space, CalendarDate::fromYmd(2021, 3, 15)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<SeenBox> boxes =
            DialogsDuring([&] { QTest::keyClick(window->windowHandle(), row.key); });
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(state().CurrentMonth, row.month);
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "a key wrote into the folder";
    }
}

// An installed copy run by an ordinary user: the program's folder is
// read-only and holds a shared default.  Runs as an ordinary user (as root,
// through run_unprivileged.sh as nobody).
TEST_F(CommandButtonsTest, PerUserFileOfAnInstalledCopySavesAndReadsBack)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("bin")));
    const QString shared = root.filePath(QStringLiteral("bin/daytab.dat"));
    const QString userFile = root.filePath(QStringLiteral("data/daytab/daytab.dat"));
    {
        QFile file(shared);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(kOtherFile), kOtherFile.size());
    }
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(root.filePath(QStringLiteral("bin")), readOnly));
    struct Unlock {
        QString path;
        ~Unlock() { QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner); }
    } unlock{root.filePath(QStringLiteral("bin"))};
    window->setFileFolders({root.filePath(QStringLiteral("bin")), root.filePath(QStringLiteral("data/daytab"))});

    // Read takes the shared default while the user has no file of their own.
    ASSERT_TRUE(click("Command2_2").empty());
    EXPECT_EQ(state().WeekendDays[2], Flag::kTrue);
    ASSERT_EQ(state().HolidayCount, 2);

    // Save creates the user's own file with its folders; the shared file stays.
    pressCell(5, 4);   // Thursday 14 March
    clickChoice(1);
    ASSERT_EQ(state().HolidayCount, 3);
    const std::vector<SeenBox> saved = click("Command2_1");
    EXPECT_TRUE(saved.empty()) << saved.front().text.toStdString();
    {
        QFile file(shared);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), kOtherFile);
    }
    QFile own(userFile);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_TRUE(own.readAll().contains("3/14/2024\r\n"));

    // Read now takes the user's file.
    changeSettings([&] { RemoveHoliday(state(), March(14)); });
    ASSERT_EQ(clickAnswering("Command2_2", "readButton").size(), 1u);
    EXPECT_EQ(state().HolidayCount, 3);
    EXPECT_TRUE(IsHoliday(state(), March(14)));
    EXPECT_EQ(shadeOf(March(14)), kLightGrey);
}

// Done, or closing the window, with nothing unsaved ends at once, as before:
// after start-up, after a Save, after a Read, and after a change that was
// undone.
TEST_F(CommandButtonsTest, DoneOrClosingWithNothingUnsavedEndsAtOnce)
{
    const struct {
        const char* name;
        std::function<void()> before;
    } rows[] = {
        {"after start-up", [] {}},
        {"after a Save",
         [this] {
             pressCell(4, 4);
             clickChoice(1);
             ASSERT_TRUE(click("Command2_1").empty());
         }},
        {"after a Read",
         [this] {
             writeFile(kOtherFile);
             ASSERT_TRUE(click("Command2_2").empty());
         }},
        {"after a change undone",
         [this] {
             pressCell(4, 4);
             clickChoice(1);
             clickChoice(0);
         }},
    };
    for (const bool byDone : {true, false}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (byDone ? ", Done" : ", closing the window"));
            QFile::remove(filePath());
            open(March(15));
            window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
            row.before();
            const QByteArray file = fileBytes();
            const std::vector<SeenBox> boxes = endProgram(byDone, {});
            EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(fileBytes(), file);
        }
    }
}

// With unsaved marks, Done and closing the window ask first: Save (the
// default, Enter) saves and ends, Discard ends without saving, Cancel
// (Escape) keeps the window open with the marks.
TEST_F(CommandButtonsTest, DoneOrClosingWithUnsavedChangesAsksFirst)
{
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool ends;
        bool saved;
    } rows[] = {
        {"Enter saves", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true, true},
        {"Save saves",
         [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Save), Qt::LeftButton); }, true, true},
        {"Discard", [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Discard), Qt::LeftButton); },
         true, false},
        {"Escape cancels", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false, false},
        {"Cancel", [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Cancel), Qt::LeftButton); },
         false, false},
    };
    for (const bool byDone : {true, false}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (byDone ? ", Done" : ", closing the window"));
            writeFile(kStartupFile);
            open(March(15));
            window->setFileFolders({folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
            ASSERT_TRUE(click("Command2_2").empty());
            pressCell(5, 4);   // Thursday 14 March
            clickChoice(1);
            ASSERT_TRUE(IsHoliday(state(), March(14)));

            const std::vector<SeenBox> boxes = endProgram(byDone, row.answer);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].standardButtons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            ExpectFont(boxes[0], window->font());
            EXPECT_EQ(window->isVisible(), !row.ends);
            EXPECT_EQ(fileBytes().contains("3/14/2024\r\n"), row.saved);
            if (!row.ends) {
                EXPECT_TRUE(IsHoliday(state(), March(14)));
            }
        }
    }
}

// The file is a link to a file that is gone: Save says so and what to do,
// titled with the program's name, and writes nothing, neither over the link
// nor where it points.  The settings stay unsaved.
TEST_F(CommandButtonsTest, SaveOverALinkToNowhereWritesNothingAndSaysWhy)
{
    const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("gone/daytab.dat"));
    ASSERT_EQ(symlink(QFile::encodeName(nowhere).constData(), QFile::encodeName(filePath()).constData()), 0);
    pressCell(5, 4);   // Thursday 14 March
    clickChoice(1);
    ASSERT_TRUE(window->isWindowModified());

    const std::vector<SeenBox> boxes = click("Command2_1");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("DAYTAB"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].standardButtons, QMessageBox::Ok);
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(nowhere))) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].informativeText.startsWith(QStringLiteral("Nothing was saved.")))
        << boxes[0].informativeText.toStdString();
    ExpectFont(boxes[0], window->font());
    EXPECT_TRUE(QFileInfo(filePath()).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("gone"))));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(IsHoliday(state(), March(14)));
}

// Ctrl+S, Ctrl+O and Ctrl+Q press Save, Read and Done wherever the focus is
// in the window: what they do, and what they ask, is the button's.
TEST_F(CommandButtonsTest, EachButtonsKeyPressesItWhereverTheFocusIs)
{
    const auto pressing = [](QMessageBox::StandardButton button) {
        return [button](QMessageBox& box) { QTest::mouseClick(box.button(button), Qt::LeftButton); };
    };
    const struct {
        const char* name;
        QKeyCombination key;
        std::function<void(QMessageBox&)> answer;
        const char* asked;   // the question's text, or nullptr for none
        bool saved;          // the file holds the marked 14 March afterwards
        bool marked;         // the window still has 14 March as a holiday
        bool ends;
    } rows[] = {
        {"Ctrl+S saves", Qt::CTRL | Qt::Key_S, {}, nullptr, true, true, false},
        {"Ctrl+O reads, asking first",
         Qt::CTRL | Qt::Key_O,
         [](QMessageBox& box) { QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("readButton")), Qt::LeftButton); },
         "Discard the unsaved changes and read the file?", false, false, false},
        {"Ctrl+Q asks, Cancel stays", Qt::CTRL | Qt::Key_Q, pressing(QMessageBox::Cancel), "", false, true, false},
        {"Ctrl+Q asks, Discard ends", Qt::CTRL | Qt::Key_Q, pressing(QMessageBox::Discard), "", false, true, true},
    };
    for (const char* focus : {"Text1", "Picture2"}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", focus on " + focus);
            // The window starts with the file's settings, which it has seen.
            writeFile(kOtherFile);
            open(March(15), SettingsFileFolders{folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))});
            ASSERT_TRUE(IsHoliday(state(), March(13)));
            pressCell(5, 4);   // Thursday 14 March
            clickChoice(1);
            ASSERT_TRUE(IsHoliday(state(), March(14)));
            QWidget* target = control(focus);
            target->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(target->hasFocus());

            const std::vector<SeenBox> boxes =
                DialogsDuring([&] { QTest::keyClick(target, row.key.key(), row.key.keyboardModifiers()); }, row.answer);
            ASSERT_EQ(boxes.size(), row.asked == nullptr ? 0u : 1u);
            if (row.asked != nullptr && *row.asked != '\0') {
                EXPECT_EQ(boxes[0].text, QString::fromUtf8(row.asked));
            }
            if (row.key.key() == Qt::Key_Q) {
                EXPECT_EQ(boxes[0].standardButtons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            }
            EXPECT_EQ(fileBytes().contains("3/14/2024\r\n"), row.saved);
            EXPECT_EQ(IsHoliday(state(), March(14)), row.marked);
            EXPECT_EQ(window->isVisible(), !row.ends);
            EXPECT_EQ(window->isWindowModified(), row.marked && !row.saved);
        }
    }
}

// A Save asked for on the way out that fails is shown, and the window stays.
TEST_F(CommandButtonsTest, FailedSaveOnTheWayOutKeepsTheWindowOpen)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("daytab.dat")));
    pressCell(5, 4);
    clickChoice(1);
    const std::vector<SeenBox> boxes =
        endProgram(true, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[1].text.contains(QDir::toNativeSeparators(filePath()))) << boxes[1].text.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(IsHoliday(state(), March(14)));
}

// Another program holds the file's lock (here an open file of the test's
// own, locked as that program would).  Save waits for it without holding up
// the window: the wait says whom it waits for, ">" still moves the month,
// and Cancel ends the wait with nothing written.  Once the other program
// lets go, a waiting Save goes on.
TEST_F(CommandButtonsTest, SaveWaitsForAHeldLockWhileTheWindowWorksOn)
{
    writeFile(kOtherFile);
    const QByteArray native = QFile::encodeName(filePath());
    int holder = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    const auto release = [&holder] {
        if (holder >= 0)
            ::close(std::exchange(holder, -1));
    };

    struct Row {
        const char* name;
        bool cancel;   // else the holder lets go
    };
    for (const Row& row : {Row{"cancelled", true}, Row{"the holder lets go", false}}) {
        SCOPED_TRACE(row.name);
        if (holder < 0) {
            holder = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(flock(holder, LOCK_EX), 0);
        }
        const QString monthBefore = control<QLabel>("Label1")->text();
        QString waitText, monthDuringWait;
        QElapsedTimer clock;
        clock.start();
        QTimer step;
        step.setInterval(10);
        QObject::connect(&step, &QTimer::timeout, [&] {
            auto* wait = window->findChild<QProgressDialog*>(QStringLiteral("lockWait"));
            if (clock.elapsed() > 30000) {
                release();   // never hang
                return;
            }
            if (wait == nullptr || !wait->isVisible() || !waitText.isEmpty())
                return;
            waitText = wait->labelText();
            QTest::mouseClick(control<QPushButton>("Command1_2"), Qt::LeftButton);
            monthDuringWait = control<QLabel>("Label1")->text();
            if (row.cancel)
                QTest::mouseClick(wait->findChild<QPushButton*>(), Qt::LeftButton);
            else
                release();
        });
        step.start();
        // The file holds what the window has not seen: once the lock is had,
        // Save asks, and Replace writes the window's settings.
        const std::vector<SeenBox> asked = clickAnswering("Command2_1", "replaceButton");
        step.stop();

        EXPECT_TRUE(waitText.contains(QStringLiteral("daytab.dat"))) << waitText.toStdString();
        EXPECT_TRUE(waitText.contains(QStringLiteral("(PID %1)").arg(getpid()))) << waitText.toStdString();
        EXPECT_NE(monthDuringWait, monthBefore) << "the window did not move the month while Save waited";
        EXPECT_EQ(control<QLabel>("Label1")->text(), monthDuringWait);
        if (row.cancel) {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(fileBytes(), kOtherFile);
        } else {
            EXPECT_EQ(asked.size(), 1u);
            EXPECT_EQ(fileBytes(), kStartupFile);
        }
        EXPECT_FALSE(window->findChild<QProgressDialog*>(QStringLiteral("lockWait")));
    }
    release();
}

} // namespace

} // namespace daytab
