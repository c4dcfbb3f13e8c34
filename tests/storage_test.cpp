// The settings file through SaveCalendar and LoadCalendar, on real files in
// a temporary folder.  Divisions:
//   Writing                       the lines Save writes, in every locale
//   Save and read back            the settings and a full list come back
//   Holiday names                 the names' section, and names left out
//   Files that are read           hand-written and older files
//   Files that are refused        each damage, with its line and message
//   The region section            the region's code and its choices of days
//   Large files                   only the start of a file is read
//   An installed program          where it saves, and how it knows it is one
//   Failed saves                  folders, write protection, stale copies
//   Not ordinary files, links     pipes, devices, sockets and links
//   The user's own file           beside a program folder that may not be written
#include "calendar.h"
#include "settings_file.h"
#include "region_data.h"
#include "date_text.h"
#include "file_test_helpers.h"
#include "listed_dates.h"
#include "test_printers.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace daytab {
using std::chrono::days;

namespace {

using Kind = SettingsFileProblem::Kind;

using test::FileWith;
using test::Join;
using test::kStartLines;
using test::Ymd;

// A file with the given seven weekend lines and no holidays.
std::string FileWithWeekend(const std::vector<std::string>& weekendLines)
{
    std::vector<std::string> lines = {kStartLines.front()};
    lines.insert(lines.end(), weekendLines.begin(), weekendLines.end());
    lines.push_back(kStartLines.back());
    lines.push_back("0");
    return Join(lines);
}

// "X" for a weekend day, "." for a working day, Sunday first.
std::string WeekendMask(const std::array<Flag, 8>& days)
{
    // The flags for the days sit in slots 1 to 7, Sunday in 1 and Saturday in 7; slot 0 is not
    // looked at. A "?" marks a slot that is neither kTrue nor kFalse, which no expected mask
    // contains, so such a value fails the comparison instead of passing for a working day. The
    // start-up days give "X.....X".
    std::string mask;
    for (int i = 1; i <= 7; ++i)
        mask += days[i] == Flag::kTrue ? 'X' : (days[i] == Flag::kFalse ? '.' : '?');
    return mask;
}

std::vector<CalendarDate> HolidayList(const CalendarState& s)
{
    return ListedDates(s);
}

// A state in which every field differs from the start-up values, so that a
// load that touches the wrong field or changes too much shows up.
CalendarState BusyState()
{
    // The weekend mask ends up as "XX.....", and the list holds four dates from three years, so a
    // load that leaves either one alone differs from the files used here. The state has no region,
    // which lets the same state serve as the "before" of files without a region section.
    CalendarState s;
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    BuildMonthGrid(s, s.CurrentMonth);
    s.WeekendDays[2] = Flag::kTrue;    // Monday
    s.WeekendDays[7] = Flag::kFalse;   // Saturday
    s.SelectionActive = Flag::kTrue;
    s.SelectedColumn = 3;
    s.SelectedRow = 4;
    for (const CalendarDate d : {Ymd(2023, 1, 2), Ymd(2024, 3, 1), Ymd(2024, 3, 20), Ymd(2025, 7, 4)})
        AddHoliday(s, d);
    // Written straight into the array, past HolidayCount, which is 4 here. A successful load has
    // to null this slot too, and a save must not write it out.
    s.Holidays[50] = Ymd(2030, 1, 1);   // a stale slot beyond the list
    return s;
}

// Each test gets its own object of this class and with it a new empty folder, so the tests can use
// the same file name without seeing each other's files. The folder is removed when dir_ is
// destroyed.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString dir() const { return dir_.path(); }
    // The program's folder is the temporary folder, which is writable, so
    // the user's folder is never used.
    SettingsFileFolders folders() const { return {dir(), QDir(dir()).filePath(QStringLiteral("user"))}; }
    QString path() const { return dir_.path() + QStringLiteral("/daytab.dat"); }
    // Messages show the path with the platform's separators, so checks on messages search for this
    // form and not for path().
    std::string nativePath() const { return QDir::toNativeSeparators(path()).toStdString(); }

