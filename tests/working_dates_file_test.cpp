// The working days' section of the settings file: written after the other
// sections and only when there is a working date, read back, and a damaged
// line left out and said as a damaged name is.

#include "calendar.h"
#include "settings_file.h"
#include "file_test_helpers.h"
#include "region_data.h"
#include "test_printers.h"
#include "working_dates.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace daytab {
namespace {

using test::FileBytes;
using test::Join;
using test::StartLinesAnd;
using test::Ymd;

// A file with the start-up weekend days, then `rest` from the holiday count on.
std::string FileWith(const std::vector<std::string>& rest)
{
    return Join(StartLinesAnd(rest));
}

// Each test gets its own temporary directory: googletest builds a fresh fixture object per test,
// and the directory goes with it, so no saved file reaches the next test. The settings file sits
// in the first of the two folders; the second, "user", is only named here, not created.
class WorkingDatesFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    SettingsFileFolders folders() const { return {dir_.path(), QDir(dir_.path()).filePath(QStringLiteral("user"))}; }
    QString path() const { return QDir(dir_.path()).filePath(QStringLiteral("daytab.dat")); }
    void writeFile(const std::string& bytes) const { test::WriteBytes(path(), QByteArray::fromStdString(bytes)); }
    std::string readFile() const { return FileBytes(path()); }
    QTemporaryDir dir_;
};

TEST_F(WorkingDatesFileTest, SectionComesAfterTheOthersAndReadsBack)
{
    CalendarState saved;
    SetStartupDefaults(saved, Ymd(2026, 2, 1));
    AddHoliday(saved, Ymd(2026, 2, 16), "Spring Festival");
    saved.Region = LoadRegion(QStringLiteral("DE-BY")).value();
    ASSERT_TRUE(AddWorkingDate(saved, Ymd(2026, 3, 7)));
    // Added after the later date, yet expected before it both in the file and in the loaded list;
    // a list that only appended would fail here.
    ASSERT_TRUE(AddWorkingDate(saved, Ymd(2026, 2, 14)));
    ASSERT_EQ(SaveCalendar(saved, folders()), std::nullopt);
    EXPECT_EQ(readFile(), FileWith({"1", "2/16/2026", "--- Names ----------", "2/16/2026\tSpring Festival",
                                    "--- Region ----------", "DE-BY", "--- Working days ----------", "2/14/2026",
                                    "3/7/2026"}));

    CalendarState loaded;
    SetStartupDefaults(loaded, Ymd(2030, 1, 1));
    // A date that is not in the file. Load has to replace the list: if it added to it, this date
    // would turn up as a third one below.
    loaded.WorkingDates = {Ymd(2030, 6, 1)};
    QString note;
    ASSERT_EQ(LoadCalendar(loaded, folders(), &note), std::nullopt);
    EXPECT_EQ(note, QString());
    EXPECT_EQ(loaded.WorkingDates, (std::vector<CalendarDate>{Ymd(2026, 2, 14), Ymd(2026, 3, 7)}));
    EXPECT_EQ(loaded.Region.code, "DE-BY");

    // A file without the section takes the working dates away again.
    writeFile(FileWith({"0"}));
    // The state still holds the two dates of the first load, so an empty list can only come from
    // Load clearing it. The "0" is the holiday count.
    ASSERT_EQ(LoadCalendar(loaded, folders()), std::nullopt);
    EXPECT_TRUE(loaded.WorkingDates.empty());
}

// Files as Save wrote them before working dates, with each of the other
// sections: read and saved again, each is the same bytes.
struct OlderFile {
    const char* name;
    std::vector<std::string> rest;   // the lines after the holidays' header
};

// googletest finds this by argument-dependent lookup, so it stays in the same namespace as the
// struct. Without it a failing case would be shown as the raw bytes of the row.
void PrintTo(const OlderFile& row, std::ostream* os)
{
    *os << row.name;
}

class FileWithoutWorkingDates : public WorkingDatesFileTest, public ::testing::WithParamInterface<OlderFile> {};

TEST_P(FileWithoutWorkingDates, IsWrittenBackByteForByte)
{
    const std::string before = FileWith(GetParam().rest);
    writeFile(before);
    CalendarState s;
    SetStartupDefaults(s, Ymd(2026, 1, 1));
    ASSERT_EQ(LoadCalendar(s, folders()), std::nullopt);
    EXPECT_TRUE(s.WorkingDates.empty());
    ASSERT_EQ(SaveCalendar(s, folders()), std::nullopt);
    EXPECT_EQ(readFile(), before);
}

