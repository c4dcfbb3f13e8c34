// A settings file of the user's choosing, through the real window: the
// title that names it, Save and Read taking it in place of the default one,
// with the same merge as the default file's when another program changed it
// meanwhile; the month view's menu entries Open Settings File, Save Settings
// As and the recent files, through their file dialogs, and a Save As whose
// write fails.  Divisions:
//   SettingsFileChoiceTest      the fixture: the folders and the file's
//                               holidays, marks and clicks; then the menu and
//                               its dialogs, played by PlayDialogs
//   the chosen file             the title names it; read, saved and merged in
//                               place of the default
//   the menu's entries          Open Settings File, Save Settings As, the
//                               recent files; a Save As that cannot write

#include "gui_helpers.h"
#include "settings_file.h"
#include "fault_injection.h"
#include "message_text.h"
#include "settings_file_actions.h"
#include "settings_file_choice.h"
#include "test_printers.h"
#include "user_preferences.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>
#include <string>

namespace daytab {

namespace {

constexpr CalendarDate March(int day) { return CalendarDate::fromYmd(2024, 3, day); }

// Saturday and Sunday off; `dates` (in March 2024) holidays.
QByteArray SettingsFile(std::initializer_list<int> days)
{
    QByteArray bytes = "--- Weekends ----------\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\ntrue\r\n"
                       "--- Holidays ----------\r\n" +
                       QByteArray::number(static_cast<int>(days.size())) + "\r\n";
    for (const int day : days)
        bytes += "3/" + QByteArray::number(day) + "/2024\r\n";
    return bytes;
}

class SettingsFileChoiceTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(team.isValid());
        // The recent files of the tests before: in the run's own folder
        // (gui_main.cpp sets XDG_CONFIG_HOME), never the user's.
        UserPreferences()->clear();
    }
    void TearDown() override
    {
        QDir::setCurrent(workingFolder_);
        WindowTest::TearDown();
    }

    // The folders of the default file: `home` (writable, so the file beside
    // the program is the default), with `chosen` as the chosen file.
    SettingsFileFolders folders(const QString& chosen = {}) const
    {
        return {home.path(), QDir(home.path()).filePath(QStringLiteral("user")), false, chosen};
    }
    QString defaultFile() const { return QDir(home.path()).filePath(QStringLiteral("daytab.dat")); }
    QString teamFile(const char* name = "team.dat") const { return QDir(team.path()).filePath(QString::fromLatin1(name)); }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The holidays the file at `path` lists, as days of March 2024; none
    // when it cannot be read.
    static std::vector<int> holidaysIn(const QString& path)
    {
        const auto read = ReadCalendarSettings(path);
        std::vector<int> days;
        if (const auto* settings = std::get_if<CalendarSettings>(&read))
            for (const Holiday& holiday : settings->Holidays)
                days.push_back(holiday.date.day());
        return days;
    }

    QString title() const { return window->windowHandle()->title(); }
    SettingsFileActions& files() const { return window->settingsFileActions(); }