    // The function returns void because the ASSERT macros leave it with a plain return. Such a
    // failure ends this helper but not the test that called it. The file is opened without
    // QIODevice::Text, so line ends reach the disk byte for byte.
    void writeFile(const std::string& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

    // Failing to open gives a marker text instead of a failure here, since ASSERT cannot be used
    // in a function that returns a value. The caller's comparison then fails and shows the marker.
    std::string readFile() const
    {
        QFile f(path());
        if (!f.open(QIODevice::ReadOnly))
            return "(unreadable)";
        return f.readAll().toStdString();
    }

    // Reads the file into a state full of settings and expects a refusal
    // that names the file and leaves the state exactly as it was.  Returns
    // the message.
    QString expectLoadRefused() const
    {
        // Starting from the busy state, even a half-finished load shows up in the whole-state
        // comparison below. The checks are EXPECT and ADD_FAILURE because the function returns a
        // value. If the file was accepted, the empty text returned makes the caller's searches in
        // the message fail as well.
        CalendarState s = BusyState();
        const CalendarState before = s;
        const std::optional<QString> error = LoadCalendar(s, folders());
        EXPECT_EQ(s, before);
        if (!error) {
            ADD_FAILURE() << "the file was accepted";
            return {};
        }
        EXPECT_NE(error->toStdString().find(nativePath()), std::string::npos) << error->toStdString();
        return *error;
    }

    QStringList entries() const
    {
        // Hidden and System are needed to see what a plain listing leaves out: temporary files
        // whose names start with a dot, and on Unix pipes, sockets, devices and links that lead
        // nowhere. Without them a save could leave such things behind unnoticed.
        return QDir(dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

// ---------------------------------------------------------------------------
// Writing

TEST(SettingsFilePath, AppendsTheFileNameWithOneSeparator)
{
    // The rows cover a folder without a trailing slash, one with it, and the root, which is itself
    // a slash. Joining with "/" blindly would turn the last two into "/opt/daytab/bin//daytab.dat"
    // and "//daytab.dat".
    const struct {
        const char* dir;
        const char* path;
    } rows[] = {
        {"/opt/daytab/bin", "/opt/daytab/bin/daytab.dat"},
        {"/opt/daytab/bin/", "/opt/daytab/bin/daytab.dat"},
        {"/", "/daytab.dat"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BuildSettingsFilePath(QString::fromLatin1(row.dir)).toStdString(), row.path) << row.dir;
}

TEST_F(SettingsFileTest, StartupSettingsSaveToExactlyTenLines)
{
    CalendarState s;
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    ASSERT_EQ(SaveCalendar(s, folders()), std::nullopt);
    // The bytes are spelled out here instead of being built with FileWith, so this test pins the
    // format even if the helpers change. The first weekend line is slot 1, Sunday, and the last is
    // slot 7, Saturday; slot 0 has no line. The current date is not part of the file.
    EXPECT_EQ(readFile(),
              "--- Weekends ----------\r\n"
              "true\r\n"
              "false\r\n"
              "false\r\n"
              "false\r\n"
              "false\r\n"
              "false\r\n"
              "true\r\n"
              "--- Holidays ----------\r\n"
              "0\r\n");
}

TEST_F(SettingsFileTest, HolidaysAreWrittenAsMonthDayYearWithoutLeadingZeros)
{
    CalendarState s;
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    s.WeekendDays[4] = Flag::kTrue;   // Wednesday
    for (const CalendarDate d : {Ymd(1, 1, 1), Ymd(1991, 12, 25), Ymd(2024, 1, 5), Ymd(9999, 12, 31)})
        AddHoliday(s, d);
    ASSERT_EQ(SaveCalendar(s, folders()), std::nullopt);
    EXPECT_EQ(readFile(),
              "--- Weekends ----------\r\n"
              "true\r\nfalse\r\nfalse\r\ntrue\r\nfalse\r\nfalse\r\ntrue\r\n"
              "--- Holidays ----------\r\n"
              "4\r\n"
              "1/1/0001\r\n"
              "12/25/1991\r\n"
              "1/5/2024\r\n"
              "12/31/9999\r\n");
}

// The date text is the file's own, not the user's locale's.
TEST_F(SettingsFileTest, DateTextDoesNotFollowTheLocale)
{
    // A default-made QLocale holds the default locale of that moment, so saved remembers it before
    // the loop changes it. Restoring in the destructor also covers an ASSERT that leaves the test
    // early; otherwise later tests in the same process would run with the last locale set here.
    struct RestoreLocale {
        QLocale saved;
        ~RestoreLocale() { QLocale::setDefault(saved); }
    } restore;
    CalendarState s;
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    AddHoliday(s, Ymd(2024, 1, 5));
    // These locales differ from the file's format in different ways: German writes the day first
    // and uses dots, Japanese puts the year first, and the Arabic and Persian ones use digits
    // other than 0 to 9. Any of them leaking into the date text would change the bytes compared
    // below.
    for (const auto& name : {"de_DE", "ar_EG", "ja_JP", "fa_IR"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        ASSERT_EQ(SaveCalendar(s, folders()), std::nullopt) << name;
        EXPECT_EQ(readFile(), FileWith("1", {"1/5/2024"})) << name;
    }
}

TEST_F(SettingsFileTest, SavingTwiceGivesTheSameFileAndAShorterListLeavesNothingBehind)
{
    CalendarState s = BusyState();
    // The second save meets an existing file, so the comparison covers replacing a file as well as
    // creating one. The stale slot 50 of the busy state lies past the count and has no line in
    // either.
    ASSERT_EQ(SaveCalendar(s, folders()), std::nullopt);
    const std::string first = readFile();
    ASSERT_EQ(SaveCalendar(s, folders()), std::nullopt);
    EXPECT_EQ(readFile(), first);

    // Going back to the start-up values empties the list, so the new content is shorter than the
    // old. Bytes left over at the end would make the comparison fail, and a temporary file left by
    // any of the three saves would show up in the listing.
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    ASSERT_EQ(SaveCalendar(s, folders()), std::nullopt);
    EXPECT_EQ(readFile(), FileWith("0"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("daytab.dat")});
}

// ---------------------------------------------------------------------------
// Save and read back

TEST_F(SettingsFileTest, SaveAndReadRestoreWeekendDaysAndHolidays)
{
    CalendarState saved;
    SetStartupDefaults(saved, Ymd(2024, 3, 15));
    // Slot 0 belongs to no day but is part of the whole-state comparison further down, so it has
    // to hold the value it has after a load, kFalse.
    saved.WeekendDays = {Flag::kFalse, Flag::kFalse, Flag::kTrue, Flag::kFalse, Flag::kTrue, Flag::kFalse, Flag::kTrue, Flag::kFalse};   // Mon, Wed, Fri
    const std::vector<CalendarDate> holidays = {Ymd(1991, 12, 25), Ymd(1991, 12, 26), Ymd(2024, 1, 5),
                                                Ymd(2024, 2, 29), Ymd(2024, 11, 30), Ymd(2049, 10, 1)};
    for (const CalendarDate d : holidays)
        AddHoliday(saved, d);
    ASSERT_EQ(SaveCalendar(saved, folders()), std::nullopt);

    CalendarState loaded = BusyState();
    // expected begins as a copy of the busy state and takes over just the weekend days, the count
    // and the holiday array. The comparison therefore also proves that the load left the other
    // members, such as the month and the selection, as they were.
    CalendarState expected = loaded;
    expected.WeekendDays = saved.WeekendDays;
    expected.HolidayCount = saved.HolidayCount;
    expected.Holidays = saved.Holidays;   // the slots above the list are cleared
    ASSERT_EQ(LoadCalendar(loaded, folders()), std::nullopt);
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(HolidayList(loaded), holidays);
}

TEST_F(SettingsFileTest, AFullListOfOneHundredHolidaysReadsBack)
{
    CalendarState saved;
    SetStartupDefaults(saved, Ymd(2024, 3, 15));
    // The dates lie three days apart, so they are distinct and AddHoliday has no duplicate to
    // merge. With i from 0 to 99 the last one is 297 days after 1 January 2024, which is 24
    // October 2024. The count check below makes sure the list is really full before it is saved.
    for (int i = 0; i < kHolidayCapacity; ++i)
        AddHoliday(saved, Ymd(2024, 1, 1) + days{3 * i});
    ASSERT_EQ(saved.HolidayCount, kHolidayCapacity);
    ASSERT_EQ(SaveCalendar(saved, folders()), std::nullopt);

    CalendarState loaded = BusyState();
    ASSERT_EQ(LoadCalendar(loaded, folders()), std::nullopt);
    EXPECT_EQ(loaded.HolidayCount, kHolidayCapacity);
    EXPECT_EQ(loaded.Holidays, saved.Holidays);
}

// A file named by its path, as the command line names one: saved into a
// folder that is created for it, read back, and refused with its name.
TEST_F(SettingsFileTest, NamedFileSavesAndReadsBack)
{
    // Neither "new" nor "new/folder" exists yet, so the save has to create both. These two
    // functions work on a CalendarSettings value and a path, without the choice between folders
    // that SaveCalendar and LoadCalendar make.
    const QString named = QDir(dir()).filePath(QStringLiteral("new/folder/holidays.txt"));
    const CalendarState saved = BusyState();
    const std::optional<QString> error = SaveCalendarSettings(CalendarSettingsOf(saved), named);
    // GoogleTest evaluates the streamed text just when the assertion fails, which here means that
    // error holds a value. That is why the dereference after << is allowed although error is empty
    // on success; the same pattern returns throughout these tests.
    ASSERT_EQ(error, std::nullopt) << error->toStdString();
    EXPECT_FALSE(QFileInfo::exists(path())) << "the named file was not the one written";

    // The result holds either the settings or the message, never both, so get_if returning null
    // means that the other alternative is there for the failure text.
    const std::variant<CalendarSettings, QString> read = ReadCalendarSettings(named);
    const auto* settings = std::get_if<CalendarSettings>(&read);
    ASSERT_NE(settings, nullptr) << std::get<QString>(read).toStdString();
    EXPECT_EQ(settings->WeekendDays, saved.WeekendDays);
    EXPECT_EQ(ListedDates(settings->Holidays), HolidayList(saved));

    // The file asked for differs from the one just saved by its added ".old", so finding the
    // longer name in the message shows that it names the file that was asked for.
    const std::variant<CalendarSettings, QString> missing = ReadCalendarSettings(named + QStringLiteral(".old"));
    ASSERT_TRUE(std::holds_alternative<QString>(missing));
    EXPECT_NE(std::get<QString>(missing).indexOf(QDir::toNativeSeparators(named + QStringLiteral(".old"))), -1);
}

// ---------------------------------------------------------------------------
// Holiday names: the section after the holidays

const std::string kChristmas = "Christmas Day";
// In UTF-8 the letters of this name take two bytes each, those of kJapaneseName three, and the
// last character of kEmojiName four. Together they cover each length of a multibyte sequence; the
// emoji also needs two 16-bit units in a QString. This name holds a blank too, which has to
// survive inside a name.
const std::string kArabicName = "\u0639\u064A\u062F \u0627\u0644\u0645\u064A\u0644\u0627\u062F";
const std::string kJapaneseName = "\u5143\u65E5";
const std::string kEmojiName = "Party \U0001F389";

TEST_F(SettingsFileTest, NamesFollowTheHolidaysInASectionOfTheirOwn)
{
    CalendarState s;
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    AddHoliday(s, Ymd(2026, 12, 25), kChristmas);
    AddHoliday(s, Ymd(2026, 12, 24));   // marked by hand: no name, no line
    AddHoliday(s, Ymd(2027, 1, 1), kJapaneseName);
    ASSERT_EQ(SaveCalendar(s, folders()), std::nullopt);
    EXPECT_EQ(readFile(), FileWith("3", {"12/24/2026", "12/25/2026", "1/1/2027"}) +
                              "--- Names ----------\r\n"
                              "12/25/2026\t" + kChristmas + "\r\n"
                              "1/1/2027\t" + kJapaneseName + "\r\n");
}

// A list whose names were all taken away again writes what a list that
// never had any does: no header either.
TEST_F(SettingsFileTest, AListWithoutNamesWritesNoNamesSection)
{
    // Names vanish here in two ways: one is set to an empty text, the other goes with its holiday,
    // which is then added again without a name. The second case also shows that a removed name
    // does not come back with its date.
    CalendarState named;
    SetStartupDefaults(named, Ymd(2024, 3, 15));
    AddHoliday(named, Ymd(2026, 12, 25), kChristmas);
    AddHoliday(named, Ymd(2026, 12, 26), "Boxing Day");
    ASSERT_TRUE(SetHolidayName(named, Ymd(2026, 12, 25), {}));
    RemoveHoliday(named, Ymd(2026, 12, 26));
    AddHoliday(named, Ymd(2026, 12, 26));
    EXPECT_EQ(FormatSettingsFile(CalendarSettingsOf(named)).toStdString(), FileWith("2", {"12/25/2026", "12/26/2026"}));
}

TEST_F(SettingsFileTest, NamesReadBackWithTheirDates)
{
    CalendarState saved;
    SetStartupDefaults(saved, Ymd(2024, 3, 15));
    AddHoliday(saved, Ymd(2026, 12, 25), kChristmas);
    AddHoliday(saved, Ymd(2026, 4, 21), kArabicName);
    AddHoliday(saved, Ymd(2026, 5, 1));
    AddHoliday(saved, Ymd(2027, 1, 1), kJapaneseName);
    AddHoliday(saved, Ymd(2027, 7, 4), kEmojiName);
    // Nothing in a name is quoted or escaped, so separators, a backslash, quotes and dashes have
    // to pass through as they are. The line begins with the date, which keeps a name from being
    // taken for a section header whatever it contains.
    AddHoliday(saved, Ymd(2027, 7, 5), "A; b, c \\ \"quoted\" -- not a header");
    ASSERT_EQ(SaveCalendar(saved, folders()), std::nullopt);

    CalendarState loaded = BusyState();
    // The note starts with old text so that the check below proves LoadCalendar empties it when
    // there is nothing to tell, instead of merely leaving it alone.
    QString note = QStringLiteral("stale");
    ASSERT_EQ(LoadCalendar(loaded, folders(), &note), std::nullopt);
    EXPECT_EQ(note, QString());
    EXPECT_EQ(loaded.HolidayCount, saved.HolidayCount);
    EXPECT_EQ(loaded.Holidays, saved.Holidays);
}

// The largest file Save writes: 100 names of 200 characters of four bytes
// each, about 80 KB.
TEST_F(SettingsFileTest, AFullListOfTheLongestNamesReadsBack)
{
    // One name is 200 characters, 800 bytes in UTF-8 and 400 units in a QString, so the limit on
    // names has to count characters and not bytes or units. A hundred of them make 80,000 bytes
    // before dates and line ends. The read limit must stay above that: raising the longest name or
    // the capacity means checking kSettingsFileReadLimit as well.
    std::string longest;
    for (int i = 0; i < 200; ++i)
        longest += "\U0001F600";
    CalendarState saved = test::StateWithHolidays(kHolidayCapacity);
    for (int i = 1; i <= kHolidayCapacity; ++i)
        ASSERT_TRUE(SetHolidayName(saved, saved.Holidays[i].date, longest));
    ASSERT_EQ(SaveCalendar(saved, folders()), std::nullopt);
    ASSERT_GT(readFile().size(), 80000u);

    CalendarState loaded = BusyState();
    QString note;
    ASSERT_EQ(LoadCalendar(loaded, folders(), &note), std::nullopt);
    EXPECT_EQ(note, QString());
    EXPECT_EQ(loaded.Holidays, saved.Holidays);
}

// A reader that knows only lines 1..10+N stops at line 10+N: it reads the
// same weekend days and dates from the file whether the section is there or
// not.
TEST(SettingsFileNames, AReaderOfTheFirstLinesOnlyReadsTheSameSettings)
{
    // Slots 1, 3 and 5 get names and 2 and 4 do not, so named and unnamed holidays alternate. A
    // name must leave no trace in the first 15 lines either way.
    CalendarState s = test::StateWithHolidays(5);
    s.WeekendDays[4] = Flag::kTrue;
    for (int i = 1; i <= 5; i += 2)
        ASSERT_TRUE(SetHolidayName(s, s.Holidays[i].date, kArabicName + " " + std::to_string(i)));
    const std::string bytes = FormatSettingsFile(CalendarSettingsOf(s)).toStdString();

    // Lines 1..10+N as such a reader reads them.
    std::vector<std::string> lines;
    // Splits at CR LF and steps over both bytes, so at reaches the size exactly when the last line
    // is ended too. A line end missing anywhere makes find return npos and stops the test.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_GE(lines.size(), 10u);
    const int count = std::stoi(lines[9]);
    ASSERT_EQ(count, 5);
    std::vector<CalendarDate> firstLinesDates;
    for (int i = 0; i < count; ++i)
        firstLinesDates.push_back(ParseSettingsFileDate(QByteArray::fromStdString(lines[10 + static_cast<std::size_t>(i)])));
    EXPECT_EQ(firstLinesDates, HolidayList(s));
    EXPECT_EQ(lines[15], "--- Names ----------");

    const std::string firstLines = Join(std::vector<std::string>(lines.begin(), lines.begin() + 10 + count));
    const SettingsFileContent whole = ParseSettingsFile(bytes);
    const SettingsFileContent start = ParseSettingsFile(firstLines);
    ASSERT_TRUE(std::holds_alternative<CalendarSettings>(whole));
    ASSERT_TRUE(std::holds_alternative<CalendarSettings>(start));
    EXPECT_EQ(std::get<CalendarSettings>(whole).WeekendDays, std::get<CalendarSettings>(start).WeekendDays);
    EXPECT_EQ(ListedDates(std::get<CalendarSettings>(whole).Holidays),
              ListedDates(std::get<CalendarSettings>(start).Holidays));
    // The names section may only be added at the end. If writing names altered so much as one byte
    // of an earlier line, the start of the file would no longer equal firstLines.
    EXPECT_EQ(FormatSettingsFile(CalendarSettingsOf(s)).toStdString().substr(0, firstLines.size()), firstLines);
}

struct DamagedNames {
    // Also used as the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores and wants no name twice in a table.
    const char* name;
    std::vector<std::string> section;               // the lines after "--- Names ----------"
    std::vector<std::pair<CalendarDate, std::string>> named;   // the names read
    std::vector<int> leftOut;                       // the lines named in the message
};

// GoogleTest finds this function through the type of its argument, so it has to stay in the
// namespace of DamagedNames. Without it a failed row would be shown as a dump of its bytes or
// members; some rows hold thousands of characters.
void PrintTo(const DamagedNames& row, std::ostream* os)
{
    *os << row.name;
}

class DamagedNamesTest : public SettingsFileTest, public ::testing::WithParamInterface<DamagedNames> {};

// Three holidays on lines 11..13; the header on line 14; the section from
// line 15.
TEST_P(DamagedNamesTest, KeepsTheDatesAndSaysWhichNamesWereLeftOut)
{
    // A damaged name never makes the load fail: the result has to be nullopt and the three dates
    // have to be there in every row. What differs between rows is which names arrive and what the
    // note says.
    const DamagedNames& row = GetParam();
    std::vector<std::string> lines = {"--- Names ----------"};
    lines.insert(lines.end(), row.section.begin(), row.section.end());
    writeFile(FileWith("3", {"12/24/2026", "12/25/2026", "1/1/2027"}) + Join(lines));

    CalendarState s = BusyState();
    QString note;
    ASSERT_EQ(LoadCalendar(s, folders(), &note), std::nullopt);
    EXPECT_EQ(HolidayList(s), (std::vector<CalendarDate>{Ymd(2026, 12, 24), Ymd(2026, 12, 25), Ymd(2027, 1, 1)}));
    // Walks the used slots, 1 to HolidayCount, and collects those with a name. They come in the
    // order of the list, by date, so the expected pairs of a row have to be written in date order
    // too.
    std::vector<std::pair<CalendarDate, std::string>> named;
    for (int i = 1; i <= s.HolidayCount; ++i)
        if (!s.Holidays[i].name.empty())
            named.emplace_back(s.Holidays[i].date, s.Holidays[i].name);
    EXPECT_EQ(named, row.named);

    if (row.leftOut.empty()) {
        EXPECT_EQ(note, QString());
        return;
    }
    EXPECT_NE(note.indexOf(QDir::toNativeSeparators(path())), -1) << note.toStdString();
    QStringList numbers;
    // The note lists at most ten line numbers and then counts the rest. The row with twelve bad
    // lines, 15 to 26, is expected to read "Names left out: 12, on these lines: 15, 16, 17, 18,
    // 19, 20, 21, 22, 23, 24 and 2 more."
    for (std::size_t i = 0; i < std::min<std::size_t>(row.leftOut.size(), 10); ++i)
        numbers << QString::number(row.leftOut[i]);
    const QString where = numbers.join(QStringLiteral(", "));
    const QString more = row.leftOut.size() > 10 ? QStringLiteral(" and %1 more").arg(row.leftOut.size() - 10) : QString();
    EXPECT_NE(note.indexOf(QStringLiteral("Names left out: %1, on these lines: %2%3.")
                               .arg(row.leftOut.size())
                               .arg(where, more)),
              -1)
        << note.toStdString();
    EXPECT_NE(note.indexOf(QStringLiteral("All the dates were read")), -1) << note.toStdString();
}

const std::string kTenKilobytes(10 * 1024, 'x');

// A bad line costs its own name and no other. The invalid text has the byte C3 followed by 28,
// which cannot continue a character, while the bytes in the row's other line are kJapaneseName in
// UTF-8. A name of 200 characters is taken and one of 201 is not. A second tab counts as a control
// character inside the name. Of two names for one date the first stays and the later line, 16, is
// reported. Another header ends the section, so lines below it are not reported.
INSTANTIATE_TEST_SUITE_P(
    Storage, DamagedNamesTest,
    ::testing::Values(
        DamagedNames{"AllTaken", {"12/25/2026\tChristmas Day", "1/1/2027\tNew Year"},
                     {{Ymd(2026, 12, 25), "Christmas Day"}, {Ymd(2027, 1, 1), "New Year"}}, {}},
        DamagedNames{"BlanksAroundTheNameAreTrimmed", {"12/25/2026\t  Christmas Day  "},
                     {{Ymd(2026, 12, 25), "Christmas Day"}}, {}},
        DamagedNames{"MissingTab", {"12/25/2026 Christmas Day", "1/1/2027\tNew Year"},
                     {{Ymd(2027, 1, 1), "New Year"}}, {15}},
        DamagedNames{"UnlistedDate", {"12/26/2026\tBoxing Day", "12/25/2026\tChristmas Day"},
                     {{Ymd(2026, 12, 25), "Christmas Day"}}, {15}},
        DamagedNames{"NotADate", {"Christmas\tChristmas Day", "2/30/2026\tNo such day"}, {}, {15, 16}},
        DamagedNames{"InvalidUtf8", {"12/25/2026\tNo\xC3\x28l", "1/1/2027\t\xE5\x85\x83\xE6\x97\xA5"},
                     {{Ymd(2027, 1, 1), kJapaneseName}}, {15}},
        DamagedNames{"ATenKilobyteLine", {"12/24/2026\t" + kTenKilobytes, "12/25/2026\tChristmas Day"},
                     {{Ymd(2026, 12, 25), "Christmas Day"}}, {15}},
        DamagedNames{"OneCharacterTooMany", {"12/24/2026\t" + std::string(201, 'e'), "1/1/2027\t" + std::string(200, 'e')},
                     {{Ymd(2027, 1, 1), std::string(200, 'e')}}, {15}},
        DamagedNames{"AControlCharacter", {"12/24/2026\tEve\x1B[31m", "12/25/2026\tChristmas\tDay"}, {}, {15, 16}},
        DamagedNames{"AnEmptyName", {"12/24/2026\t", "12/25/2026\t   "}, {}, {15, 16}},
        DamagedNames{"ADateNamedTwice", {"12/25/2026\tChristmas Day", "12/25/2026\tXmas"},
                     {{Ymd(2026, 12, 25), "Christmas Day"}}, {16}},
        DamagedNames{"EveryLineNamed",
                     {"x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}, {},
                     {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
        // Lines before the header, a section of another kind, and blank
        // lines belong to no name.
        DamagedNames{"OtherSectionsArePassedOver",
                     {"12/25/2026\tChristmas Day", "--- Later ----------", "1/1/2027\tNot a name of this section"},
                     {{Ymd(2026, 12, 25), "Christmas Day"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The extra line has the form of a name for the listed date, but no header stands above it. It
// must neither name the holiday nor be counted among the names left out.
TEST(SettingsFileNames, LinesBeforeTheSectionAreNotNames)
{
    const std::string bytes = FileWith("1", {"12/25/2026"}) + "12/25/2026\tStray\r\n";
    const SettingsFileContent content = ParseSettingsFile(bytes);
    ASSERT_TRUE(std::holds_alternative<CalendarSettings>(content));
    EXPECT_EQ(std::get<CalendarSettings>(content).Holidays, std::vector<Holiday>{Ymd(2026, 12, 25)});
    EXPECT_TRUE(std::get<CalendarSettings>(content).NameLinesLeftOut.empty());
}

// ---------------------------------------------------------------------------
// Files that are read

struct AcceptedFile {
    // Like the names in the other tables, this becomes part of the test's name.
    const char* name;
    std::string bytes;
    std::string weekend;                  // WeekendMask of the result
    std::vector<CalendarDate> holidays;   // the list after reading
};

void PrintTo(const AcceptedFile& row, std::ostream* os)
{
    *os << row.name;
}

class AcceptedFileTest : public SettingsFileTest, public ::testing::WithParamInterface<AcceptedFile> {};

TEST_P(AcceptedFileTest, ReplacesWeekendDaysAndHolidaysOnly)
{
    const AcceptedFile& row = GetParam();
    writeFile(row.bytes);
    CalendarState s = BusyState();
    const CalendarState before = s;

    // No pointer for a note is passed here; LoadCalendar also works without one.
    const std::optional<QString> error = LoadCalendar(s, folders());
    ASSERT_EQ(error, std::nullopt) << error->toStdString();
    EXPECT_EQ(WeekendMask(s.WeekendDays), row.weekend);
    EXPECT_EQ(HolidayList(s), row.holidays);
    // Looks at the slots above the list, where the busy state had a date in slot 50. In the row
    // with 100 holidays the loop starts at 101 and does nothing.
    for (int i = s.HolidayCount + 1; i <= kHolidayCapacity; ++i)
        EXPECT_TRUE(s.Holidays[i].date.isNull()) << "slot " << i;

    // Takes the result, puts the three replaceable members back to their old values and compares
    // the rest. Anything else the load had touched would remain and differ. Region is not put
    // back, so a row with a region section would fail here; those files have a table of their own.
    CalendarState untouched = s;
    untouched.WeekendDays = before.WeekendDays;
    untouched.HolidayCount = before.HolidayCount;
    untouched.Holidays = before.Holidays;
    EXPECT_EQ(untouched, before);
}

std::string Repeat(const std::string& line, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

// The bytes as a text editor saves them in UTF-16, with a byte order mark.
std::string Utf16(const std::string& ascii, bool bigEndian)
{
    // Puts a zero byte before or after each character, so "t" becomes 00 74 in big-endian and 74
    // 00 in little-endian order. This is right for ASCII alone; other bytes would come out as
    // wrong characters. The mark takes the first two bytes, which a row below cuts off with
    // substr(2).
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        if (bigEndian)
            out += '\0';
        out += c;
        if (!bigEndian)
            out += '\0';
    }
    return out;
}

// The same `size` bytes of noise on every run.
std::string Garbage(std::size_t size)
{
    // A linear congruential generator on 32 bits; unsigned arithmetic wraps, which the method
    // relies on. The top byte is used because the low bits of such a generator repeat after few
    // steps. The first step turns 12345 into 3554416254, which gives the byte 211.
    std::string out;
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        out += static_cast<char>(x >> 24);
    }
    return out;
}

// Gives the text lines for n dates, for example "1/1/2024" and "1/4/2024" for 2.
// EveryThirdDayFrom2024Dates has to use the same start and step, since a row takes its file from
// one and its expected list from the other.
std::vector<std::string> EveryThirdDayFrom2024(int n)
{
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back(FormatSettingsFileDate(Ymd(2024, 1, 1) + days{3 * i}).toStdString());
    return lines;
}

std::vector<CalendarDate> EveryThirdDayFrom2024Dates(int n)
{
    std::vector<CalendarDate> dates;
    for (int i = 0; i < n; ++i)
        dates.push_back(Ymd(2024, 1, 1) + days{3 * i});
    return dates;
}

// A file is accepted when its meaning is plain. CR, LF, CR LF and even CR CR LF count as one line
// end. The count is the number at the start of its line, so "+002" is 2, "1.9" is 1 and "1
// holiday" is 1. Dates come out sorted and without repeats: the five lines of the row with double
// dates leave three holidays. Expected lists must therefore be written in order and with each date
// once.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, AcceptedFileTest,
    ::testing::Values(
        AcceptedFile{"CrLfLineEnds", FileWith("2", {"12/25/1991", "1/5/2024"}), "X.....X",
                     {Ymd(1991, 12, 25), Ymd(2024, 1, 5)}},
        AcceptedFile{"LfLineEnds",
                     Join({"--- Weekends ----------", "false", "true", "false", "false", "false", "false", "false",
                           "--- Holidays ----------", "1", "7/4/2025"},
                          "\n"),
                     ".X.....", {Ymd(2025, 7, 4)}},
        AcceptedFile{"CrOnlyLineEnds",
                     Join({"--- Weekends ----------", "true", "false", "false", "false", "false", "false", "true",
                           "--- Holidays ----------", "2", "12/25/1991", "1/5/2024"},
                          "\r"),
                     "X.....X", {Ymd(1991, 12, 25), Ymd(2024, 1, 5)}},
        AcceptedFile{"MixedLineEnds", "h\ntrue\r\nfalse\nfalse\r\nfalse\nfalse\r\nfalse\ntrue\r\nh\n1\r\n3/1/2024\n",
                     "X.....X", {Ymd(2024, 3, 1)}},
        AcceptedFile{"LastLineWithoutLineEnd", FileWith("1").append("12/25/1991"), "X.....X", {Ymd(1991, 12, 25)}},
        AcceptedFile{"CrCrLfLineEnds",
                     Join({"--- Weekends ----------", "true", "false", "false", "false", "false", "true", "true",
                           "--- Holidays ----------", "2", "12/25/1991", "1/5/2024"},
                          "\r\r\n"),
                     "X....XX", {Ymd(1991, 12, 25), Ymd(2024, 1, 5)}},
        AcceptedFile{"StrayCrsAnywhereAroundTheItems",
                     Join({"\r--- Weekends ----------", "\rtrue", "false\r\r", "\r false \r", "false", "false",
                           "false", "true\r", "\r", "\r 1\r", "\r3/1/2024\r"}),
                     "X.....X", {Ymd(2024, 3, 1)}},
        AcceptedFile{"WeekendLinesIgnoreCaseAndSurroundingBlanks",
                     FileWithWeekend({" TRUE ", "True", "\ttrue\t", "tRuE", "FALSE", " False", "fAlSe\t"}),
                     "XXXX...", {}},
        AcceptedFile{"SixWeekendDaysLeaveOneWorkingDay",
                     FileWithWeekend({"true", "true", "true", "false", "true", "true", "true"}), "XXX.XXX", {}},
        AcceptedFile{"HeaderLinesAreNotCompared",
                     Join({"", "true", "false", "false", "false", "false", "false", "true", "Feiertage", "1",
                           "12/25/1991"}),
                     "X.....X", {Ymd(1991, 12, 25)}},
        AcceptedFile{"CountWithLeadingBlanks", FileWith("   2", {"1/5/2024", "12/25/2024"}), "X.....X",
                     {Ymd(2024, 1, 5), Ymd(2024, 12, 25)}},
        AcceptedFile{"CountWithTextAfterTheNumber", FileWith("1 holiday", {"1/5/2024"}), "X.....X",
                     {Ymd(2024, 1, 5)}},
        AcceptedFile{"CountWithLeadingZerosAndASign", FileWith("+002", {"1/5/2024", "12/25/2024"}), "X.....X",
                     {Ymd(2024, 1, 5), Ymd(2024, 12, 25)}},
        AcceptedFile{"CountWithAFraction", FileWith("1.9", {"1/5/2024"}), "X.....X", {Ymd(2024, 1, 5)}},
        AcceptedFile{"LinesAfterTheListAreIgnored",
                     FileWith("1", {"1/5/2024", "2/30/2024", "garbage", "12/25/1991"}) + "\x01\x02\xFF", "X.....X",
                     {Ymd(2024, 1, 5)}},
        AcceptedFile{"DatesWithLeadingZerosAndBlanks", FileWith("3", {"01/05/2024", "09/9/2024", " 3/07/2024 "}),
                     "X.....X", {Ymd(2024, 1, 5), Ymd(2024, 3, 7), Ymd(2024, 9, 9)}},
        AcceptedFile{"DatesOutOfOrderAreSorted",
                     FileWith("4", {"12/25/2024", "1/5/2024", "12/25/1991", "2/29/2024"}), "X.....X",
                     {Ymd(1991, 12, 25), Ymd(2024, 1, 5), Ymd(2024, 2, 29), Ymd(2024, 12, 25)}},
        AcceptedFile{"DateListedTwiceIsListedOnce",
                     FileWith("5", {"1/5/2024", "1/1/2024", "01/05/2024", "1/5/2024", "12/25/1991"}), "X.....X",
                     {Ymd(1991, 12, 25), Ymd(2024, 1, 1), Ymd(2024, 1, 5)}},
        AcceptedFile{"OneHundredHolidays", FileWith("100", EveryThirdDayFrom2024(100)), "X.....X",
                     EveryThirdDayFrom2024Dates(100)},
        AcceptedFile{"FirstAndLastSupportedDays", FileWith("2", {"12/31/9999", "1/1/0001"}), "X.....X",
                     {Ymd(1, 1, 1), Ymd(9999, 12, 31)}},
        AcceptedFile{"LongPaddingWithinTheReadLimit", FileWith(Repeat(" ", 30000) + "1", {"1/5/2024"}), "X.....X",
                     {Ymd(2024, 1, 5)}}),
    [](const ::testing::TestParamInfo<AcceptedFile>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Files that are refused

struct BadFile {
    const char* name;
    std::string bytes;
    Kind kind;
    // Lines count from 1; 0 stands for a problem of the whole file, for which the message needs no
    // line.
    int line;
};

void PrintTo(const BadFile& row, std::ostream* os)
{
    *os << row.name;
}

class BadFileTest : public SettingsFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, LeavesTheStateAsItWasAndNamesFileAndProblem)
{
    const BadFile& row = GetParam();

    // The bytes are first parsed directly, which gives the exact kind and line, and then go
    // through a real file. The problem from the first step is used to check the message from the
    // second, so the user's text must contain the very description of that problem.
    const SettingsFileContent content = ParseSettingsFile(row.bytes);
    const auto* problem = std::get_if<SettingsFileProblem>(&content);
    ASSERT_NE(problem, nullptr) << "the file was accepted";
    EXPECT_EQ(problem->kind, row.kind);
    EXPECT_EQ(problem->line, row.line);

    writeFile(row.bytes);
    const QString error = expectLoadRefused();
    EXPECT_NE(error.indexOf(DescribeSettingsFileProblem(*problem)), -1) << error.toStdString();
    // After a refused Read the window still shows what it showed before, so
    // the message must not send the user to Save as the way out.
    EXPECT_TRUE(error.contains(QStringLiteral("left as it is"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("text editor"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("use Save"), Qt::CaseInsensitive)) << error.toStdString();
    if (row.line > 0) {
        EXPECT_NE(error.indexOf(QStringLiteral("line %1").arg(row.line), 0, Qt::CaseInsensitive), -1)
            << error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, BadFileTest,
    ::testing::Values(
        BadFile{"EmptyFile", "", Kind::Empty, 0},
        BadFile{"SavedAsUtf16LittleEndian", Utf16(FileWith("1", {"1/5/2024"}), false), Kind::NotText, 0},
        BadFile{"SavedAsUtf16BigEndian", Utf16(FileWith("1", {"1/5/2024"}), true), Kind::NotText, 0},
        BadFile{"SavedAsUtf16WithoutByteOrderMark", Utf16(FileWith("1", {"1/5/2024"}), false).substr(2),
                Kind::NotText, 0},
        BadFile{"BinaryGarbage", Garbage(2048), Kind::NotText, 0},
        BadFile{"YesAndNoAsWeekendLines", FileWithWeekend({"yes", "no", "no", "no", "no", "no", "yes"}),
                Kind::BadWeekendLine, 2},
        BadFile{"EmptyWeekendLine", FileWithWeekend({"true", "false", "", "false", "false", "false", "true"}),
                Kind::BadWeekendLine, 4},
        BadFile{"DigitAsAWeekendLine", FileWithWeekend({"true", "false", "false", "1", "false", "false", "true"}),
                Kind::BadWeekendLine, 5},
        BadFile{"MinusOneAsAWeekendLine",
                FileWithWeekend({"true", "false", "false", "false", "-1", "false", "true"}), Kind::BadWeekendLine, 6},
        BadFile{"WeekendWordWithMoreAfterIt",
                FileWithWeekend({"true", "false", "false", "false", "false", "truex", "true"}), Kind::BadWeekendLine,
                7},
        BadFile{"WeekendWordWithABlankInside",
                FileWithWeekend({"true", "false", "false", "false", "false", "false", "t rue"}), Kind::BadWeekendLine,
                8},
        BadFile{"NonAsciiWeekendWord",
                FileWithWeekend({"tr\xC3\xBC" "e", "false", "false", "false", "false", "false", "true"}),
                Kind::BadWeekendLine, 2},
        BadFile{"WeekendWordWithANulByte",
                FileWithWeekend({"true", std::string("false\0", 6), "false", "false", "false", "false", "true"}),
                Kind::NotText, 0},
        BadFile{"CountThatIsNoNumber", FileWith("abc", {"1/5/2024"}), Kind::BadCount, 10},
        BadFile{"EmptyCountLine", FileWith(""), Kind::BadCount, 10},
        BadFile{"CountOfOnlyASign", FileWith("-"), Kind::BadCount, 10},
        BadFile{"EndsInTheWeekendLines", Join({"--- Weekends ----------", "true", "false"}), Kind::EndsEarly, 4},
        BadFile{"EndsAfterTheHolidayHeader", Join(kStartLines), Kind::EndsEarly, 10},
        BadFile{"EndsBeforeTheLastHoliday", FileWith("3", {"1/5/2024", "1/6/2024"}), Kind::EndsEarly, 13},
        BadFile{"CountBelowZero", FileWith("-1"), Kind::BadCount, 10},
        BadFile{"CountAboveTheCapacity", FileWith("101", EveryThirdDayFrom2024(101)), Kind::BadCount, 10},
        BadFile{"CountOutsideSixteenBits", FileWith("99999"), Kind::BadCount, 10},
        BadFile{"CountFarOutsideSixteenBits", FileWith("1e300"), Kind::BadCount, 10},
        BadFile{"ThirtiethOfFebruary", FileWith("1", {"2/30/2024"}), Kind::BadDate, 11},
        BadFile{"TwentyNinthOfFebruaryInACommonYear", FileWith("1", {"2/29/2023"}), Kind::BadDate, 11},
        BadFile{"LettersAsAHoliday", FileWith("1", {"abc"}), Kind::BadDate, 11},
        BadFile{"EmptyHolidayLine", FileWith("1", {""}), Kind::BadDate, 11},
        BadFile{"MonthThirteen", FileWith("1", {"13/1/2024"}), Kind::BadDate, 11},
        BadFile{"DayZero", FileWith("1", {"1/0/2024"}), Kind::BadDate, 11},
        BadFile{"YearZero", FileWith("1", {"1/5/0000"}), Kind::BadDate, 11},
        BadFile{"TwoDigitYear", FileWith("1", {"1/5/24"}), Kind::BadDate, 11},
        BadFile{"FiveDigitYear", FileWith("1", {"1/5/20245"}), Kind::BadDate, 11},
        BadFile{"IsoDate", FileWith("1", {"2024-01-05"}), Kind::BadDate, 11},
        BadFile{"DateFollowedByATime", FileWith("1", {"1/5/2024 12:00"}), Kind::BadDate, 11},
        BadFile{"DateWithANulByte", FileWith("1", {std::string("1/5/2024\0", 9)}), Kind::NotText, 0},
        BadFile{"BadDateAfterGoodOnes", FileWith("3", {"1/5/2024", "12/25/1991", "12/32/1991"}), Kind::BadDate, 13},
        BadFile{"SevenWeekendDays", FileWithWeekend({"true", "true", "true", "true", "true", "true", "true"}),
                Kind::NoWorkingDay, 0},
        BadFile{"SevenWeekendDaysInOtherSpellings",
                FileWithWeekend({"TRUE", " true", "True ", "true", "tRUE", "\ttrue", "true"}), Kind::NoWorkingDay,
                0},
        BadFile{"UnknownRegion", FileWith("1", {"1/5/2024"}) + Join({"--- Region ----------", "QQ"}),
                Kind::UnknownRegion, 13},
        BadFile{"RegionCodeWithAnUnderscore", FileWith("0") + Join({"--- Region ----------", "DE_BY"}),
                Kind::UnknownRegion, 12},
        BadFile{"EmptyRegionLine", FileWith("0") + Join({"--- Region ----------", ""}), Kind::UnknownRegion, 12},
        BadFile{"EndsAfterTheRegionHeader", FileWith("0") + Join({"--- Region ----------"}), Kind::EndsEarly, 12},
        BadFile{"SecondRegionUnknown",
                FileWith("0") + Join({"--- Region ----------", "DE", "--- Region ----------", "XX-1"}),
                Kind::UnknownRegion, 14}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The region section

// Saturday and Sunday off, one holiday and the region of `code`.
CalendarState StateWithRegion(const char* code, RegionDayChoices choices = {})
{
    // The one listed holiday, 30 March 2027, is a Tuesday right after Easter Monday, so a listed
    // day and a day from the region stand side by side and are easy to tell apart. For an unknown
    // code value() throws, which fails the test at once instead of giving a state without a
    // region.
    CalendarState s;
    SetStartupDefaults(s, Ymd(2027, 3, 15));
    AddHoliday(s, Ymd(2027, 3, 30));
    if (*code)
        s.Region = LoadRegion(QString::fromLatin1(code), choices).value();
    return s;
}

TEST_F(SettingsFileTest, RegionIsSavedAfterTheListAndReadBack)
{
    // The file keeps the region's code and not its days. Reading therefore has to build the region
    // again from the code, and the comparison with saved.Region shows that the result is the same.
    const CalendarState saved = StateWithRegion("DE-BY");
    ASSERT_EQ(SaveCalendar(saved, folders()), std::nullopt);
    EXPECT_EQ(readFile(), FileWith("1", {"3/30/2027"}) + Join({"--- Region ----------", "DE-BY"}));

    CalendarState loaded = BusyState();
    ASSERT_EQ(LoadCalendar(loaded, folders()), std::nullopt);
    EXPECT_EQ(loaded.Region, saved.Region);
    ASSERT_NE(loaded.Region.find(Ymd(2027, 3, 29)), nullptr);   // Easter Monday
    EXPECT_EQ(HolidayList(loaded), std::vector<CalendarDate>{Ymd(2027, 3, 30)});
    // The region's days stay out of the list.
    EXPECT_EQ(loaded.HolidayCount, 1);

    // A file without a region takes the region away again.
    writeFile(FileWith("0"));
    // Loads into the state that has just received a region, not into a new one. A load that set
    // the region only when the file has a section would leave Bavaria's days in place here.
    ASSERT_EQ(LoadCalendar(loaded, folders()), std::nullopt);
    EXPECT_TRUE(loaded.Region.isNone());
}

TEST_F(SettingsFileTest, TheRegionsChoicesOfDaysAreSavedAfterItsCodeAndReadBack)
{
    // name: (choices, the lines after the code)
    const std::vector<std::pair<RegionDayChoices, std::vector<std::string>>> table = {
        {{true, false}, {"bank holidays"}},
        {{false, true}, {"optional days"}},
        {{true, true}, {"bank holidays", "optional days"}},
        {{false, false}, {}},
    };
    // Each choice that is on gets one line after the code, bank holidays before optional days, and
    // a choice that is off gets none. With both off the section is just the header and "DE", the
    // same as a file written without choices.
    for (const auto& [choices, lines] : table) {
        const CalendarState saved = StateWithRegion("DE", choices);
        ASSERT_EQ(SaveCalendar(saved, folders()), std::nullopt);
        std::vector<std::string> section{"--- Region ----------", "DE"};
        section.insert(section.end(), lines.begin(), lines.end());
        EXPECT_EQ(readFile(), FileWith("1", {"3/30/2027"}) + Join(section));
        CalendarState loaded = BusyState();
        ASSERT_EQ(LoadCalendar(loaded, folders()), std::nullopt);
        EXPECT_EQ(loaded.Region.choices, choices);
        EXPECT_EQ(loaded.Region, saved.Region);
        // 24 December 2027, a Friday, is a bank holiday in Germany.
        EXPECT_EQ(loaded.Region.find(Ymd(2027, 12, 24)) != nullptr, choices.bankHolidays);
    }
}

TEST_F(SettingsFileTest, WithoutARegionTheFileIsWhatItWasBeforeRegions)
{
    // The region is first set and then taken away, so the test would notice any trace it leaves in
    // the saved text.
    CalendarState s = StateWithRegion("US");
    s.Region = {};
    ASSERT_EQ(SaveCalendar(s, folders()), std::nullopt);
    EXPECT_EQ(readFile(), FileWith("1", {"3/30/2027"}));
    EXPECT_EQ(FormatSettingsFile(CalendarSettingsOf(BusyState())).toStdString().find("Region"), std::string::npos);
}

struct RegionFile {
    const char* name;
    std::string tail;        // the lines after a list of no holidays
    const char* region;      // the code read; "" for none
};

void PrintTo(const RegionFile& row, std::ostream* os)
{
    *os << row.name;
}

class RegionFileTest : public SettingsFileTest, public ::testing::WithParamInterface<RegionFile> {};

TEST_P(RegionFileTest, ReadsTheRegionOfHandWrittenFiles)
{
    const RegionFile& row = GetParam();
    writeFile(FileWith("0") + row.tail);
    CalendarState s = BusyState();
    const std::optional<QString> error = LoadCalendar(s, folders());
    ASSERT_EQ(error, std::nullopt) << error->toStdString();
    // The code is expected in the spelling of the region data and not of the file: "de-by" is read
    // as "DE-BY".
    EXPECT_EQ(s.Region.code, row.region);
    // An expected code of "" has its end mark as the first character, so !*row.region is true
    // exactly for the rows without a region. Those must have no days, and all others must have
    // some.
    EXPECT_EQ(s.Region.holidays().empty(), !*row.region);
}

// The header has to match as a whole: "--- Regions ----------" starts no region section, and the
// "FR" below it is passed over. The row with a names section names a date that is not in the empty
// list; that name is left out, but the region after it is still read.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, RegionFileTest,
    ::testing::Values(RegionFile{"LowerCaseCode", Join({"--- Region ----------", "de-by"}), "DE-BY"},
                      RegionFile{"BlanksAndLfLineEnds", Join({"--- Region ----------", "  GB  "}, "\n"), "GB"},
                      RegionFile{"AfterASectionNotKnownHere",
                                 Join({"--- Names ----------", "1/5/2024\tNew Year", "--- Region ----------", "JP"}),
                                 "JP"},
                      RegionFile{"NoLineEndAfterTheCode", Join({"--- Region ----------"}) + "CN", "CN"},
                      RegionFile{"OtherLinesOnly", Join({"# a note", "--- Regions ----------", "FR"}), ""},
                      // Lines after the code that this program does not know
                      // are passed over, as a program before the choices
                      // passes over the choices.
                      RegionFile{"UnknownLinesAfterTheCode", Join({"--- Region ----------", "DE", "half days"}), "DE"},
                      RegionFile{"ChoicesInAnyCase", Join({"--- Region ----------", "DE", "Bank Holidays"}), "DE"}),
    [](const ::testing::TestParamInfo<RegionFile>& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, MissingFileIsReportedAndChangesNothing)
{
    // No file has been written in this test. Here the message does point to Save, unlike the one
    // for a damaged file, where saving would replace what the user might still repair by hand.
    const QString error = expectLoadRefused();
    EXPECT_NE(error.indexOf(QStringLiteral("no such file")), -1) << error.toStdString();
    EXPECT_NE(error.indexOf(QStringLiteral("Save")), -1) << error.toStdString();
}

TEST_F(SettingsFileTest, FolderInPlaceOfTheFileIsReportedAndChangesNothing)
{
    // A folder has the very name of the file, so a check for mere existence would pass. The helper
    // makes sure that the message gives the path and the state stays unchanged.
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("daytab.dat")));
    expectLoadRefused();
}

TEST_F(SettingsFileTest, UnreadableFileIsReportedAndChangesNothing)
{
    // Permission bits do not stop root from reading, so the file would load and the test would
    // fail for no fault of the program.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    writeFile(FileWith("1", {"1/5/2024"}));
    // Leaves the write permission alone, so the file exists and is of the right kind but cannot be
    // opened for reading.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    expectLoadRefused();
}

// ---------------------------------------------------------------------------
// Large files: only the start of the file is ever read.  The files are made
// 4 GiB long with a hole at the end, which costs no disk space; reading all
// of one would take seconds and gigabytes of memory.

constexpr qint64 kHugeFileSize = qint64{4} * 1024 * 1024 * 1024;

class HugeFileTest : public SettingsFileTest {
protected:
    // The given start is written normally, and resize then stretches the file to its full length;
    // the added part reads as zero bytes. The size is computed in qint64, as 4,294,967,296 does
    // not fit into 32 bits.
    void writeHugeFile(const std::string& start) const
    {
        writeFile(start);
        QFile f(path());
        ASSERT_TRUE(f.resize(kHugeFileSize));
    }

    // Loads and returns how long it took.
    std::chrono::milliseconds timedLoad(CalendarState& s, std::optional<QString>& error) const
    {
        // The steady clock never goes back, so a change of the system time cannot spoil the
        // measurement. The error comes out through a parameter because the time takes the return
        // value.
        const auto start = std::chrono::steady_clock::now();
        error = LoadCalendar(s, folders());
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }
};

TEST_F(HugeFileTest, TrailingLinesAfterAValidFileAreNeverRead)
{
    // The repeated line has 25 bytes with its line end, so about a million bytes of ordinary text
    // follow the list before the hole begins. They belong to no section, which is why the file is
    // accepted although it goes on past the read limit.
    writeHugeFile(FileWith("2", {"12/25/1991", "1/5/2024"}) + Repeat("this line is never read\r\n", 40000));
    CalendarState s = BusyState();
    std::optional<QString> error;
    const auto elapsed = timedLoad(s, error);
    ASSERT_EQ(error, std::nullopt);
    EXPECT_EQ(HolidayList(s), (std::vector<CalendarDate>{Ymd(1991, 12, 25), Ymd(2024, 1, 5)}));
    // Generous for the start of a file, but far too short for reading 4 GiB. Should a change make
    // the loader read everything, this is the check meant to notice.
    EXPECT_LT(elapsed.count(), 250);
}

TEST_F(HugeFileTest, LineThatNeverEndsIsRefused)
{
    // After the "1" the rest of the file is one line without an end. The message has to name that
    // line, and the load must give up within the same time as for a file that is accepted.
    writeHugeFile(FileWith("1") + "1");   // line 11 goes on to the end of the file
    CalendarState s = BusyState();
    const CalendarState before = s;
    std::optional<QString> error;
    const auto elapsed = timedLoad(s, error);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->toStdString().find(nativePath()), std::string::npos) << error->toStdString();
    EXPECT_NE(error->indexOf(QStringLiteral("line 11")), -1) << error->toStdString();
    EXPECT_EQ(s, before);
    EXPECT_LT(elapsed.count(), 250);
}

// A line that starts inside the read limit and goes on past it must not be
// taken for the whole line: "1/5/2024" cut after "1/5/202" or "12/25/1991"
// cut after "12/25/19" would otherwise read as another date or fail as one.
TEST_F(SettingsFileTest, LineCutByTheReadLimitIsNotTakenAsComplete)
{
    const std::string head = FileWith("1");
    const std::string date = "12/25/1991";
    for (std::size_t keep : {std::size_t{0}, std::size_t{5}, date.size()}) {
        // Pads line 1 so that exactly `keep` characters of line 11 fall inside the limit.
        const std::size_t pad = static_cast<std::size_t>(kSettingsFileReadLimit) - head.size() - keep;
        std::string bytes = std::string(pad, ' ') + head + date + "\r\n";
        ASSERT_EQ(bytes.substr(static_cast<std::size_t>(kSettingsFileReadLimit) - keep, date.size()), date);
        bytes += Repeat("x\r\n", 10);   // the file goes on past the limit
        writeFile(bytes);

        SCOPED_TRACE(testing::Message() << "keep " << keep);
        const QString error = expectLoadRefused();
        EXPECT_NE(error.indexOf(QStringLiteral("too large")), -1) << error.toStdString();
    }
}

// What lies past the read limit is never read, so a section that goes on
// past it is refused rather than read in part: the dates after the limit
// would be lost by the next Save without a word.
TEST_F(SettingsFileTest, SectionThatGoesOnPastTheReadLimitIsRefused)
{
    // The holiday list is complete long before the limit, and the same length of text outside a
    // section would be passed over. It is the header of a section that makes the difference here.
    const std::string padding(static_cast<std::size_t>(kSettingsFileReadLimit), 'x');
    writeFile(FileWith("1", {"1/5/2024"}) + "--- Working days ----------\r\n" + padding + "\r\n2/14/2026\r\n");
    const QString error = expectLoadRefused();
    EXPECT_NE(error.indexOf(QStringLiteral("too large")), -1) << error.toStdString();
}

TEST(SettingsFileParse, StartOfALongerFileNeedsEveryLineComplete)
{
    // wholeFile tells the parser whether a last line without a line end is finished. "1/5/20" at
    // the end of a whole file is a bad date, as its year has two digits; at the end of a part that
    // was cut off it could be the start of "1/5/2024", so the answer is TooLarge instead.
    const std::string complete = FileWith("1", {"1/5/2024"});
    const std::string cut = FileWith("1").append("1/5/20");
    const struct {
        const char* name;
        std::string bytes;
        bool wholeFile;
        std::optional<Kind> problem;
    } rows[] = {
        {"complete, whole file", complete, true, std::nullopt},
        {"complete, start of a longer file", complete, false, std::nullopt},
        {"unterminated last line, whole file", complete.substr(0, complete.size() - 2), true, std::nullopt},
        {"unterminated last line, start of a longer file", complete.substr(0, complete.size() - 2), false,
         Kind::TooLarge},
        {"cut date, whole file", cut, true, Kind::BadDate},
        {"cut date, start of a longer file", cut, false, Kind::TooLarge},
        {"cut count, start of a longer file", Join(kStartLines) + "1", false, Kind::TooLarge},
    };
    for (const auto& row : rows) {
        const SettingsFileContent content = ParseSettingsFile(row.bytes, row.wholeFile);
        // An empty problem in the row means that the bytes are accepted, and each such row has the
        // same single holiday.
        if (!row.problem) {
            const auto* settings = std::get_if<CalendarSettings>(&content);
            ASSERT_NE(settings, nullptr) << row.name;
            EXPECT_EQ(ListedDates(settings->Holidays), std::vector<CalendarDate>{Ymd(2024, 1, 5)}) << row.name;
        } else {
            const auto* problem = std::get_if<SettingsFileProblem>(&content);
            ASSERT_NE(problem, nullptr) << row.name;
            EXPECT_EQ(problem->kind, *row.problem) << row.name;
        }
    }
}

// ---------------------------------------------------------------------------
// An installed program

// An installed program writes only the user's own file, even where it could
// write beside itself (as root can), and reads that file back; a shared
// default beside it is still read until the user's file exists.
TEST_F(SettingsFileTest, InstalledProgramNeverWritesBesideItself)
{
    // The third member marks the program as installed. The folder of the program is the writable
    // temporary folder, confirmed below, so it is this mark and not a missing permission that
    // sends the save to the user's folder.
    const SettingsFileFolders installed{dir(), QDir(dir()).filePath(QStringLiteral("user")), true};
    const QString userFile = QDir(installed.user).filePath(QStringLiteral("daytab.dat"));
    ASSERT_TRUE(QFileInfo(dir()).isWritable());
    EXPECT_EQ(SettingsFileToSave(installed), userFile);

    writeFile(FileWith("1", {"12/25/1991"}));
    CalendarState s = BusyState();
    ASSERT_EQ(LoadCalendar(s, installed), std::nullopt);
    EXPECT_EQ(HolidayList(s), std::vector<CalendarDate>{Ymd(1991, 12, 25)});

    const CalendarState saved = BusyState();
    // The user's folder does not exist before this save. Afterwards the file beside the program
    // still has its old bytes, and reading switches over to the user's file because that one now
    // exists.
    ASSERT_EQ(SaveCalendar(saved, installed), std::nullopt);
    EXPECT_EQ(readFile(), FileWith("1", {"12/25/1991"})) << "the file beside the program was written";
    QFile user(userFile);
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), FormatSettingsFile(CalendarSettingsOf(saved)));
    EXPECT_EQ(SettingsFileToRead(installed), userFile);

    // No user's folder known: nothing to save to, rather than the program's folder.
    EXPECT_EQ(SettingsFileToSave({dir(), QString(), true}), QString());
}

// The installed desktop entry at its place from bin/ marks an installed
// program's folder; a build or a copy has none.
TEST_F(SettingsFileTest, InstalledProgramFolderIsKnownByTheInstalledDesktopEntry)
{
    const QDir root(dir());
    ASSERT_TRUE(root.mkpath(QStringLiteral("usr/bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("usr/share/applications")));
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    // At this point the folders are there but the entry is not, so a share/applications folder
    // alone does not make an installed program.
    EXPECT_FALSE(IsInstalledProgramFolder(bin));
    ASSERT_TRUE(root.mkpath(QStringLiteral("usr/share/applications/daytab.desktop")));
    EXPECT_FALSE(IsInstalledProgramFolder(bin)) << "a folder of that name is no desktop entry";
    // The folder has to go before a file of the same name can be created.
    ASSERT_TRUE(root.rmdir(QStringLiteral("usr/share/applications/daytab.desktop")));
    QFile entry(root.filePath(QStringLiteral("usr/share/applications/daytab.desktop")));
    // The entry stays empty; its being there as an ordinary file is enough, and its content plays
    // no part in the answer.
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    EXPECT_TRUE(IsInstalledProgramFolder(bin));
    EXPECT_FALSE(IsInstalledProgramFolder(root.path())) << "the folder above the prefix";
}

// ---------------------------------------------------------------------------
// Failed saves

// A program folder that is not there cannot be written either, so the file
// goes to the user's folder; here a file stands in the way of that folder.
TEST_F(SettingsFileTest, SaveWhenTheUsersFolderCannotBeCreatedIsReported)
{
    const QString missing = QDir(dir()).filePath(QStringLiteral("no/such/folder"));
    const QString blocker = QDir(dir()).filePath(QStringLiteral("blocker"));
    {
        // The inner block closes the file before the save runs. What counts is that an ordinary
        // file bears this name.
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The user's folder would have to be created below an ordinary file, which the system refuses
    // to everyone. So this test needs no exception for root, unlike those that rely on
    // permissions.
    const SettingsFileFolders where{missing, QDir(blocker).filePath(QStringLiteral("daytab"))};
    const QString userFile = QDir(where.user).filePath(QStringLiteral("daytab.dat"));
    ASSERT_EQ(SettingsFileToSave(where), userFile);

    const std::optional<QString> error = SaveCalendar(BusyState(), where);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->indexOf(QDir::toNativeSeparators(userFile)), -1) << error->toStdString();
    EXPECT_NE(error->indexOf(QStringLiteral("could not be created")), -1) << error->toStdString();
    // The file in the way must be neither removed nor written, and the program's folder must not
    // be created as a way out.
    EXPECT_TRUE(QFileInfo(blocker).isFile());
    EXPECT_EQ(QFileInfo(blocker).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(SettingsFileTest, SaveOntoAFolderIsReportedAndLeavesTheFolder)
{
    // A save that makes room by deleting what stands at the path would lose the folder, and one
    // that gives up halfway could leave a temporary file. The listing below shows that neither has
    // happened.
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("daytab.dat")));
    const std::optional<QString> error = SaveCalendar(BusyState(), folders());
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->toStdString().find(nativePath()), std::string::npos) << error->toStdString();
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("daytab.dat")});
}

TEST_F(SettingsFileTest, WriteProtectedFileIsReportedAndKept)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes files without write permission";
    writeFile(FileWith("0"));
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    const std::optional<QString> error = SaveCalendar(BusyState(), folders());
    // Comes before the first check that can end the test, so the file is writable again even if
    // that check fails.
    EXPECT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->toStdString().find(nativePath()), std::string::npos) << error->toStdString();
    // The folder is writable, so a new file could well have been moved over the old one. The
    // unchanged content shows that the write protection of the file itself is respected.
    EXPECT_EQ(readFile(), FileWith("0"));
}

TEST_F(SettingsFileTest, WriteProtectedFileStillReads)
{
    // Reading must not ask for write access. An owner with nothing but read permission is enough
    // for a load, for example with a default file that an administrator has protected.
    writeFile(FileWith("1", {"1/5/2024"}));
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    CalendarState s = BusyState();
    EXPECT_EQ(LoadCalendar(s, folders()), std::nullopt);
    EXPECT_EQ(HolidayList(s), std::vector<CalendarDate>{Ymd(2024, 1, 5)});
}

// What an interrupted save may leave: temporary files of the program's own,
// hidden and named ".daytab.dat.daytab-tmp-" and six letters or digits.  The
// next save removes those that are ordinary files of the user's own and
// older than a minute, and nothing else: backups and look-alikes beside the
// file survive.
TEST_F(SettingsFileTest, SaveRemovesOnlyItsOwnStaleTemporaryFiles)
{
    writeFile(FileWith("0"));
    const QDir folder(dir());
    const QString stale = QStringLiteral(".daytab.dat.daytab-tmp-AbC12z");
    // Most of these names miss the pattern in one place: four or seven characters at the end
    // instead of six, a dash among them, no dot in front, or another file's name. The others are
    // copies as users or editors name them. All of them are made old below, so age cannot be what
    // keeps them.
    const QStringList kept = {
        QStringLiteral("daytab.dat.backup"),   QStringLiteral("daytab.dat.before"),
        QStringLiteral("daytab.dat.origin"),   QStringLiteral("daytab.dat.AbCdEf"),
        QStringLiteral("holidays.ics.rescue"), QStringLiteral(".daytab.dat.daytab-tmp-AbC1"),
        QStringLiteral(".daytab.dat.daytab-tmp-AbC12zz"), QStringLiteral(".daytab.dat.daytab-tmp-AbC-2z"),
        QStringLiteral("daytab.dat.daytab-tmp-AbC12z"),   QStringLiteral(".other.dat.daytab-tmp-AbC12z"),
    };
    // Sets the time of last change 120 seconds back, twice the minute that a temporary file has to
    // reach. It must run after the file is written, as writing would set the time to now again.
    const auto backdate = [&](const QString& name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << name.toStdString();
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    };
    for (const QString& name : kept + QStringList{stale}) {
        test::WriteBytes(folder.filePath(name), "left\r\n");
        backdate(name);
    }
    // One of the pattern from the last minute: maybe another save's.
    const QString fresh = QStringLiteral(".daytab.dat.daytab-tmp-Fresh1");
    // This name fits the pattern with its six characters, and the file is not dated back. Its age
    // alone keeps it.
    test::WriteBytes(folder.filePath(fresh), "new\r\n");
    // A link and a folder of the pattern, and a file of another user's.
    ASSERT_EQ(symlink("daytab.dat", QFile::encodeName(folder.filePath(QStringLiteral(".daytab.dat.daytab-tmp-LinkMe"))).constData()),
              0);
    ASSERT_TRUE(folder.mkdir(QStringLiteral(".daytab.dat.daytab-tmp-Folder")));
    QStringList expected = kept + QStringList{QStringLiteral("daytab.dat"), fresh,
                                              QStringLiteral(".daytab.dat.daytab-tmp-LinkMe"),
                                              QStringLiteral(".daytab.dat.daytab-tmp-Folder")};
    // Giving a file to another user takes root's rights, so this part runs for root alone. The
    // file fits the pattern and is old enough, which leaves its owner as the one reason to keep
    // it.
    if (geteuid() == 0) {
        const QString theirs = QStringLiteral(".daytab.dat.daytab-tmp-NoBody");
        test::WriteBytes(folder.filePath(theirs), "theirs\r\n");
        backdate(theirs);
        ASSERT_EQ(chown(QFile::encodeName(folder.filePath(theirs)).constData(), test::kNobody, test::kNobody), 0);
        expected.append(theirs);
    }

    ASSERT_EQ(SaveCalendar(BusyState(), folders()), std::nullopt);
    // Lists are compared in order, and expected was put together in another one.
    expected.sort();
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(readFile(), FormatSettingsFile(CalendarSettingsOf(BusyState())).toStdString());
    for (const QString& name : kept)
        EXPECT_EQ(test::FileBytes(folder.filePath(name)), "left\r\n") << name.toStdString();
}

// ---------------------------------------------------------------------------
// Things that are not ordinary files, and links

// A named pipe, a device (reached through a link of the user's own) and a
// socket are refused by Read and by Save at once, with a message that says
// what they are.  Read must not wait for a writer to the pipe.
TEST_F(SettingsFileTest, NamedPipeDeviceAndSocketAreRefusedAtOnce)
{
    // The POSIX calls below take bytes and not a QString; encodeName gives the same name that
    // QFile uses on disk.
    const QByteArray native = QFile::encodeName(path());
    const struct {
        const char* name;
        std::function<bool()> make;
        const char* what;
    } rows[] = {
        {"named pipe", [&] { return mkfifo(native.constData(), 0600) == 0; }, "named pipe (FIFO)"},
        {"device", [&] { return symlink("/dev/null", native.constData()) == 0; }, "a device"},
        {"socket",
         [&] {
             // Binding to a path creates the socket's file, and closing the descriptor does not
             // remove it, so the file stays for the test. The address starts as zeros and the path
             // must be shorter than sun_path, which leaves at least one zero byte to end it.
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (fd < 0 || static_cast<std::size_t>(native.size()) >= sizeof address.sun_path)
                 return false;
             std::copy(native.begin(), native.end(), address.sun_path);
             const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
             close(fd);
             return bound;
         },
         "a socket"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.make());
        // Opening a pipe for reading normally blocks until a writer opens it. The load therefore
        // runs in a thread of its own, where a blocked call can be noticed after a second instead
        // of stopping the whole test program.
        auto read = std::async(std::launch::async, [&] {
            CalendarState s = BusyState();
            return LoadCalendar(s, folders());
        });
        if (read.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
            ADD_FAILURE() << "Read still waits after a second";
            // A writer that comes and goes lets the waiting open return.
            close(open(native.constData(), O_WRONLY | O_NONBLOCK));
        }
        // get() waits for the thread, which is why the branch above first has to release a load
        // that still hangs.
        const std::optional<QString> readError = read.get();
        ASSERT_TRUE(readError.has_value());
        EXPECT_TRUE(readError->contains(QString::fromLatin1(row.what))) << readError->toStdString();
        EXPECT_TRUE(readError->contains(QDir::toNativeSeparators(path()))) << readError->toStdString();

        // A save matters here as much as a load: written to /dev/null, the settings would be gone
        // although each write succeeds.
        const std::optional<QString> saveError = SaveCalendar(BusyState(), folders());
        ASSERT_TRUE(saveError.has_value());
        EXPECT_TRUE(saveError->contains(QString::fromLatin1(row.what))) << saveError->toStdString();
        EXPECT_EQ(entries(), QStringList{QStringLiteral("daytab.dat")});
        // All rows use the same path, so each thing has to be gone before the next one is made.
        ASSERT_EQ(unlink(native.constData()), 0);
    }
}

// A link of the user's own, for example into a synced folder, is read and
// written through; the link stays a link.
TEST_F(SettingsFileTest, OwnLinkIsReadAndWrittenThrough)
{
    const QDir folder(dir());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("synced")));
    const QString target = folder.filePath(QStringLiteral("synced/calendar.txt"));
    test::WriteBytes(target, QByteArray::fromStdString(FileWith("1", {"12/25/1991"})));
    // The target is relative, so the system resolves it from the folder that holds the link and
    // not from the current folder.
    ASSERT_EQ(symlink("synced/calendar.txt", QFile::encodeName(path()).constData()), 0);

    CalendarState s = BusyState();
    ASSERT_EQ(LoadCalendar(s, folders()), std::nullopt);
    EXPECT_EQ(HolidayList(s), std::vector<CalendarDate>{Ymd(1991, 12, 25)});

    // Moving a finished new file over path() would replace the link with an ordinary file and
    // leave the synced one old. The checks below ask for the opposite: a link still, new bytes in
    // its target, and no temporary file in either folder.
    ASSERT_EQ(SaveCalendar(BusyState(), folders()), std::nullopt);
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(test::FileBytes(target), FormatSettingsFile(CalendarSettingsOf(BusyState())).toStdString());
    EXPECT_EQ(test::Entries(folder.filePath(QStringLiteral("synced"))), QStringList{QStringLiteral("calendar.txt")});
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("daytab.dat"), QStringLiteral("synced")}));
}

// A link that leads nowhere is never followed to create a file, and a loop
// of links is not taken for a missing file.
TEST_F(SettingsFileTest, DanglingLinkAndLoopOfLinksAreRefusedAndSaidSo)
{
    const QByteArray native = QFile::encodeName(path());
    const QString nowhere = QDir(dir()).filePath(QStringLiteral("gone/daytab.dat"));
    // The folder for the link's target exists, so following the link would succeed in creating the
    // file. That it is still absent after the save shows that the link was not followed.
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("gone")));
    const struct {
        const char* name;
        std::function<bool()> make;
        const char* says;
    } rows[] = {
        {"dangling link", [&] { return symlink(QFile::encodeName(nowhere).constData(), native.constData()) == 0; },
         "no such file"},
        {"loop of links",
         [&] {
             const QByteArray other = QFile::encodeName(QDir(dir()).filePath(QStringLiteral("other")));
             // The two links point at each other, so opening either never arrives at a file.
             return symlink(other.constData(), native.constData()) == 0 &&
                    symlink(native.constData(), other.constData()) == 0;
         },
         "circle"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.make());
        const std::optional<QString> saveError = SaveCalendar(BusyState(), folders());
        ASSERT_TRUE(saveError.has_value());
        EXPECT_TRUE(saveError->contains(QString::fromLatin1(row.says))) << saveError->toStdString();
        EXPECT_FALSE(QFileInfo::exists(nowhere)) << "the link was followed to create a file";
        const QString readError = expectLoadRefused();
        EXPECT_TRUE(readError.contains(QString::fromLatin1(row.says))) << readError.toStdString();
        EXPECT_FALSE(readError.contains(QStringLiteral("yet"))) << readError.toStdString();
        // Exists in the row with the loop alone; in the other row the call fails and its result is
        // ignored.
        QFile::remove(QDir(dir()).filePath(QStringLiteral("other")));
        ASSERT_EQ(unlink(native.constData()), 0);
    }
}

// ---------------------------------------------------------------------------
// An installed program: the user's own file beside a program folder that the
// user may not write.  These run as an ordinary user (as root, through
// run_unprivileged.sh as nobody), with XDG_DATA_HOME in a temporary folder.

using test::ScopedEnvironment;

TEST(UserSettingsFileFolder, IsTheProgramsFolderInXdgDataHome)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const ScopedEnvironment data("XDG_DATA_HOME", QFile::encodeName(home.path()));
    // The last part of the expected path is the application's name, which therefore has to be set
    // before the folder is asked for.
    QCoreApplication::setApplicationName(QStringLiteral("daytab"));
    EXPECT_EQ(UserSettingsFileFolder().toStdString(), QDir(home.path()).filePath(QStringLiteral("daytab")).toStdString());
}

// Read and execute for everybody, 0555 in octal. Without write permission no file in the folder
// can be created, renamed or removed, but with execute permission its files can still be opened by
// name, and a file that is itself writable can be changed.
constexpr QFileDevice::Permissions kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kWritableFolder = kReadOnlyFolder | QFileDevice::WriteOwner;

// Lays out an installation below root_: the program in bin, the user's data in data. The folder
// data is not created here, so the tests can see whether a save creates it. Tests put their files
// in place first and call lock() afterwards.
class PerUserFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, while TearDown still does; with no
        // folders locked and no environment object it has nothing to undo.
        if (geteuid() == 0)
            GTEST_SKIP() << "root writes into read-only folders";
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("bin")));
        // Held by a pointer because the setting has to begin here and last until TearDown, longer
        // than a local variable of this function would.
        data_ = std::make_unique<ScopedEnvironment>("XDG_DATA_HOME", QFile::encodeName(at("data")));
        QCoreApplication::setApplicationName(QStringLiteral("daytab"));
    }
    // Runs before the members are destroyed, so the folders are writable again by the time root_
    // deletes its content.
    void TearDown() override
    {
        // Writable again, so that the temporary folder can be removed.
        for (const QString& folder : locked_)
            QFile::setPermissions(folder, kWritableFolder);
        data_.reset();
    }

    QString at(const char* relative) const { return QDir(root_.path()).filePath(QString::fromLatin1(relative)); }
    QString programFolder() const { return at("bin"); }
    QString sharedFile() const { return at("bin/daytab.dat"); }
    QString userFile() const { return at("data/daytab/daytab.dat"); }
    // Asks for the user's folder on each call instead of keeping it, so a test that sets
    // XDG_DATA_HOME to another place gets the new folder from the next call.
    SettingsFileFolders folders() const { return {programFolder(), UserSettingsFileFolder()}; }

    void lock(const QString& folder)
    {
        ASSERT_TRUE(QFile::setPermissions(folder, kReadOnlyFolder));
        // Recorded before the check that follows, so that TearDown unlocks the folder even if that
        // check fails.
        locked_.push_back(folder);
        ASSERT_FALSE(QFileInfo(folder).isWritable());
    }

    static void write(const QString& path, const std::string& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }
    static std::string read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unreadable)");
    }
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // The settings of a file, loaded into a busy state.
    static std::vector<CalendarDate> holidaysAfterLoad(const SettingsFileFolders& where)
    {
        // Starting from the busy state with its four dates, the list returned cannot be something
        // that was there before, unless the load failed; in that case the check below reports it.
        CalendarState s = BusyState();
        const std::optional<QString> error = LoadCalendar(s, where);
        EXPECT_EQ(error, std::nullopt) << error->toStdString();
        return HolidayList(s);
    }

    QTemporaryDir root_;
    std::unique_ptr<ScopedEnvironment> data_;
    std::vector<QString> locked_;
};

