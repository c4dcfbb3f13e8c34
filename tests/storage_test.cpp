#include "calendar.h"
#include "calendar_file.h"
#include "date_text.h"
#include "test_printers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace daytab {
using std::chrono::days;

namespace {

using Kind = CalendarFileProblem::Kind;

CalendarDate Ymd(int y, int m, int d)
{
    return CalendarDate::fromYmd(y, m, d);
}

// The lines 1..9 of a file written after start-up.
const std::vector<std::string> kStartLines = {
    "--- Weekends ----------", "true", "false", "false", "false", "false", "false", "true", "--- Holidays ----------",
};

std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n")
{
    std::string out;
    for (const auto& line : lines)
        out += line + end;
    return out;
}

// A file with the start-up weekend days, the given count line and holiday lines.
std::string FileWith(const std::string& countLine, const std::vector<std::string>& holidayLines = {})
{
    std::vector<std::string> lines = kStartLines;
    lines.push_back(countLine);
    lines.insert(lines.end(), holidayLines.begin(), holidayLines.end());
    return Join(lines);
}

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
    std::string mask;
    for (int i = 1; i <= 7; ++i)
        mask += days[i] == Flag::kTrue ? 'X' : (days[i] == Flag::kFalse ? '.' : '?');
    return mask;
}

std::vector<CalendarDate> HolidayList(const CalendarState& s)
{
    return {s.Holidays.begin() + 1, s.Holidays.begin() + 1 + std::max<int>(s.HolidayCount, 0)};
}

// A state in which every field differs from the start-up values, so that a
// load that touches the wrong field or changes too much shows up.
CalendarState BusyState()
{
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
    s.Holidays[50] = Ymd(2030, 1, 1);   // a stale slot beyond the list
    return s;
}

class CalendarFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString dir() const { return dir_.path(); }
    QString path() const { return dir_.path() + QStringLiteral("/daytab.dat"); }
    std::string nativePath() const { return QDir::toNativeSeparators(path()).toStdString(); }

    void writeFile(const std::string& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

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
        CalendarState s = BusyState();
        const CalendarState before = s;
        const std::optional<QString> error = LoadCalendar(s, dir());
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
        return QDir(dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

// ---------------------------------------------------------------------------
// Writing

TEST(CalendarFilePath, AppendsTheFileNameWithOneSeparator)
{
    const struct {
        const char* dir;
        const char* path;
    } rows[] = {
        {"/opt/daytab/bin", "/opt/daytab/bin/daytab.dat"},
        {"/opt/daytab/bin/", "/opt/daytab/bin/daytab.dat"},
        {"/", "/daytab.dat"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BuildCalendarFilePath(QString::fromLatin1(row.dir)).toStdString(), row.path) << row.dir;
}

TEST_F(CalendarFileTest, StartupSettingsSaveToExactlyTenLines)
{
    CalendarState s;
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    ASSERT_EQ(SaveCalendar(s, dir()), std::nullopt);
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

TEST_F(CalendarFileTest, HolidaysAreWrittenAsMonthDayYearWithoutLeadingZeros)
{
    CalendarState s;
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    s.WeekendDays[4] = Flag::kTrue;   // Wednesday
    for (const CalendarDate d : {Ymd(1, 1, 1), Ymd(1991, 12, 25), Ymd(2024, 1, 5), Ymd(9999, 12, 31)})
        AddHoliday(s, d);
    ASSERT_EQ(SaveCalendar(s, dir()), std::nullopt);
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
TEST_F(CalendarFileTest, DateTextDoesNotFollowTheLocale)
{
    struct RestoreLocale {
        QLocale saved;
        ~RestoreLocale() { QLocale::setDefault(saved); }
    } restore;
    CalendarState s;
    SetStartupDefaults(s, Ymd(2024, 3, 15));
    AddHoliday(s, Ymd(2024, 1, 5));
    for (const auto& name : {"de_DE", "ar_EG", "ja_JP", "fa_IR"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        ASSERT_EQ(SaveCalendar(s, dir()), std::nullopt) << name;
        EXPECT_EQ(readFile(), FileWith("1", {"1/5/2024"})) << name;
    }
}

TEST_F(CalendarFileTest, SavingTwiceGivesTheSameFileAndAShorterListLeavesNothingBehind)
{
    CalendarState s = BusyState();
    ASSERT_EQ(SaveCalendar(s, dir()), std::nullopt);
    const std::string first = readFile();
    ASSERT_EQ(SaveCalendar(s, dir()), std::nullopt);
    EXPECT_EQ(readFile(), first);

    SetStartupDefaults(s, Ymd(2024, 3, 15));
    ASSERT_EQ(SaveCalendar(s, dir()), std::nullopt);
    EXPECT_EQ(readFile(), FileWith("0"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("daytab.dat")});
}

// ---------------------------------------------------------------------------
// Save and read back

TEST_F(CalendarFileTest, SaveAndReadRestoreWeekendDaysAndHolidays)
{
    CalendarState saved;
    SetStartupDefaults(saved, Ymd(2024, 3, 15));
    saved.WeekendDays = {Flag::kFalse, Flag::kFalse, Flag::kTrue, Flag::kFalse, Flag::kTrue, Flag::kFalse, Flag::kTrue, Flag::kFalse};   // Mon, Wed, Fri
    const std::vector<CalendarDate> holidays = {Ymd(1991, 12, 25), Ymd(1991, 12, 26), Ymd(2024, 1, 5),
                                                Ymd(2024, 2, 29), Ymd(2024, 11, 30), Ymd(2049, 10, 1)};
    for (const CalendarDate d : holidays)
        AddHoliday(saved, d);
    ASSERT_EQ(SaveCalendar(saved, dir()), std::nullopt);

    CalendarState loaded = BusyState();
    CalendarState expected = loaded;
    expected.WeekendDays = saved.WeekendDays;
    expected.HolidayCount = saved.HolidayCount;
    expected.Holidays = saved.Holidays;   // the slots above the list are cleared
    ASSERT_EQ(LoadCalendar(loaded, dir()), std::nullopt);
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(HolidayList(loaded), holidays);
}

TEST_F(CalendarFileTest, AFullListOfOneHundredHolidaysReadsBack)
{
    CalendarState saved;
    SetStartupDefaults(saved, Ymd(2024, 3, 15));
    for (int i = 0; i < kHolidayCapacity; ++i)
        AddHoliday(saved, Ymd(2024, 1, 1) + days{3 * i});
    ASSERT_EQ(saved.HolidayCount, kHolidayCapacity);
    ASSERT_EQ(SaveCalendar(saved, dir()), std::nullopt);

    CalendarState loaded = BusyState();
    ASSERT_EQ(LoadCalendar(loaded, dir()), std::nullopt);
    EXPECT_EQ(loaded.HolidayCount, kHolidayCapacity);
    EXPECT_EQ(loaded.Holidays, saved.Holidays);
}

// ---------------------------------------------------------------------------
// Files that are read

struct AcceptedFile {
    const char* name;
    std::string bytes;
    std::string weekend;                  // WeekendMask of the result
    std::vector<CalendarDate> holidays;   // the list after reading
};

void PrintTo(const AcceptedFile& row, std::ostream* os)
{
    *os << row.name;
}

class AcceptedFileTest : public CalendarFileTest, public ::testing::WithParamInterface<AcceptedFile> {};

TEST_P(AcceptedFileTest, ReplacesWeekendDaysAndHolidaysOnly)
{
    const AcceptedFile& row = GetParam();
    writeFile(row.bytes);
    CalendarState s = BusyState();
    const CalendarState before = s;

    const std::optional<QString> error = LoadCalendar(s, dir());
    ASSERT_EQ(error, std::nullopt) << error->toStdString();
    EXPECT_EQ(WeekendMask(s.WeekendDays), row.weekend);
    EXPECT_EQ(HolidayList(s), row.holidays);
    for (int i = s.HolidayCount + 1; i <= kHolidayCapacity; ++i)
        EXPECT_TRUE(s.Holidays[i].isNull()) << "slot " << i;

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

std::vector<std::string> EveryThirdDayFrom2024(int n)
{
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back(FormatCalendarFileDate(Ymd(2024, 1, 1) + days{3 * i}).toStdString());
    return lines;
}

std::vector<CalendarDate> EveryThirdDayFrom2024Dates(int n)
{
    std::vector<CalendarDate> dates;
    for (int i = 0; i < n; ++i)
        dates.push_back(Ymd(2024, 1, 1) + days{3 * i});
    return dates;
}

INSTANTIATE_TEST_SUITE_P(
    CalendarFile, AcceptedFileTest,
    ::testing::Values(
        AcceptedFile{"CrLfLineEnds", FileWith("2", {"12/25/1991", "1/5/2024"}), "X.....X",
                     {Ymd(1991, 12, 25), Ymd(2024, 1, 5)}},
        AcceptedFile{"LfLineEnds",
                     Join({"--- Weekends ----------", "false", "true", "false", "false", "false", "false", "false",
                           "--- Holidays ----------", "1", "7/4/2025"},
                          "\n"),
                     ".X.....", {Ymd(2025, 7, 4)}},
        AcceptedFile{"MixedLineEnds", "h\ntrue\r\nfalse\nfalse\r\nfalse\nfalse\r\nfalse\ntrue\r\nh\n1\r\n3/1/2024\n",
                     "X.....X", {Ymd(2024, 3, 1)}},
        AcceptedFile{"LastLineWithoutLineEnd", FileWith("1").append("12/25/1991"), "X.....X", {Ymd(1991, 12, 25)}},
        AcceptedFile{"WeekendLinesIgnoreCaseAndSurroundingBlanks",
                     FileWithWeekend({" TRUE ", "True", "\ttrue\t", "tRuE", "false", "false", "false"}), "XXXX...",
                     {}},
        AcceptedFile{"AnythingButTrueIsAWorkingDay",
                     FileWithWeekend({"yes", "1", "", "-1", "truex", "t rue", "true"}), "......X", {}},
        AcceptedFile{"NonAsciiAndNulBytesAreNotTrue",
                     FileWithWeekend({"tr\xC3\xBC" "e", std::string("true\0", 5), "\xFF", "true", "false", "false",
                                      "false"}),
                     "...X...", {}},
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
        AcceptedFile{"CountThatIsNoNumberGivesAnEmptyList", FileWith("abc", {"1/5/2024", "not a date"}), "X.....X",
                     {}},
        AcceptedFile{"EmptyCountLineGivesAnEmptyList", FileWith(""), "X.....X", {}},
        AcceptedFile{"LinesAfterTheListAreIgnored",
                     FileWith("1", {"1/5/2024", "2/30/2024", "garbage", "12/25/1991"}) + "\x01\x02\xFF", "X.....X",
                     {Ymd(2024, 1, 5)}},
        AcceptedFile{"DatesWithLeadingZerosAndBlanks", FileWith("3", {"01/05/2024", "09/9/2024", " 3/07/2024 "}),
                     "X.....X", {Ymd(2024, 1, 5), Ymd(2024, 3, 7), Ymd(2024, 9, 9)}},
        AcceptedFile{"DatesOutOfOrderAreSorted",
                     FileWith("4", {"12/25/2024", "1/5/2024", "12/25/1991", "2/29/2024"}), "X.....X",
                     {Ymd(1991, 12, 25), Ymd(2024, 1, 5), Ymd(2024, 2, 29), Ymd(2024, 12, 25)}},
        AcceptedFile{"DuplicateDatesStay", FileWith("3", {"1/5/2024", "1/1/2024", "1/5/2024"}), "X.....X",
                     {Ymd(2024, 1, 1), Ymd(2024, 1, 5), Ymd(2024, 1, 5)}},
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
    int line;
};

void PrintTo(const BadFile& row, std::ostream* os)
{
    *os << row.name;
}

class BadFileTest : public CalendarFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, LeavesTheStateAsItWasAndNamesFileAndProblem)
{
    const BadFile& row = GetParam();

    const CalendarFileContent content = ParseCalendarFile(row.bytes);
    const auto* problem = std::get_if<CalendarFileProblem>(&content);
    ASSERT_NE(problem, nullptr) << "the file was accepted";
    EXPECT_EQ(problem->kind, row.kind);
    EXPECT_EQ(problem->line, row.line);

    writeFile(row.bytes);
    const QString error = expectLoadRefused();
    EXPECT_NE(error.indexOf(DescribeCalendarFileProblem(*problem)), -1) << error.toStdString();
    if (row.line > 0) {
        EXPECT_NE(error.indexOf(QStringLiteral("line %1").arg(row.line), 0, Qt::CaseInsensitive), -1)
            << error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    CalendarFile, BadFileTest,
    ::testing::Values(
        BadFile{"EmptyFile", "", Kind::EndsEarly, 1},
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
        BadFile{"DateWithANulByte", FileWith("1", {std::string("1/5/2024\0", 9)}), Kind::BadDate, 11},
        BadFile{"BadDateAfterGoodOnes", FileWith("3", {"1/5/2024", "12/25/1991", "12/32/1991"}), Kind::BadDate, 13},
        BadFile{"SevenWeekendDays", FileWithWeekend({"true", "true", "true", "true", "true", "true", "true"}),
                Kind::NoWorkingDay, 0},
        BadFile{"SevenWeekendDaysInOtherSpellings",
                FileWithWeekend({"TRUE", " true", "True ", "true", "tRUE", "\ttrue", "true"}), Kind::NoWorkingDay,
                0}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(CalendarFileTest, MissingFileIsReportedAndChangesNothing)
{
    const QString error = expectLoadRefused();
    EXPECT_NE(error.indexOf(QStringLiteral("does not exist")), -1) << error.toStdString();
}

TEST_F(CalendarFileTest, FolderInPlaceOfTheFileIsReportedAndChangesNothing)
{
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("daytab.dat")));
    expectLoadRefused();
}

TEST_F(CalendarFileTest, UnreadableFileIsReportedAndChangesNothing)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    writeFile(FileWith("1", {"1/5/2024"}));
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    expectLoadRefused();
}

// ---------------------------------------------------------------------------
// Large files: only the start of the file is ever read.  The files are made
// 4 GiB long with a hole at the end, which costs no disk space; reading all
// of one would take seconds and gigabytes of memory.

constexpr qint64 kHugeFileSize = qint64{4} * 1024 * 1024 * 1024;

class HugeFileTest : public CalendarFileTest {
protected:
    void writeHugeFile(const std::string& start) const
    {
        writeFile(start);
        QFile f(path());
        ASSERT_TRUE(f.resize(kHugeFileSize));
    }

    // Loads and returns how long it took.
    std::chrono::milliseconds timedLoad(CalendarState& s, std::optional<QString>& error) const
    {
        const auto start = std::chrono::steady_clock::now();
        error = LoadCalendar(s, dir());
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }
};

TEST_F(HugeFileTest, TrailingLinesAfterAValidFileAreNeverRead)
{
    writeHugeFile(FileWith("2", {"12/25/1991", "1/5/2024"}) + Repeat("this line is never read\r\n", 40000));
    CalendarState s = BusyState();
    std::optional<QString> error;
    const auto elapsed = timedLoad(s, error);
    ASSERT_EQ(error, std::nullopt);
    EXPECT_EQ(HolidayList(s), (std::vector<CalendarDate>{Ymd(1991, 12, 25), Ymd(2024, 1, 5)}));
    EXPECT_LT(elapsed.count(), 250);
}

TEST_F(HugeFileTest, LineThatNeverEndsIsRefused)
{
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
TEST_F(CalendarFileTest, LineCutByTheReadLimitIsNotTakenAsComplete)
{
    const std::string head = FileWith("1");
    const std::string date = "12/25/1991";
    for (std::size_t keep : {std::size_t{0}, std::size_t{5}, date.size()}) {
        // Pads line 1 so that exactly `keep` characters of line 11 fall inside the limit.
        const std::size_t pad = static_cast<std::size_t>(kCalendarFileReadLimit) - head.size() - keep;
        std::string bytes = std::string(pad, ' ') + head + date + "\r\n";
        ASSERT_EQ(bytes.substr(static_cast<std::size_t>(kCalendarFileReadLimit) - keep, date.size()), date);
        bytes += Repeat("x\r\n", 10);   // the file goes on past the limit
        writeFile(bytes);

        SCOPED_TRACE(testing::Message() << "keep " << keep);
        const QString error = expectLoadRefused();
        EXPECT_NE(error.indexOf(QStringLiteral("too large")), -1) << error.toStdString();
    }
}

TEST(CalendarFileParse, StartOfALongerFileNeedsEveryLineComplete)
{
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
        const CalendarFileContent content = ParseCalendarFile(row.bytes, row.wholeFile);
        if (!row.problem) {
            const auto* settings = std::get_if<CalendarSettings>(&content);
            ASSERT_NE(settings, nullptr) << row.name;
            EXPECT_EQ(settings->Holidays, std::vector<CalendarDate>{Ymd(2024, 1, 5)}) << row.name;
        } else {
            const auto* problem = std::get_if<CalendarFileProblem>(&content);
            ASSERT_NE(problem, nullptr) << row.name;
            EXPECT_EQ(problem->kind, *row.problem) << row.name;
        }
    }
}

// ---------------------------------------------------------------------------
// Failed saves

TEST_F(CalendarFileTest, SaveIntoAMissingFolderIsReported)
{
    const QString missing = dir() + QStringLiteral("/no/such/folder");
    const std::optional<QString> error = SaveCalendar(BusyState(), missing);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->indexOf(QDir::toNativeSeparators(missing + QStringLiteral("/daytab.dat"))), -1)
        << error->toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(CalendarFileTest, SaveOntoAFolderIsReportedAndLeavesTheFolder)
{
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("daytab.dat")));
    const std::optional<QString> error = SaveCalendar(BusyState(), dir());
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->toStdString().find(nativePath()), std::string::npos) << error->toStdString();
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("daytab.dat")});
}

TEST_F(CalendarFileTest, WriteFailingHalfWayLeavesTheOldFileWhole)
{
    CalendarState old;
    SetStartupDefaults(old, Ymd(2024, 3, 15));
    AddHoliday(old, Ymd(1991, 12, 25));
    ASSERT_EQ(SaveCalendar(old, dir()), std::nullopt);
    const std::string oldBytes = readFile();
    ASSERT_EQ(oldBytes, FileWith("1", {"12/25/1991"}));

    const struct {
        const char* name;
        CalendarFileWriter writer;
    } rows[] = {
        {"fails after half of the bytes",
         [](QIODevice& device, const QByteArray& bytes) -> qint64 {
             device.write(bytes.left(bytes.size() / 2));
             return -1;
         }},
        {"writes only half of the bytes",
         [](QIODevice& device, const QByteArray& bytes) { return device.write(bytes.left(bytes.size() / 2)); }},
        {"writes nothing", [](QIODevice&, const QByteArray&) -> qint64 { return 0; }},
    };
    for (const auto& row : rows) {
        const std::optional<QString> error = SaveCalendar(BusyState(), dir(), row.writer);
        ASSERT_TRUE(error.has_value()) << row.name;
        EXPECT_NE(error->toStdString().find(nativePath()), std::string::npos) << error->toStdString();
        EXPECT_EQ(readFile(), oldBytes) << row.name;
        EXPECT_EQ(entries(), QStringList{QStringLiteral("daytab.dat")}) << row.name << ": a temporary file was left";
    }

    // The same seam passing everything through saves normally.
    const auto passThrough = [](QIODevice& device, const QByteArray& bytes) { return device.write(bytes); };
    ASSERT_EQ(SaveCalendar(BusyState(), dir(), passThrough), std::nullopt);
    EXPECT_EQ(readFile(), FormatCalendarFile(BusyState()).toStdString());
    EXPECT_NE(readFile(), oldBytes);
}

TEST_F(CalendarFileTest, WriteProtectedFileIsReportedAndKept)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes files without write permission";
    writeFile(FileWith("0"));
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    const std::optional<QString> error = SaveCalendar(BusyState(), dir());
    EXPECT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->toStdString().find(nativePath()), std::string::npos) << error->toStdString();
    EXPECT_EQ(readFile(), FileWith("0"));
}

TEST_F(CalendarFileTest, WriteProtectedFileStillReads)
{
    writeFile(FileWith("1", {"1/5/2024"}));
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    CalendarState s = BusyState();
    EXPECT_EQ(LoadCalendar(s, dir()), std::nullopt);
    EXPECT_EQ(HolidayList(s), std::vector<CalendarDate>{Ymd(2024, 1, 5)});
}

}  // namespace

} // namespace daytab
