// A settings file of the user's choosing, through the real window: the
// title that names it, Save and Read taking it in place of the default one,
// with the same merge as the default file's when another program changed it
// meanwhile.

#include "gui_helpers.h"
#include "calendar_file.h"
#include "message_text.h"
#include "settings_file_actions.h"
#include "test_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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
    }
    void TearDown() override
    {
        QDir::setCurrent(workingFolder_);
        WindowTest::TearDown();
    }

    // The folders of the default file: `home` (writable, so the file beside
    // the program is the default), with `chosen` as the chosen file.
    CalendarFileFolders folders(const QString& chosen = {}) const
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

    QTemporaryDir home;   // the default file's folder
    QTemporaryDir team;   // a folder of the team's files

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

} // namespace

} // namespace daytab