CalendarState StateWithHoliday(CalendarDate d)
{
    CalendarState s;
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    AddHoliday(s, d);
    return s;
}

TEST_F(PerUserFileTest, InstalledCopySavesToTheUsersOwnFileAndReadsItBack)
{
    // The program's folder is read-only and holds no file, and the user has none either. That
    // leaves the user's folder as the place to save, and since it does not exist yet, the save has
    // to create it with the folder above it.
    lock(programFolder());
    EXPECT_EQ(SettingsFileToSave(folders()), userFile());
    ASSERT_FALSE(QFileInfo::exists(at("data")));

    CalendarState saved = BusyState();
    const std::optional<QString> error = SaveCalendar(saved, folders());
    ASSERT_EQ(error, std::nullopt) << error->toStdString();
    EXPECT_EQ(read(userFile()), FormatSettingsFile(CalendarSettingsOf(saved)).toStdString());
    EXPECT_EQ(entries(at("data/daytab")), QStringList{QStringLiteral("daytab.dat")});
    EXPECT_TRUE(entries(programFolder()).isEmpty());

    // Loads into the start-up values, whose weekend days and empty list differ from the saved
    // ones. Equal values afterwards can come only from the user's file.
    CalendarState loaded;
    SetStartupDefaults(loaded, Ymd(2024, 3, 15));
    ASSERT_EQ(LoadCalendar(loaded, folders()), std::nullopt);
    EXPECT_EQ(loaded.WeekendDays, saved.WeekendDays);
    EXPECT_EQ(HolidayList(loaded), HolidayList(saved));
}

