// Timings of the work behind each user action: the calculator's longest
// answer, building and drawing the month, and writing and reading the
// settings file.  The window benchmarks use the real F_Calendar on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
//
// Divisions:
//   The calculator's longest answer
//   Random answers, side by side with numpy.busday_offset
//   Public holidays of a region
//   The month                  building and drawing it
//   The settings file          writing and reading 100 holidays
#include "calendar.h"
#include "settings_file.h"
#include "date_text.h"
#include "f_calendar.h"
#include "region_data.h"
#include "working_calendar.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace daytab;
using std::chrono::days;

namespace {

// --- The calculator's longest answer ------------------------------------------
//
// The largest count, and the slowest settings the window allows: six weekend
// days, so that only Wednesday works and every step walks a whole week, and a
// full holiday list, every holiday on a Wednesday that the count passes, so
// that each one costs another week and the holiday lookup is never skipped.

constexpr std::int16_t kLargestCount = 32767;
constexpr int kWorkingWeekday = 4;                                   // Wednesday
constexpr CalendarDate kStart = CalendarDate::fromYmd(2000, 1, 5);   // a Wednesday
static_assert(kStart.weekday() == kWorkingWeekday);

// Each counted working day is the next Wednesday that is not a holiday, so
// the answer is the Wednesday count + 100 weeks after the start.
constexpr std::int64_t kWeeksCrossed = std::int64_t{kLargestCount} + kHolidayCapacity;
constexpr CalendarDate kLongestAnswer = kStart + days{7 * kWeeksCrossed};

void SetSlowestSettings(CalendarState& state)
{
    SetStartupDefaults(state, kStart);
    for (int weekday = 1; weekday <= 7; ++weekday)
        state.WeekendDays[weekday] = weekday == kWorkingWeekday ? Flag::kFalse : Flag::kTrue;
    // Wednesdays 328, 656, ... 32800 after the start: spread over the whole
    // run, all before its last Wednesday.
    const std::int64_t spacing = kWeeksCrossed / kHolidayCapacity;
    for (int i = 1; i <= kHolidayCapacity; ++i)
        AddHoliday(state, kStart + days{7 * spacing * i});
}

// Whether the settings are the slowest ones described above and give the
// expected answer; a benchmark that measured something easier would be
// worthless.
bool CheckSlowestSettings(benchmark::State& bench, const CalendarState& state)
{
    if (CountWeekendDays(state) != 6 || state.HolidayCount != kHolidayCapacity) {
        bench.SkipWithError("the settings do not have six weekend days and 100 holidays");
        return false;
    }
    for (int i = 1; i <= state.HolidayCount; ++i)
        if (state.Holidays[i].date.weekday() != kWorkingWeekday || state.Holidays[i].date >= kLongestAnswer) {
            bench.SkipWithError("a holiday is not on a Wednesday that the count passes");
            return false;
        }
    if (AddWorkingDays(state, kStart, kLargestCount) != kLongestAnswer) {
        bench.SkipWithError("AddWorkingDays gives the wrong answer for the longest count");
        return false;
    }
    return true;
}

void AddWorkingDaysLongest(benchmark::State& bench)
{
    CalendarState state;
    SetSlowestSettings(state);
    if (!CheckSlowestSettings(bench, state))
        return;
    const WorkingCalendar calendar(state);
    for (auto _ : bench) {
        CalendarDate start = kStart;
        std::int16_t count = kLargestCount;
        benchmark::DoNotOptimize(start);
        benchmark::DoNotOptimize(count);
        CalendarDate answer = calendar.addWorkingDays(start, count);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(AddWorkingDaysLongest)->Unit(benchmark::kMicrosecond);

// The same settings and start with a count of 1: against the longest count,
// how the cost grows with the count.  Both ask a calendar built once, as the
// window does for each Enter.
void AddWorkingDaysOneDay(benchmark::State& bench)
{
    CalendarState state;
    SetSlowestSettings(state);
    if (!CheckSlowestSettings(bench, state))
        return;
    if (AddWorkingDays(state, kStart, 1) != kStart + days{7}) {
        bench.SkipWithError("AddWorkingDays gives the wrong answer for one day");
        return;
    }
    const WorkingCalendar calendar(state);
    for (auto _ : bench) {
        CalendarDate start = kStart;
        std::int16_t count = 1;
        benchmark::DoNotOptimize(start);
        benchmark::DoNotOptimize(count);
        CalendarDate answer = calendar.addWorkingDays(start, count);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(AddWorkingDaysOneDay)->Unit(benchmark::kMicrosecond);

// --- Random answers, side by side with numpy.busday_offset ------------------------
//
// A fixed set of calendars (weekend sets of 0 to 6 days, up to 100 holidays in
// runs and spread out) with random starts and counts, some of them so near
// the end of the range that the answer passes 31 December 9999.  The bench
// script has the same cases answered by numpy.busday_offset with
// roll='forward' and compares the answers.

constexpr int kRandomCalendars = 10;
constexpr int kCasesPerCalendar = 1000;

struct AnswerCase {
    int calendar;
    CalendarDate start;
    std::int16_t count;
};

struct AnswerCases {
    std::vector<CalendarState> calendars;
    std::vector<AnswerCase> cases;
};

AnswerCases MakeAnswerCases()
{
    std::mt19937 random(20260101);
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    AnswerCases out;
    for (int c = 0; c < kRandomCalendars; ++c) {
        CalendarState state;
        SetStartupDefaults(state, kStart);
        std::vector<int> weekdays{1, 2, 3, 4, 5, 6, 7};
        std::shuffle(weekdays.begin(), weekdays.end(), random);
        const int weekendDays = c % 7;   // 0 to 6
        for (int w = 1; w <= 7; ++w)
            state.WeekendDays[w] = Flag::kFalse;
        for (int i = 0; i < weekendDays; ++i)
            state.WeekendDays[weekdays[static_cast<std::size_t>(i)]] = Flag::kTrue;
        // The last calendar lives in the last years of the range.
        const CalendarDate from = c + 1 == kRandomCalendars ? CalendarDate::fromYmd(9900, 1, 1)
                                                            : CalendarDate::fromYmd(uniform(1900, 2100), 1, 1);
        const int holidays = uniform(50, kHolidayCapacity);
        while (state.HolidayCount < holidays) {
            const CalendarDate h = from + days{uniform(0, 36500)};
            for (int run = uniform(1, 6); run > 0 && state.HolidayCount < holidays; --run)
                if (!(h + days{run}).isNull())
                    AddHoliday(state, h + days{run});
        }
        out.calendars.push_back(state);
        for (int i = 0; i < kCasesPerCalendar; ++i) {
            const CalendarDate start = from + days{uniform(0, 36500)};
            const int count = i % 50 == 0 ? uniform(-32768, 0) : uniform(1, 32767);
            out.cases.push_back({c, start.isNull() ? from : start, static_cast<std::int16_t>(count)});
        }
    }
    return out;
}

// The calculator's answer: the start moved to a working day, then the count.
CalendarDate Answer(const WorkingCalendar& calendar, CalendarDate start, std::int16_t count)
{
    return calendar.addWorkingDays(calendar.nextWorkingDay(start), count);
}

// The working calendars of the random cases, each built once, as numpy's side
// builds one busdaycalendar per calendar.
std::vector<WorkingCalendar> WorkingCalendars(const AnswerCases& all)
{
    return {all.calendars.begin(), all.calendars.end()};
}

// All the cases once per iteration; the bench script divides by their
// number, which it reads from the cases file.
void AnswerAll(benchmark::State& bench, const AnswerCases& all)
{
    const std::vector<WorkingCalendar> calendars = WorkingCalendars(all);
    for (auto _ : bench)
        for (const AnswerCase& c : all.cases) {
            CalendarDate answer = Answer(calendars[static_cast<std::size_t>(c.calendar)], c.start, c.count);
            benchmark::DoNotOptimize(answer);
        }
}

void RandomAnswers(benchmark::State& bench)
{
    AnswerAll(bench, MakeAnswerCases());
}
BENCHMARK(RandomAnswers)->Unit(benchmark::kMicrosecond);

// --- Public holidays of a region -------------------------------------------------
//
// Loading one built-in calendar, and the answers with a region's holidays
// besides a list of 50, side by side with numpy.busday_offset given the same
// holidays (the list's and the region's).

void LoadRegionCalendar(benchmark::State& bench, const char* code, RegionDayChoices choices)
{
    for (auto _ : bench) {
        std::optional<RegionCalendar> region = LoadRegion(QString::fromLatin1(code), choices);
        benchmark::DoNotOptimize(region);
        if (!region || region->holidays().empty())
            bench.SkipWithError("the calendar did not load");
    }
}
BENCHMARK_CAPTURE(LoadRegionCalendar, US, "US", RegionDayChoices{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadRegionCalendar, DE_BY, "DE-BY", RegionDayChoices{})->Unit(benchmark::kMicrosecond);
// China, with its make-up working days; Brazil with every kind of day.
BENCHMARK_CAPTURE(LoadRegionCalendar, CN, "CN", RegionDayChoices{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadRegionCalendar, BR_all_days, "BR", (RegionDayChoices{true, true}))->Unit(benchmark::kMicrosecond);

// Saturday and Sunday off, 50 listed holidays in 2000..2040 and the
// region's; starts in those years and counts that keep most answers there.
AnswerCases MakeRegionAnswerCases()
{
    std::mt19937 random(20270329);
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    AnswerCases out;
    const CalendarDate from = CalendarDate::fromYmd(2000, 1, 1);
    for (const char* code : {"DE-BY", "US", "JP", "GB"}) {
        CalendarState state;
        SetStartupDefaults(state, kStart);
        while (state.HolidayCount < 50)
            AddHoliday(state, from + days{uniform(0, 40 * 365)});
        state.Region = LoadRegion(QString::fromLatin1(code)).value();
        const int c = static_cast<int>(out.calendars.size());
        out.calendars.push_back(state);
        for (int i = 0; i < kCasesPerCalendar; ++i)
            out.cases.push_back({c, from + days{uniform(0, 40 * 365)}, static_cast<std::int16_t>(uniform(1, 2000))});
    }
    return out;
}

void RegionAnswers(benchmark::State& bench)
{
    AnswerAll(bench, MakeRegionAnswerCases());
}
BENCHMARK(RegionAnswers)->Unit(benchmark::kMicrosecond);

// Writes random cases and this program's answers for the numpy side:
//   calendar WEEKMASK H1 H2 ...     WEEKMASK Monday..Sunday, 1 = working day
//   case CALENDAR START COUNT ANSWER
// with dates as days since 1 January 1970, and "null" for no answer.  The
// holidays are the list's and the region's.
bool WriteAnswerCases(const char* path, const AnswerCases& all)
{
    std::FILE* file = std::fopen(path, "w");
    if (!file)
        return false;
    const std::vector<WorkingCalendar> calendars = WorkingCalendars(all);
    const std::int64_t epoch = CalendarDate::fromYmd(1970, 1, 1).serial();
    for (const CalendarState& state : all.calendars) {
        std::fprintf(file, "calendar ");
        for (int numpyDay = 0; numpyDay < 7; ++numpyDay)   // 0 = Monday
            std::fputc(state.WeekendDays[(numpyDay + 1) % 7 + 1] == Flag::kTrue ? '0' : '1', file);
        for (int i = 1; i <= state.HolidayCount; ++i)
            std::fprintf(file, " %lld", static_cast<long long>(state.Holidays[i].date.serial() - epoch));
        for (const RegionHoliday& h : state.Region.holidays())
            std::fprintf(file, " %lld", static_cast<long long>(h.date.serial() - epoch));
        std::fputc('\n', file);
    }
    for (const AnswerCase& c : all.cases) {
        const CalendarDate answer = Answer(calendars[static_cast<std::size_t>(c.calendar)], c.start, c.count);
        std::fprintf(file, "case %d %lld %d ", c.calendar, static_cast<long long>(c.start.serial() - epoch), c.count);
        if (answer.isNull())
            std::fprintf(file, "null\n");
        else
            std::fprintf(file, "%lld\n", static_cast<long long>(answer.serial() - epoch));
    }
    return std::fclose(file) == 0;
}

QLineEdit* TextBox(F_Calendar& window, const char* name)
{
    return window.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The whole answer as the window computes it on Enter: reading the start
// date and the count, NextWorkingDay, AddWorkingDays and writing the answer.
void CalculatorLongestAnswer(benchmark::State& bench)
{
    F_Calendar window;
    window.InitCalendar(kStart);
    SetSlowestSettings(window.calendarState());
    if (!CheckSlowestSettings(bench, window.calendarState()))
        return;
    QLineEdit* const start = TextBox(window, "Text1");
    QLineEdit* const count = TextBox(window, "Text2");
    QLineEdit* const answer = TextBox(window, "Text3");
    if (!start || !count || !answer) {
        bench.SkipWithError("the calculator's text boxes are missing");
        return;
    }
    start->setText(ShortDateText(kStart));
    count->setText(QString::number(kLargestCount));
    answer->clear();
    window.CalculateWorkDays();
    if (answer->text() != ShortDateText(kLongestAnswer)) {
        bench.SkipWithError("the calculator gives the wrong answer for the longest count");
        return;
    }
    for (auto _ : bench)
        window.CalculateWorkDays();
}
BENCHMARK(CalculatorLongestAnswer)->Unit(benchmark::kMicrosecond);

// --- The month ------------------------------------------------------------------

void BuildMonthGridBench(benchmark::State& bench)
{
    // Ten years of months, so that grids of four, five and six rows all occur.
    std::vector<CalendarDate> months;
    for (int year = 2020; year < 2030; ++year)
        for (int month = 1; month <= 12; ++month)
            months.push_back(CalendarDate::fromYmd(year, month, 15));
    CalendarState state;
    SetStartupDefaults(state, months.front());
    std::size_t i = 0;
    for (auto _ : bench) {
        BuildMonthGrid(state, months[i]);
        benchmark::DoNotOptimize(state.MonthGrid);
        i = i + 1 == months.size() ? 0 : i + 1;
    }
}
BENCHMARK(BuildMonthGridBench)->Name("BuildMonthGrid")->Unit(benchmark::kMicrosecond);

// Lets the started window settle; false (with the benchmark marked as
// failed) when the window or its month view is not shown, so that drawing
// would measure nothing.
bool CheckWindowReady(benchmark::State& bench, F_Calendar& window)
{
    QCoreApplication::processEvents();
    const auto* picture = window.findChild<QWidget*>(QStringLiteral("Picture2"));
    if (!window.isVisible() || !picture || picture->width() <= 0 || picture->height() <= 0) {
        bench.SkipWithError("the window or its month view is not shown");
        return false;
    }
    return true;
}

// DrawMonth alone: the title and the 42 cells into the month view's image.
void DrawMonthBench(benchmark::State& bench)
{
    F_Calendar window;
    window.InitCalendar(FromQDate(QDate::currentDate()));
    if (!CheckWindowReady(bench, window))
        return;
    for (auto _ : bench)
        window.DrawMonth(window.calendarState().CurrentMonth);
}
BENCHMARK(DrawMonthBench)->Name("DrawMonth")->Unit(benchmark::kMicrosecond);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    std::int64_t count() const { return count_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count_ += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }

private:
    std::int64_t count_ = 0;
};

// DrawMonth and the window's repaint that puts it on the screen, as after a
// navigation click.
void DrawMonthAndPaint(benchmark::State& bench)
{
    F_Calendar window;
    window.InitCalendar(FromQDate(QDate::currentDate()));
    if (!CheckWindowReady(bench, window))
        return;
    PaintCounter paints(window.findChild<QWidget*>(QStringLiteral("Picture2")));
    for (auto _ : bench) {
        window.DrawMonth(window.calendarState().CurrentMonth);
        QCoreApplication::processEvents();
    }
    if (paints.count() < bench.iterations())
        bench.SkipWithError("the month view was not repainted after every DrawMonth");
}
BENCHMARK(DrawMonthAndPaint)->Unit(benchmark::kMicrosecond);

// --- The settings file --------------------------------------------------------------

// The weekend days and a full list of holidays, every third day from 2024.
void SetFullHolidayList(CalendarState& state)
{
    const CalendarDate first = CalendarDate::fromYmd(2024, 1, 1);
    SetStartupDefaults(state, first);
    for (int i = 0; i < kHolidayCapacity; ++i)
        AddHoliday(state, first + days{3 * i});
}

void SaveCalendarFull(benchmark::State& bench)
{
    QTemporaryDir dir;
    CalendarState state;
    SetFullHolidayList(state);
    if (!dir.isValid() || state.HolidayCount != kHolidayCapacity) {
        bench.SkipWithError("no temporary folder or no full holiday list");
        return;
    }
    for (auto _ : bench)
        if (SaveCalendar(state, SettingsFileFolders{dir.path(), {}})) {
            bench.SkipWithError("SaveCalendar failed");
            break;
        }
}
BENCHMARK(SaveCalendarFull)->Unit(benchmark::kMicrosecond);

void LoadCalendarFull(benchmark::State& bench)
{
    QTemporaryDir dir;
    CalendarState saved;
    SetFullHolidayList(saved);
    if (!dir.isValid() || SaveCalendar(saved, SettingsFileFolders{dir.path(), {}})) {
        bench.SkipWithError("cannot write the file to read");
        return;
    }
    CalendarState state;
    SetStartupDefaults(state, saved.CurrentMonth);
    for (auto _ : bench)
        if (LoadCalendar(state, SettingsFileFolders{dir.path(), {}})) {
            bench.SkipWithError("LoadCalendar failed");
            break;
        }
    if (state.HolidayCount != saved.HolidayCount || state.Holidays != saved.Holidays ||
        state.WeekendDays != saved.WeekendDays)
        bench.SkipWithError("LoadCalendar did not read back what was saved");
}
BENCHMARK(LoadCalendarFull)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    // --cases-out=FILE writes the random cases and their answers and ends;
    // --region-cases-out=FILE those with a region's holidays.
    for (const auto& [option, make] : {std::pair{"--cases-out=", &MakeAnswerCases},
                                       std::pair{"--region-cases-out=", &MakeRegionAnswerCases}}) {
        const std::size_t length = std::strlen(option);
        if (argc == 2 && std::strncmp(argv[1], option, length) == 0) {
            if (WriteAnswerCases(argv[1] + length, make()))
                return 0;
            std::perror(argv[1] + length);
            return 1;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name; the arguments are the benchmark's.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
