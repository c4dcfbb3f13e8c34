// Feeds arbitrary bytes to the settings file reader.  The reader must never
// crash or hang, and whatever it accepts must be settings the rest of the
// program can live with.

#include "calendar.h"
#include "settings_file.h"
#include "holiday_name.h"
#include "require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

using namespace daytab;

namespace {

void CheckSettings(const CalendarSettings& settings)
{
    Require(settings.WeekendDays[0] == Flag::kFalse, "weekday slot 0 is used");
    bool anyWorkingDay = false;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const Flag f = settings.WeekendDays[weekday];
        Require(f == Flag::kTrue || f == Flag::kFalse, "a weekend flag is neither True nor False");
        anyWorkingDay = anyWorkingDay || f == Flag::kFalse;
    }
    Require(anyWorkingDay, "no working day is left");
    Require(settings.Holidays.size() <= static_cast<std::size_t>(kHolidayCapacity), "more than 100 holidays");
    for (const Holiday& h : settings.Holidays) {
        Require(!h.date.isNull(), "a null date in the holiday list");
        Require(h.name.empty() || IsHolidayName(QString::fromStdString(h.name)), "a name read that is no name");
    }
}

std::vector<CalendarDate> Dates(const std::vector<Holiday>& holidays)
{
    std::vector<CalendarDate> dates;
    for (const Holiday& h : holidays)
        dates.push_back(h.date);
    return dates;
}

// How many lines of the bytes end in a line end: lines end in LF, or in CR
// where there is no LF, and a last line may have no end at all.
std::ptrdiff_t EndedLines(std::string_view bytes)
{
    const auto lf = std::count(bytes.begin(), bytes.end(), '\n');
    return lf > 0 ? lf : std::count(bytes.begin(), bytes.end(), '\r');
}

// A problem names a line of the file, or the one after its last when the file
// ends early; the sections after the holidays put that line past 10 + 100.
void CheckProblem(const SettingsFileProblem& problem, std::string_view bytes)
{
    Require(problem.line >= 0 && problem.line <= EndedLines(bytes) + 2, "problem line out of range");
    Require(!DescribeSettingsFileProblem(problem).isEmpty(), "a problem without words");
}

void Check(const SettingsFileContent& content, std::string_view bytes)
{
    if (const auto* settings = std::get_if<CalendarSettings>(&content))
        CheckSettings(*settings);
    else
        CheckProblem(std::get<SettingsFileProblem>(content), bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SettingsFileContent whole = ParseSettingsFile(bytes, true);
    const SettingsFileContent start = ParseSettingsFile(bytes, false);
    Check(whole, bytes);
    Check(start, bytes);

    // What the start of a longer file gives, the same bytes as a whole file
    // give too, but for the names of a last line that the start leaves out;
    // or the whole file is refused for a line that the start never read (a
    // section's header or its region code on the last line, without a line
    // end).
    if (const auto* fromStart = std::get_if<CalendarSettings>(&start)) {
        const auto* fromWhole = std::get_if<CalendarSettings>(&whole);
        const auto* refused = std::get_if<SettingsFileProblem>(&whole);
        Require((fromWhole != nullptr && fromWhole->WeekendDays == fromStart->WeekendDays &&
                 Dates(fromWhole->Holidays) == Dates(fromStart->Holidays)) ||
                    (refused != nullptr && refused->line > EndedLines(bytes)),
                "start of a file read differently");
    }

    if (const auto* settings = std::get_if<CalendarSettings>(&whole)) {
        // Loaded into the window's state, the list holds the file's dates in
        // order, each once, works with the holiday routines, and saving it
        // writes a file that reads back as that list.
        CalendarState state;
        SetStartupDefaults(state, CalendarDate::fromYmd(2024, 3, 15));
        ApplyCalendarSettings(state, *settings);
        std::vector<CalendarDate> distinct = Dates(settings->Holidays);
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        Require(state.HolidayCount == static_cast<std::int16_t>(distinct.size()), "wrong HolidayCount");
        const std::vector<Holiday> listed(state.Holidays.begin() + 1, state.Holidays.begin() + 1 + state.HolidayCount);
        Require(Dates(listed) == distinct, "the list is not the file's dates in order, each once");
        for (const Holiday& h : settings->Holidays)
            Require(IsHoliday(state, h.date), "a loaded holiday is not found");
        const QByteArray saved = FormatSettingsFile(CalendarSettingsOf(state));
        // Save writes the settings Read gave, put in order, as the state holds them.
        Require(FormatSettingsFile(NormalizedSettings(*settings)) == saved,
                "the settings read do not write the file their state writes");
        const SettingsFileContent again =
            ParseSettingsFile(std::string_view(saved.constData(), static_cast<std::size_t>(saved.size())));
        const auto* reread = std::get_if<CalendarSettings>(&again);
        Require(reread != nullptr && reread->WeekendDays == settings->WeekendDays && reread->Holidays == listed && reread->Region == settings->Region &&
                    reread->NameLinesLeftOut.empty() && reread->WorkingDates == state.WorkingDates &&
                    reread->WorkingDateLinesLeftOut.empty(),
                "a saved file does not read back the same");
        Require(state.WorkingDates.size() <= static_cast<std::size_t>(kWorkingDateCapacity) &&
                    std::is_sorted(state.WorkingDates.begin(), state.WorkingDates.end()) &&
                    std::adjacent_find(state.WorkingDates.begin(), state.WorkingDates.end()) == state.WorkingDates.end(),
                "the working dates are not in order, each once, within the capacity");
    }
    return 0;
}