    void mark(int column, int row) const
    {
        pressCell(column, row);
        clickChoice(1);
    }
    std::vector<SeenBox> clickAnswering(const char* button, const char* answer = nullptr) const
    {
        return DialogsDuring([&] { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); },
                             [answer](QMessageBox& box) {
                                 auto* chosen = box.findChild<QPushButton*>(QString::fromLatin1(answer ? answer : ""));
                                 ASSERT_NE(chosen, nullptr) << (answer ? answer : "no answer was expected");
                                 QTest::mouseClick(chosen, Qt::LeftButton);
                             });
    }

    // --- The menu and its dialogs, played by PlayDialogs -----------------

    // A right click on the month view, as the window system delivers it.
    void rightClickGrid() const
    {
        const QPoint at = picture()->mapTo(window.get(), cellCentre(4, 3));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    }
    // Steps: the menu's entry `name` (an action's name, or the submenu of
    // recent files) clicked.
    static DialogStep choose(const char* name)
    {
        return [name](QWidget* top) {
            auto* menu = qobject_cast<QMenu*>(top);
            if (menu == nullptr)
                return false;
            for (QAction* action : menu->actions()) {
                const bool named = action->objectName() == QLatin1String(name) ||
                                   (action->menu() != nullptr && action->menu()->objectName() == QLatin1String(name));
                if (named) {
                    ClickMenuEntry(*menu, *action);
                    return true;
                }
            }
            return false;
        };
    }
    // The entry of the recent files' submenu that reads `text` (none: the
    // menu is closed); what the submenu listed goes to `listed`.
    static DialogStep chooseRecent(const QString& text, QStringList& listed)
    {
        return [text, &listed](QWidget* top) {
            auto* menu = qobject_cast<QMenu*>(top);
            if (menu == nullptr || menu->objectName() != QLatin1String("RecentSettingsFiles"))
                return false;
            listed.clear();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                listed.append(action->text());
                if (action->text() == text)
                    chosen = action;
            }
            if (chosen == nullptr) {
                // Nothing to choose: the submenu and the menu close.
                menu->close();
                if (QWidget* parent = QApplication::activePopupWidget())
                    parent->close();
            } else {
                ClickMenuEntry(*menu, *chosen);
            }
            return true;
        };
    }
    // The file dialog named `dialogName`, filled in with `file` and accepted
    // with Enter; its title goes to `dialogTitles`.  When it `asks` first
    // (Save Settings As to a file that is there), the next step answers.
    DialogStep fileDialog(const char* dialogName, const QString& file, bool asks = false)
    {
        return [=, this](QWidget* top) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (dialog == nullptr)
                return false;
            EXPECT_EQ(dialog->objectName(), QLatin1String(dialogName));
            EXPECT_EQ(dialog->font().toString(), window->font().toString());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "the file dialog is not Qt's own";
                dialog->reject();
                return true;
            }
            dialogTitles.push_back(dialog->windowTitle());
            // Into the name box with the focus, as a user types it: what
            // was chosen in the list before (Save As offers the file in use)
            // gives way to the name.
            QApplication::setActiveWindow(dialog);
            name->setFocus(Qt::OtherFocusReason);
            name->setText(file);
            if (asks)
                // Once this step is over, so that the dialog's own question
                // (for a file that is there) comes up as a step of its own.
                QMetaObject::invokeMethod(
                    name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
            else
                QTest::keyClick(name, Qt::Key_Return);
            return true;
        };
    }
    // A message box: its text goes to `boxes`, and its button `button` (an
    // object name, or a standard button's text) is clicked.
    DialogStep answer(const QString& button)
    {
        return [=, this](QWidget* top) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr)
                return false;
            boxes.push_back(box->text());
            for (QAbstractButton* b : box->buttons())
                if (b->objectName() == button || b->text().remove(u'&') == button) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return true;
                }
            ADD_FAILURE() << "no button " << button.toStdString() << " in " << box->text().toStdString();
            box->reject();
            return true;
        };
    }
    // Plays `steps` against what a right click on the month view opens;
    // whether all were played and nothing else opened.
    ::testing::AssertionResult playMenu(const std::vector<DialogStep>& steps)
    {
        std::vector<std::string> unexpected;
        const std::size_t played = PlayDialogs([this] { rightClickGrid(); }, steps, unexpected);
        if (played != steps.size())
            return ::testing::AssertionFailure() << played << " of " << steps.size() << " steps played";
        if (!unexpected.empty())
            return ::testing::AssertionFailure() << "a " << unexpected.front() << " opened as well";
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir home;   // the default file's folder
    QTemporaryDir team;   // a folder of the team's files
    std::vector<QString> dialogTitles;
    std::vector<QString> boxes;

private:
    QString workingFolder_ = QDir::currentPath();
};