INSTANTIATE_TEST_SUITE_P(
    WorkingDates, FileWithoutWorkingDates,
    ::testing::Values(OlderFile{"NoHolidays", {"0"}},
                      OlderFile{"Holidays", {"2", "12/25/1991", "12/26/1991"}},
                      OlderFile{"Names", {"1", "12/25/1991", "--- Names ----------", "12/25/1991\tChristmas Day"}},
                      OlderFile{"Region", {"1", "1/2/2026", "--- Region ----------", "CN"}},
                      OlderFile{"NamesAndRegion",
                                {"1", "1/2/2026", "--- Names ----------", "1/2/2026\tBridge", "--- Region ----------",
                                 "CN"}}),
    [](const ::testing::TestParamInfo<OlderFile>& info) { return std::string(info.param.name); });

struct DamagedSection {
    const char* name;
    std::vector<std::string> section;   // the lines after the header, which is line 12
    std::vector<CalendarDate> read;
    std::vector<int> leftOut;
};

void PrintTo(const DamagedSection& row, std::ostream* os)
{
    *os << row.name;
}

class DamagedWorkingDates : public WorkingDatesFileTest, public ::testing::WithParamInterface<DamagedSection> {};

TEST_P(DamagedWorkingDates, KeepTheRestAndSayWhichLinesWereLeftOut)
{
    const DamagedSection& row = GetParam();
    std::vector<std::string> rest = {"1", "12/25/2026", "--- Working days ----------"};
    rest.insert(rest.end(), row.section.begin(), row.section.end());
    writeFile(FileWith(rest));
    CalendarState s;
    SetStartupDefaults(s, Ymd(2026, 1, 1));
    QString note;
    // Damaged lines do not make Load fail: it returns no error and tells of them through the note.
    ASSERT_EQ(LoadCalendar(s, folders(), &note), std::nullopt);
    EXPECT_EQ(ListedHolidays(s).size(), 1u);
    EXPECT_EQ(s.WorkingDates, row.read);
    if (row.leftOut.empty()) {
        EXPECT_EQ(note, QString());
        return;
    }
    EXPECT_NE(note.indexOf(QDir::toNativeSeparators(path())), -1) << note.toStdString();
    EXPECT_NE(note.indexOf(QStringLiteral("Not every working day could be read. Lines left out: %1, on these lines: ")
                               .arg(row.leftOut.size())),
              -1)
        << note.toStdString();
    for (const int line : row.leftOut)
        EXPECT_NE(note.indexOf(QString::number(line)), -1) << line << ": " << note.toStdString();
}

std::vector<std::string> HundredAndOne()
{
    std::vector<std::string> lines;
    for (int i = 0; i < 101; ++i) {
        // Adding days rolls over the months: entry 90 is 4/1/2030 and entry 100, the last, is
        // 4/11/2030. The year stays the same throughout, so it is written as fixed text.
        const CalendarDate d = Ymd(2030, 1, 1) + std::chrono::days{i};
        lines.push_back(std::to_string(d.month()) + "/" + std::to_string(d.day()) + "/2030");
    }
    return lines;
}

std::vector<CalendarDate> FirstHundred()
{
    std::vector<CalendarDate> dates;
    for (int i = 0; i < 100; ++i)
        dates.push_back(Ymd(2030, 1, 1) + std::chrono::days{i});
    return dates;
}

INSTANTIATE_TEST_SUITE_P(
    WorkingDates, DamagedWorkingDates,
    ::testing::Values(
        DamagedSection{"AllGoodOutOfOrderWithBlankLines", {"3/7/2026", "", "02/14/2026"}, {Ymd(2026, 2, 14), Ymd(2026, 3, 7)}, {}},
        DamagedSection{"NotADate", {"2/14/2026", "Saturday", "2/30/2026", "3/7/2026"}, {Ymd(2026, 2, 14), Ymd(2026, 3, 7)}, {14, 15}},
        DamagedSection{"ListedTwice", {"2/14/2026", "2/14/2026"}, {Ymd(2026, 2, 14)}, {14}},
        DamagedSection{"OnePastTheCapacity", HundredAndOne(), FirstHundred(), {113}}),
    [](const ::testing::TestParamInfo<DamagedSection>& info) { return std::string(info.param.name); });

} // namespace
} // namespace daytab