TEST_F(PerUserFileTest, SharedDefaultIsReadUntilTheUsersOwnFileTakesOver)
{
    const std::string shared = FileWith("1", {"12/25/1991"});
    // The file has to be written before the folder is locked, since no new file can be made in it
    // afterwards. Here the file is protected as well, so a save has no way to use it.
    write(sharedFile(), shared);
    ASSERT_TRUE(QFile::setPermissions(sharedFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                        QFileDevice::ReadOther));
    lock(programFolder());
    EXPECT_EQ(SettingsFileToRead(folders()), sharedFile());
    EXPECT_EQ(holidaysAfterLoad(folders()), std::vector<CalendarDate>{Ymd(1991, 12, 25)});

    ASSERT_EQ(SaveCalendar(StateWithHoliday(Ymd(2024, 7, 4)), folders()), std::nullopt);
    EXPECT_EQ(read(sharedFile()), shared) << "a save changed the shared default";
    // The same call gave the shared file a few lines above. The only thing that changed is that
    // the user's own file now exists, so the choice is made anew each time and not remembered.
    EXPECT_EQ(SettingsFileToRead(folders()), userFile());
    EXPECT_EQ(holidaysAfterLoad(folders()), std::vector<CalendarDate>{Ymd(2024, 7, 4)});

    // A damaged file of the user's own is reported; the shared default does
    // not silently stand in for it.
    write(userFile(), FileWith("x"));
    // From here on the user's file has a count that is no number. The message must name that file,
    // and the busy state must come through unchanged.
    CalendarState s = BusyState();
    const CalendarState before = s;
    const std::optional<QString> error = LoadCalendar(s, folders());
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->indexOf(QDir::toNativeSeparators(userFile())), -1) << error->toStdString();
    EXPECT_EQ(s, before);
}