// The title names the file Save and Read take when it is not the default
// one, and the unsaved mark follows the name.
TEST_F(SettingsFileChoiceTest, TitleNamesAChosenFileThatIsNotTheDefault)
{
    const struct {
        const char* name;
        std::function<QString()> chosen;   // as given to the window
        QString file;                      // the file Save and Read then take
        QString title;
    } rows[] = {
        {"a file in another folder", [this] { return teamFile(); }, teamFile(), QStringLiteral("DAYTAB \u2013 team.dat")},
        {"a name in the working folder",
         [this] {
             QDir::setCurrent(team.path());
             return QStringLiteral("team.dat");
         },
         teamFile(), QStringLiteral("DAYTAB \u2013 team.dat")},
        {"the default file, named", [this] { return defaultFile(); }, defaultFile(), QStringLiteral("DAYTAB")},
        {"another folder's daytab.dat", [this] { return teamFile("daytab.dat"); }, teamFile("daytab.dat"),
         QStringLiteral("DAYTAB \u2013 daytab.dat")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        open(March(15), folders());
        ASSERT_EQ(title(), QStringLiteral("DAYTAB"));
        files().chooseFile(row.chosen());
        EXPECT_EQ(files().file(), row.file);
        EXPECT_EQ(title(), row.title);
        mark(4, 4);   // Wednesday 13 March
        EXPECT_EQ(title(), row.title + u'*');
        EXPECT_TRUE(clickAnswering("Command2_1").empty()) << "Save asked or failed";
        EXPECT_EQ(title(), row.title);
        EXPECT_EQ(holidaysIn(row.file), std::vector<int>{13});
        if (row.file != defaultFile()) {
            EXPECT_FALSE(QFile::exists(defaultFile())) << "Save wrote the default file too";
        }
        QFile::remove(row.file);
    }
}

// A window started on a chosen file reads it at start-up, Save writes it and
// Read reads it, never the default file; another program's change of the
// chosen file meanwhile is asked about and merged as for the default file.
TEST_F(SettingsFileChoiceTest, ChosenFileIsReadSavedAndMergedInPlaceOfTheDefault)
{
    write(defaultFile(), SettingsFile({29}));
    write(teamFile(), SettingsFile({13}));
    open(March(15), folders(teamFile()));
    EXPECT_EQ(title(), QStringLiteral("DAYTAB \u2013 team.dat"));
    EXPECT_EQ(shadeOf(March(13)), kLightGrey) << "the chosen file was not read at start-up";
    EXPECT_EQ(shadeOf(March(29)), kWhite) << "the default file was read";

    mark(6, 4);   // Friday 15 March
    ASSERT_TRUE(clickAnswering("Command2_1").empty());
    EXPECT_EQ(holidaysIn(teamFile()), (std::vector<int>{13, 15}));
    EXPECT_EQ(holidaysIn(defaultFile()), std::vector<int>{29});

    // The shell adds a holiday to the same file meanwhile.
    QProcess shell;
    shell.start(QStringLiteral(DAYTAB_PROGRAM),
                {QStringLiteral("--settings"), teamFile(), QStringLiteral("--no-work"), QStringLiteral("2024-03-27")});
    ASSERT_TRUE(shell.waitForFinished(60000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();

    mark(4, 5);   // Wednesday 20 March
    const std::vector<SeenBox> asked = clickAnswering("Command2_1", "mergeButton");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, Isolated(QStringLiteral("team.dat")) +
                                 QStringLiteral(" holds 1 holiday that this window has not read."));
    EXPECT_EQ(holidaysIn(teamFile()), (std::vector<int>{13, 15, 20, 27}));
    EXPECT_EQ(shadeOf(March(27)), kLightGrey) << "the window does not show what was merged";
    EXPECT_EQ(title(), QStringLiteral("DAYTAB \u2013 team.dat"));

    // Read takes the chosen file too.
    write(teamFile(), SettingsFile({5}));
    ASSERT_TRUE(clickAnswering("Command2_2").empty());
    EXPECT_EQ(shadeOf(March(5)), kLightGrey);
    EXPECT_EQ(shadeOf(March(13)), kWhite);
    EXPECT_EQ(holidaysIn(defaultFile()), std::vector<int>{29});
}

// "Open Settings File…" asks for a file and reads it, first asking when the
// window has unsaved changes, as Read does; a file that cannot be read is
// reported, and the window keeps its settings and its file.
TEST_F(SettingsFileChoiceTest, OpenSettingsFileReadsTheFileChosenAfterAskingAboutUnsavedChanges)
{
    const struct {
        const char* name;
        QByteArray file;        // what the file to open holds
        bool unsaved;           // a mark not saved before Open
        const char* answer;     // the button clicked in the box that comes up, or nullptr
        const char* box;        // how its text starts
        bool opened;
    } rows[] = {
        {"nothing unsaved", SettingsFile({13}), false, nullptr, nullptr, true},
        {"unsaved marks, Open", SettingsFile({13}), true, "openButton", "Discard the unsaved changes and open ", true},
        {"unsaved marks, Cancel", SettingsFile({13}), true, "Cancel", "Discard the unsaved changes and open ", false},
        {"a damaged file", "not a settings file", false, "OK", "Cannot read the settings file ", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        write(defaultFile(), SettingsFile({29}));
        write(teamFile(), row.file);
        UserPreferences()->clear();
        open(March(15), folders());
        if (row.unsaved)
            mark(2, 3);   // Monday 4 March
        boxes.clear();
        std::vector<DialogStep> steps{choose("OpenSettingsFile"), fileDialog("OpenSettingsFileDialog", teamFile())};
        if (row.answer != nullptr)
            steps.push_back(answer(QString::fromLatin1(row.answer)));
        EXPECT_TRUE(playMenu(steps));
        EXPECT_EQ(dialogTitles.back(), QStringLiteral("Open Settings File"));
        if (row.box != nullptr) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].startsWith(QString::fromLatin1(row.box))) << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(Isolated(teamFile()))) << boxes[0].toStdString();
        }
        if (row.opened) {
            EXPECT_EQ(title(), QStringLiteral("DAYTAB \u2013 team.dat"));
            EXPECT_EQ(files().file(), teamFile());
            EXPECT_EQ(shadeOf(March(13)), kLightGrey);
            EXPECT_EQ(shadeOf(March(29)), kWhite);
            EXPECT_EQ(shadeOf(March(4)), kWhite) << "the unsaved mark outlived the Open";
            // The file left stays within reach.
            EXPECT_EQ(SettingsFileChoice::RecentFiles(), (QStringList{teamFile(), defaultFile()}));
        } else {
            EXPECT_EQ(title(), row.unsaved ? QStringLiteral("DAYTAB*") : QStringLiteral("DAYTAB"));
            EXPECT_EQ(files().file(), defaultFile());
            EXPECT_EQ(shadeOf(March(29)), kLightGrey);
            EXPECT_EQ(shadeOf(March(13)), kWhite);
            EXPECT_EQ(shadeOf(March(4)), row.unsaved ? kLightGrey : kWhite);
            EXPECT_TRUE(SettingsFileChoice::RecentFiles().isEmpty());
        }
        EXPECT_EQ(holidaysIn(defaultFile()), std::vector<int>{29}) << "Open wrote the file it left";
    }
}

