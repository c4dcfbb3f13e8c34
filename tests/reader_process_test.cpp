// Calendar files read in the reader process: what it answers is what the
// reader gives in this process; libical made to crash, spin, take all
// memory or garble the answer there ends the reader and is a refusal that
// names the rule; a reader that is no reader, or that is killed or gone
// before its work is done, is refused, as is one there are no descriptors
// to start, or whose answer can no longer be waited for; Cancel kills it at
// once; and the program believes no answer that is out of form.

#include "calendar_file_helpers.h"
#include "calendar_reader_child.h"
#include "calendar_reader_process.h"
#include "holiday_calendar.h"
#include "test_printers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <string>

namespace daytab {

namespace {

using Kind = HolidayCalendarProblem::Kind;

// A calendar with a plain event on line 5 and a yearly one whose RRULE is
// on line 11.
const QByteArray kTwoEvents = Calendar("BEGIN:VEVENT\nUID:a\nSUMMARY:Founders\xe2\x80\xae Day\n"
                                       "DTSTART;VALUE=DATE:20270301\nEND:VEVENT\n"
                                       "BEGIN:VEVENT\nUID:b\nRRULE:FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=24,31\n"
                                       "SUMMARY:Closed\nDTSTART;VALUE=DATE:20261224\nEND:VEVENT\n");
constexpr int kRuleLine = 11;

const YearSpan k2027To2028{2027, 2028};

// Environment variables for the reader process alone: set while one
// reading runs, restored after.
class ReaderEnvironment {
public:
    explicit ReaderEnvironment(const char* fault)
    {
        Set("DAYTAB_READER_FAULT", fault);
        Set("LD_PRELOAD", DAYTAB_READER_SHIM);
        // AddressSanitizer wants to come first among the loaded libraries.
        Set("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0:handle_segv=0:handle_abort=0");
    }
    ~ReaderEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    void Set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class ReaderProcessTest : public testing::Test {
protected:
    void SetUp() override { SetCalendarReaderProgram(QStringLiteral(DAYTAB_PROGRAM)); }
    void TearDown() override { SetCalendarReaderProgram(QStringLiteral(DAYTAB_PROGRAM)); }

    // A program of the test's own as the reader: a shell script.
    void useScript(const QByteArray& body)
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("reader.sh"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SetCalendarReaderProgram(path);
    }

    QTemporaryDir folder;
};

// The same dates and names through the reader process as in this one.
TEST_F(ReaderProcessTest, AnswersAsTheReaderDoesInThisProcess)
{
    for (const YearSpan span : {k2027To2028, YearSpan{2026, 2026}, kAllYears}) {
        SCOPED_TRACE(YearSpanText(span).toStdString());
        EXPECT_EQ(ReadHolidayCalendarApart(kTwoEvents, span), ReadHolidayCalendar(kTwoEvents, span));
    }
    const auto apart = ReadHolidayCalendarApart(kTwoEvents, k2027To2028);
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarDates>(apart));
    const auto& dates = std::get<HolidayCalendarDates>(apart);
    EXPECT_EQ(dates.dateCount, 5);
    // The right-to-left override is gone from the name.
    EXPECT_EQ(HolidayCalendarName(dates, CalendarDate::fromYmd(2027, 3, 1)), QStringLiteral("Founders Day"));
    // A problem comes across whole too.
    const QByteArray refused = QByteArray(kTwoEvents).replace("DTSTART;VALUE=DATE:20270301", "DTSTART;VALUE=DATE:2027131");
    EXPECT_EQ(ReadHolidayCalendarApart(refused, k2027To2028), ReadHolidayCalendar(refused, k2027To2028));
}

// libical misbehaving inside the reader: the reader ends, the program says
// on which rule, and goes on.
struct FaultCase {
    const char* name;
    const char* fault;        // DAYTAB_READER_FAULT
    int cpuSeconds;
    std::int64_t addressSpace;
    std::vector<ReaderFailure> failures;   // any of these
    bool namesTheRule;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReaderFaultTest : public ReaderProcessTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(ReaderFaultTest, EndsTheReaderAndNamesTheRule)
{
    const FaultCase& c = GetParam();
    if (!kReaderLimitsAddressSpace && std::string(c.fault) == "hog")
        GTEST_SKIP() << "this build's reader has no limit on its address space";
    CalendarReaderLimits limits;
    limits.cpuSeconds = c.cpuSeconds;
    limits.addressSpace = c.addressSpace;
    HolidayCalendarContent content;
    {
        const ReaderEnvironment environment(c.fault);
        content = ReadHolidayCalendarApartLimited(kTwoEvents, k2027To2028, {}, limits);
    }
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarProblem>(content));
    const auto& problem = std::get<HolidayCalendarProblem>(content);
    EXPECT_EQ(problem.kind, Kind::ReaderFailed);
    EXPECT_NE(std::find(c.failures.begin(), c.failures.end(), problem.failure), c.failures.end())
        << static_cast<int>(problem.failure);
    const QString text = DescribeHolidayCalendarProblem(problem);
    if (c.namesTheRule) {
        EXPECT_EQ(problem.line, kRuleLine);
        EXPECT_EQ(problem.property, QStringLiteral("RRULE"));
        EXPECT_TRUE(text.startsWith(QStringLiteral(
            "This calendar could not be read: the reader stopped on the rule on line 11 (RRULE)")))
            << text.toStdString();
    } else {
        EXPECT_TRUE(text.startsWith(QStringLiteral("This calendar could not be read: the reader stopped")))
            << text.toStdString();
    }
    // And the next reading works as ever.
    EXPECT_EQ(ReadHolidayCalendarApart(kTwoEvents, k2027To2028), ReadHolidayCalendar(kTwoEvents, k2027To2028));
}

constexpr std::int64_t kHalfGigabyte = std::int64_t{512} * 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Libical, ReaderFaultTest,
    testing::Values(FaultCase{"Crash", "crash", 20, kHalfGigabyte * 4, {ReaderFailure::Crashed}, true},
                    FaultCase{"EndlessLoop", "spin", 1, kHalfGigabyte * 4, {ReaderFailure::OutOfTime}, true},
                    // new fails in libical's frames: the reader ends on its
                    // own, or on std::terminate's abort.
                    FaultCase{"AllMemory",
                              "hog",
                              20,
                              kHalfGigabyte,
                              {ReaderFailure::OutOfMemory, ReaderFailure::Crashed},
                              true},
                    FaultCase{"GarbledAnswer", "garble", 20, kHalfGigabyte * 4, {ReaderFailure::BadAnswer}, false}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Programs that are no reader: refused, never believed.
TEST_F(ReaderProcessTest, AReaderThatIsNoReaderIsRefused)
{
    struct Case {
        const char* name;
        QByteArray script;   // empty: no program at all
        ReaderFailure failure;
    };
    const Case cases[] = {
        {"Missing", {}, ReaderFailure::NotStarted},
        {"SaysNothing", "cat >/dev/null\n", ReaderFailure::BadAnswer},
        {"FailsAfterAnAnswer", "cat >/dev/null\nprintf 'problem 2 0 0 = =\\nend\\n'\nexit 1\n", ReaderFailure::BadAnswer},
        {"Babbles", "cat >/dev/null\nexec yes progress 1 2\n", ReaderFailure::AnswerTooLong},
        {"DatesOutsideTheYears",
         "cat >/dev/null\nprintf 'dates\\nspan 2027 2028 0\\ncounts 0 0 0 0 0 0 0 0 0 0 1\\nrun 1 1\\nend\\n'\n",
         ReaderFailure::BadAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.script.isEmpty())
            SetCalendarReaderProgram(QDir(folder.path()).filePath(QStringLiteral("no-such-reader")));
        else
            useScript(c.script);
        CalendarReaderLimits limits;
        limits.answerBytes = 1024 * 1024;
        const auto content = ReadHolidayCalendarApartLimited(kTwoEvents, k2027To2028, {}, limits);
        ASSERT_TRUE(std::holds_alternative<HolidayCalendarProblem>(content));
        EXPECT_EQ(std::get<HolidayCalendarProblem>(content).kind, Kind::ReaderFailed);
        EXPECT_EQ(std::get<HolidayCalendarProblem>(content).failure, c.failure);
    }
}

// A reader that ends before its work is done: killed in the middle of its
// answer or after all of it, or gone before it has read the request, which
// the program is still writing (and must not end on SIGPIPE for it).
TEST_F(ReaderProcessTest, AReaderThatEndsBeforeItsWorkIsDoneIsRefused)
{
    const QByteArray answer = FormatReaderProgress(1, 2) + FormatReaderAnswer(ReadHolidayCalendar(kTwoEvents, k2027To2028));
    const QString answerPath = QDir(folder.path()).filePath(QStringLiteral("answer"));
    {
        QFile file(answerPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(answer), answer.size());
    }
    // More than a socket's buffer holds, less than the largest file read.
    const QByteArray large = kTwoEvents + QByteArray(3 * 1024 * 1024, 'x');
    const QByteArray cat = "cat '" + QFile::encodeName(answerPath) + "'";
    struct Case {
        const char* name;
        QByteArray script;
        QByteArray file;
        ReaderFailure failure;
    };
    const Case cases[] = {
        {"KilledMidAnswer", "cat >/dev/null\n" + cat + " | head -c " + QByteArray::number(answer.size() / 2) +
                                "\nkill -KILL $$\n",
         kTwoEvents, ReaderFailure::OutOfTime},
        {"KilledAfterAWholeAnswer", "cat >/dev/null\n" + cat + "\nkill -KILL $$\n", kTwoEvents,
         ReaderFailure::OutOfTime},
        {"CrashesAfterAWholeAnswer", "cat >/dev/null\n" + cat + "\nkill -SEGV $$\n", kTwoEvents,
         ReaderFailure::Crashed},
        {"GoneBeforeReadingTheRequest", "exit 0\n", large, ReaderFailure::BadAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useScript(c.script);
        const auto content = ReadHolidayCalendarApart(c.file, k2027To2028);
        ASSERT_TRUE(std::holds_alternative<HolidayCalendarProblem>(content));
        EXPECT_EQ(std::get<HolidayCalendarProblem>(content).kind, Kind::ReaderFailed);
        EXPECT_EQ(std::get<HolidayCalendarProblem>(content).failure, c.failure);
    }
}

// With no descriptors left for the reader's pipes it is not started.
TEST_F(ReaderProcessTest, NoDescriptorsLeftIsAReaderNotStarted)
{
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit none = before;
    none.rlim_cur = 3;   // standard input, output and error, and nothing more
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const auto content = ReadHolidayCalendarApart(kTwoEvents, k2027To2028);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarProblem>(content));
    EXPECT_EQ(std::get<HolidayCalendarProblem>(content).kind, Kind::ReaderFailed);
    EXPECT_EQ(std::get<HolidayCalendarProblem>(content).failure, ReaderFailure::NotStarted);
    // And with them back, the next reading works as ever.
    EXPECT_EQ(ReadHolidayCalendarApart(kTwoEvents, k2027To2028), ReadHolidayCalendar(kTwoEvents, k2027To2028));
}

// When the program can no longer wait for the reader's answer (poll fails:
// here, as its limit of descriptors drops below the two it waits on), it
// does not wait for a reader that will never end of itself.
TEST_F(ReaderProcessTest, AReadingThatCannotWaitForTheAnswerEndsTheReader)
{
    useScript("exec sleep infinity\n");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    const auto content = ReadHolidayCalendarApart(kTwoEvents, k2027To2028, [&](std::int64_t, std::int64_t) {
        rlimit none = before;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_NOFILE, &none);
        return true;
    });
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarProblem>(content));
    EXPECT_EQ(std::get<HolidayCalendarProblem>(content).kind, Kind::ReaderFailed);
    EXPECT_EQ(std::get<HolidayCalendarProblem>(content).failure, ReaderFailure::BadAnswer);
}

// Cancel kills the reader at once, however busy it is.
TEST_F(ReaderProcessTest, CancelKillsTheReaderAtOnce)
{
    const ReaderEnvironment environment("spin");
    QElapsedTimer sinceCancel;
    int calls = 0;
    const auto content = ReadHolidayCalendarApart(kTwoEvents, k2027To2028, [&](std::int64_t, std::int64_t) {
        if (++calls < 5)
            return true;
        if (!sinceCancel.isValid())
            sinceCancel.start();
        return false;
    });
    const qint64 ms = sinceCancel.elapsed();
    ASSERT_TRUE(std::holds_alternative<HolidayCalendarProblem>(content));
    EXPECT_EQ(std::get<HolidayCalendarProblem>(content).kind, Kind::Cancelled);
    // The reader would spin for 20 s of processor time; killed and waited for,
    // it is gone far sooner (about a millisecond here).
    EXPECT_LT(ms, 2000);
    RecordProperty("cancel_ms", static_cast<int>(ms));
}

// The program's reading of an answer: a real answer is taken as it is; a
// changed one is not believed.
TEST(ReaderAnswerTest, TakesAnAnswerInFormAndNothingElse)
{
    const HolidayCalendarContent content = ReadHolidayCalendar(kTwoEvents, k2027To2028);
    const QByteArray answer = FormatReaderProgress(1, 4) + FormatReaderAnswer(content);
    {
        // In pieces of any size, as a pipe delivers them.
        ReaderAnswer reader(k2027To2028);
        for (qsizetype i = 0; i < answer.size(); i += 7)
            ASSERT_TRUE(reader.take(QByteArrayView(answer).sliced(i, std::min<qsizetype>(7, answer.size() - i))));
        EXPECT_EQ(reader.done(), 1);
        EXPECT_EQ(reader.total(), 4);
        ASSERT_TRUE(reader.content().has_value());
        EXPECT_EQ(*reader.content(), content);
    }
    struct Change {
        const char* name;
        QByteArray from;
        QByteArray to;
        YearSpan asked = k2027To2028;
    };
    const Change changes[] = {
        {"OtherYears", "span 2027 2028 0", "span 2027 2029 0"},
        {"AskedForOtherYears", "", "", YearSpan{2026, 2028}},
        {"CountThatDoesNotAddUp", " 5\nrun", " 6\nrun"},
        {"RunsOutOfOrder", "run 740041 740041\n", "run 740400 740400\n"},
        {"DayOutsideTheCalendar", "run 740041 740041\n", "run 740041 99999999\n"},
        {"NameWithARightToLeftOverride", "name =Founders%20Day", "name =Founders%E2%80%AE%20Day"},
        {"NameThatIsNoName", "name =Founders%20Day", "name =%20Founders"},
        {"NameNotPercentEncoded", "name =Founders%20Day", "name =Founders Day"},
        {"NamedDayOfNoName", "named 740041 740041 0", "named 740041 740041 7"},
        {"NoEnd", "end\n", ""},
        {"MoreAfterTheEnd", "end\n", "end\nrun 1 1\n"},
        {"UnknownLine", "dates\n", "dates\nhello\n"},
        {"ProgressBackwards", "progress 1 4", "progress 5 4"},
        {"LineCut", "end\n", "end"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        QByteArray changed = answer;
        if (!QByteArray(c.from).isEmpty() || !QByteArray(c.to).isEmpty()) {
            ASSERT_TRUE(changed.contains(c.from)) << changed.toStdString();
            changed.replace(c.from, c.to);
        }
        ReaderAnswer reader(c.asked);
        const bool taken = reader.take(changed);
        EXPECT_FALSE(taken && reader.content().has_value()) << changed.toStdString();
    }
}

} // namespace

} // namespace daytab