// A daytab.dat that everyone may write, beside an installed program, is not
// used once the user has a file of their own: no user overwrites the others'
// settings.
TEST_F(PerUserFileTest, UsersOwnFileBeatsASharedWritableFile)
{
    const std::string shared = FileWith("1", {"12/25/1991"});
    write(sharedFile(), shared);
    ASSERT_TRUE(QFile::setPermissions(sharedFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                        QFileDevice::ReadOther | QFileDevice::WriteOther));
    lock(programFolder());
    ASSERT_TRUE(QDir().mkpath(at("data/daytab")));
    write(userFile(), FileWith("1", {"7/4/2024"}));

    // The shared file could be written, as the next test shows, so it is the mere existence of the
    // user's file that decides, for saving as well as for reading.
    EXPECT_EQ(SettingsFileToSave(folders()), userFile());
    EXPECT_EQ(SettingsFileToRead(folders()), userFile());
    EXPECT_EQ(holidaysAfterLoad(folders()), std::vector<CalendarDate>{Ymd(2024, 7, 4)});
    const CalendarState saved = StateWithHoliday(Ymd(2025, 1, 1));
    ASSERT_EQ(SaveCalendar(saved, folders()), std::nullopt);
    EXPECT_EQ(read(userFile()), FormatSettingsFile(CalendarSettingsOf(saved)).toStdString());
    EXPECT_EQ(read(sharedFile()), shared);
}