// "Save Settings As…" writes the whole of the window's settings to the file
// chosen, unsaved marks included, and takes it up; over a file that is there
// only once the file dialog's question has been answered Yes, and then
// without merging in what that file held, which this window never read.
TEST_F(SettingsFileChoiceTest, SaveSettingsAsWritesAllTheSettingsToTheFileChosen)
{
    const struct {
        const char* name;
        std::optional<QByteArray> there;   // what the file holds beforehand
        const char* replace;               // the answer to the file dialog's question, if asked
        bool saved;
    } rows[] = {
        {"a new file", std::nullopt, nullptr, true},
        {"a file that is there, replaced", SettingsFile({5}), "Yes", true},
        {"a file that is there, kept", SettingsFile({5}), "No", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        write(defaultFile(), SettingsFile({29}));
        QFile::remove(teamFile());
        if (row.there)
            write(teamFile(), *row.there);
        open(March(15), folders());
        mark(4, 4);   // Wednesday 13 March, unsaved
        boxes.clear();
        std::vector<DialogStep> steps{choose("SaveSettingsAs"),
                                      fileDialog("SaveSettingsAsDialog", teamFile(), row.replace != nullptr)};
        if (row.replace != nullptr)
            steps.push_back(answer(QString::fromLatin1(row.replace)));
        if (!row.saved)   // the dialog stays, and is cancelled
            steps.push_back([](QWidget* top) {
                auto* dialog = qobject_cast<QFileDialog*>(top);
                if (dialog != nullptr)
                    QTest::keyClick(dialog, Qt::Key_Escape);
                return dialog != nullptr;
            });
        EXPECT_TRUE(playMenu(steps));
        EXPECT_EQ(dialogTitles.back(), QStringLiteral("Save Settings As"));
        EXPECT_EQ(boxes.size(), row.replace != nullptr ? 1u : 0u) << "the file dialog's question";
        EXPECT_EQ(holidaysIn(defaultFile()), std::vector<int>{29}) << "Save As wrote the file it left";
        if (!row.saved) {
            EXPECT_EQ(holidaysIn(teamFile()), std::vector<int>{5});
            EXPECT_EQ(title(), QStringLiteral("DAYTAB*"));
            EXPECT_EQ(files().file(), defaultFile());
            continue;
        }
        EXPECT_EQ(holidaysIn(teamFile()), (std::vector<int>{13, 29}));
        EXPECT_EQ(title(), QStringLiteral("DAYTAB \u2013 team.dat")) << "saved, with the file's name";
        EXPECT_EQ(SettingsFileChoice::RecentFiles(), (QStringList{teamFile(), defaultFile()}));
        // From now on Save writes the new file, looking first as ever.
        mark(4, 5);   // Wednesday 20 March
        EXPECT_TRUE(clickAnswering("Command2_1").empty());
        EXPECT_EQ(holidaysIn(teamFile()), (std::vector<int>{13, 20, 29}));
        EXPECT_EQ(holidaysIn(defaultFile()), std::vector<int>{29});
    }
}

// The files taken up are listed under "Recent Settings Files", newest first
// and without the one in use, in a window started later; choosing one opens
// it.  The list is kept apart from the settings files, with QSettings.
TEST_F(SettingsFileChoiceTest, RecentFilesAreListedInALaterWindowAndOpenWhenChosen)
{
    const QString first = teamFile("first.dat"), second = teamFile("second.dat");
    write(first, SettingsFile({13}));
    open(March(15), folders());
    ASSERT_TRUE(playMenu({choose("OpenSettingsFile"), fileDialog("OpenSettingsFileDialog", first)}));
    ASSERT_TRUE(playMenu({choose("SaveSettingsAs"), fileDialog("SaveSettingsAsDialog", second)}));
    ASSERT_EQ(title(), QStringLiteral("DAYTAB \u2013 second.dat"));

    // The list is on the disk, in the configuration folder, not beside a
    // settings file.
    const QString kept = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                             .filePath(QStringLiteral("daytab/daytab.conf"));
    QFile conf(kept);
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly)) << kept.toStdString();
    const QByteArray bytes = conf.readAll();
    EXPECT_TRUE(bytes.contains(QFile::encodeName(second))) << bytes.toStdString();
    EXPECT_EQ(QDir(team.path()).entryList(QDir::Files), (QStringList{QStringLiteral("first.dat"), QStringLiteral("second.dat")}));

    // The next day's window, on the default file.
    window.reset();
    open(March(15), folders());
    QStringList listed;
    EXPECT_TRUE(playMenu({choose("RecentSettingsFiles"), chooseRecent(first, listed)}));
    EXPECT_EQ(listed, (QStringList{second, first}));
    EXPECT_EQ(title(), QStringLiteral("DAYTAB \u2013 first.dat"));
    EXPECT_EQ(shadeOf(March(13)), kLightGrey);
    // Now the default file is listed, and first.dat, in use, is not.
    EXPECT_TRUE(playMenu({choose("RecentSettingsFiles"), chooseRecent(QString(), listed)}));
    EXPECT_EQ(listed, (QStringList{defaultFile(), second}));
}

// A Save As whose write fails (no room on the disk, injected) says so and
// that nothing was changed, and the window keeps its file, its unsaved mark
// and its list of recent files.
TEST_F(SettingsFileChoiceTest, SaveSettingsAsThatCannotWriteIsReportedAndChangesNothing)
{
    write(defaultFile(), SettingsFile({29}));
    open(March(15), folders());
    mark(4, 4);
    {
        const test::ScopedFault full("call=write,errno=28", team.path());
        EXPECT_TRUE(playMenu({choose("SaveSettingsAs"), fileDialog("SaveSettingsAsDialog", teamFile()),
                              answer(QStringLiteral("OK"))}));
        EXPECT_GT(test::FaultHits(), 0) << "the fault was never met";
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Cannot save the settings file \"") + Isolated(teamFile()) + u'"'))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("No space left on device"))) << boxes[0].toStdString();
    EXPECT_EQ(title(), QStringLiteral("DAYTAB*"));
    EXPECT_EQ(files().file(), defaultFile());
    EXPECT_TRUE(SettingsFileChoice::RecentFiles().isEmpty());
    EXPECT_TRUE(holidaysIn(teamFile()).empty());
    EXPECT_EQ(holidaysIn(defaultFile()), std::vector<int>{29});
}

} // namespace

} // namespace daytab