TEST_F(PerUserFileTest, WritableFileInAReadOnlyFolderIsReplacedInPlace)
{
    write(sharedFile(), FileWith("1", {"12/25/1991"}));
    lock(programFolder());
    // Without a file of the user's own, a shared file that can be written is still the one to save
    // to, even though its folder is locked.
    EXPECT_EQ(SettingsFileToSave(folders()), sharedFile());

    const CalendarState saved = StateWithHoliday(Ymd(2024, 7, 4));
    // No second file can be created in this folder and moved over the old one, so the content has
    // to be written into the existing file itself.
    const std::optional<QString> error = SaveCalendar(saved, folders());
    ASSERT_EQ(error, std::nullopt) << error->toStdString();
    EXPECT_EQ(read(sharedFile()), FormatSettingsFile(CalendarSettingsOf(saved)).toStdString());
    EXPECT_EQ(entries(programFolder()), QStringList{QStringLiteral("daytab.dat")});
    EXPECT_FALSE(QFileInfo::exists(at("data"))) << "the user's folder was created although not needed";
    EXPECT_EQ(holidaysAfterLoad(folders()), std::vector<CalendarDate>{Ymd(2024, 7, 4)});

    // A shorter content leaves nothing of the longer one behind.
    CalendarState empty;
    SetStartupDefaults(empty, Ymd(2024, 3, 15));
    // Writing into the same file does not shorten it by itself. The list with one holiday is ten
    // bytes longer than the empty one, namely "7/4/2024" and its line end, and these would stay at
    // the end if the file were not cut.
    ASSERT_EQ(SaveCalendar(empty, folders()), std::nullopt);
    EXPECT_EQ(read(sharedFile()), FileWith("0"));
}

TEST_F(PerUserFileTest, UsersFolderThatCannotBeCreatedIsReportedAndNothingIsLost)
{
    const std::string shared = FileWith("1", {"12/25/1991"});
    write(sharedFile(), shared);
    ASSERT_TRUE(QFile::setPermissions(sharedFile(), QFileDevice::ReadOwner));
    lock(programFolder());
    // Made and locked for the first row, where creating a folder fails for lack of permission. In
    // the second row an ordinary file stands where a folder would be needed.
    ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("locked")));
    lock(at("locked"));
    write(at("file"), "");

    const struct {
        const char* name;
        const char* dataHome;
    } rows[] = {
        {"below a read-only folder", "locked/data"},
        {"below a file", "file/data"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Takes the place of the fixture's XDG_DATA_HOME for this row; folders() below picks it up
        // because it asks for the user's folder anew. The local userFile likewise stands in for
        // the method of that name, which would still give the path under data.
        const ScopedEnvironment data("XDG_DATA_HOME", QFile::encodeName(at(row.dataHome)));
        const QString userFile = QDir(at(row.dataHome)).filePath(QStringLiteral("daytab/daytab.dat"));

        const std::optional<QString> error = SaveCalendar(StateWithHoliday(Ymd(2024, 7, 4)), folders());
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->indexOf(QDir::toNativeSeparators(userFile)), -1) << error->toStdString();
        EXPECT_NE(error->indexOf(QStringLiteral("could not be created")), -1) << error->toStdString();
        // When the user's folder cannot be made, the save has to fail instead of falling back on
        // the shared file, and it must not leave half-made folders or change the file in the way.
        EXPECT_EQ(read(sharedFile()), shared);
        EXPECT_TRUE(entries(at("locked")).isEmpty());
        EXPECT_EQ(QFileInfo(at("file")).size(), 0);
        // What was there to read still is.
        EXPECT_EQ(holidaysAfterLoad(folders()), std::vector<CalendarDate>{Ymd(1991, 12, 25)});
    }
}

TEST_F(PerUserFileTest, WriteProtectedFileOfTheUsersOwnIsReportedAndKept)
{
    lock(programFolder());
    // Unlike the program's folder, this one is writable, so the save could put a new file in place
    // of the protected one. It is expected to refuse, say that the file is write-protected and
    // leave the content alone.
    ASSERT_TRUE(QDir().mkpath(at("data/daytab")));
    write(userFile(), FileWith("0"));
    ASSERT_TRUE(QFile::setPermissions(userFile(), QFileDevice::ReadOwner));

    const std::optional<QString> error = SaveCalendar(BusyState(), folders());
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->indexOf(QDir::toNativeSeparators(userFile())), -1) << error->toStdString();
    EXPECT_NE(error->indexOf(QStringLiteral("write-protected")), -1) << error->toStdString();
    EXPECT_EQ(read(userFile()), FileWith("0"));
}

}  // namespace

} // namespace daytab
