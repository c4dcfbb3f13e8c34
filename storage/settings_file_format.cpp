// The settings file's format (settings_file_format.h), written and read.
// Divisions:
//   the line reader
//   the sections after the holidays   names, region, and the table that also
//                                     holds those of working_dates_section.h
//                                     and subscriptions_section.h
//   FormatSettingsFile, ParseSettingsFile
#include "settings_file_format.h"

#include "model/calendar.h"
#include "regions/region_data.h"
#include "storage/subscriptions_section.h"
#include "storage/working_dates_section.h"
#include "text/date_text.h"
#include "text/holiday_name.h"
#include "text/number_text.h"

#include <QByteArrayView>
#include <QList>

#include <algorithm>
#include <cassert>

namespace daytab {

namespace {

constexpr std::string_view kWeekendHeader = "--- Weekends ----------";
constexpr std::string_view kHolidayHeader = "--- Holidays ----------";
constexpr std::string_view kNamesHeader = "--- Names ----------";
constexpr std::string_view kRegionHeader = "--- Region ----------";
constexpr std::string_view kLineEnd = "\r\n";

constexpr int kCountLine = 10;

QByteArrayView View(std::string_view text)
{
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether a line read is text: no control character but a tab.
bool IsTextLine(QByteArrayView line)
{
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

// Hands out the file's lines one by one, trimmed of blanks and stray CRs.
class LineReader {
public:
    // Lines end in LF, or in CR alone in a file that holds no LF at all (as
    // old Mac editors write).
    LineReader(std::string_view bytes, bool wholeFile)
        : bytes_(bytes),
          wholeFile_(wholeFile),
          lineEnd_(bytes.find('\n') == std::string_view::npos && bytes.find('\r') != std::string_view::npos ? '\r'
                                                                                                          : '\n')
    {
    }

    // The next line, or nothing when the bytes hold no further complete line
    // or the line is no text; problem() then tells which.  A line of a
    // section after the holidays may hold anything (`anyBytes`): its own
    // reader decides.
    std::optional<QByteArrayView> next(bool anyBytes = false)
    {
        if (pos_ >= bytes_.size() || notText_)
            return std::nullopt;
        std::string_view line;
        const std::size_t end = bytes_.find(lineEnd_, pos_);
        if (end != std::string_view::npos) {
            line = bytes_.substr(pos_, end - pos_);
            pos_ = end + 1;
        } else if (wholeFile_) {
            line = bytes_.substr(pos_);
            pos_ = bytes_.size();
        } else {
            return std::nullopt;   // may be cut off: the rest of it was never read
        }
        ++lineNumber_;
        const QByteArrayView trimmed = View(line).trimmed();
        if (!anyBytes && !IsTextLine(trimmed)) {
            notText_ = true;
            return std::nullopt;
        }
        return trimmed;
    }

    int lineNumber() const { return lineNumber_; }

    // The problem to report when next() gave nothing.
    SettingsFileProblem problem() const
    {
        if (notText_)
            return {SettingsFileProblem::Kind::NotText, 0};
        return {wholeFile_ ? SettingsFileProblem::Kind::EndsEarly : SettingsFileProblem::Kind::TooLarge,
                lineNumber_ + 1};
    }

private:
    std::string_view bytes_;
    bool wholeFile_;
    char lineEnd_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
    bool notText_ = false;
};

// --- The sections after the holidays -----------------------------------------

// The names section: "date<TAB>name" for each named holiday.
void WriteNames(const CalendarSettings& settings, QList<QByteArray>& lines)
{
    for (const Holiday& holiday : settings.Holidays) {
        if (!holiday.name.empty())
            lines << FormatSettingsFileDate(holiday.date) + '\t' + QByteArray::fromStdString(holiday.name);
    }
}

std::optional<SettingsFileProblem> ReadName(QByteArrayView line, int lineNumber, int /*index*/,
                                            CalendarSettings& settings)
{
    if (line.isEmpty())
        return std::nullopt;   // a blank line names nothing
    const qsizetype tab = line.indexOf('\t');
    const CalendarDate d = tab < 0 ? CalendarDate() : ParseSettingsFileDate(line.first(tab));
    const std::optional<QString> name = tab < 0 ? std::nullopt : ReadHolidayName(line.sliced(tab + 1).trimmed());
    const auto holiday = std::find_if(settings.Holidays.begin(), settings.Holidays.end(),
                                      [d](const Holiday& h) { return h.date == d; });
    if (!name || d.isNull() || holiday == settings.Holidays.end() || !holiday->name.empty())
        settings.NameLinesLeftOut.push_back(lineNumber);
    else
        holiday->name = HolidayNameBytes(*name);
    return std::nullopt;
}

// The region section: one line, the code of the region whose public
// holidays count, then a line for each kind of its other days that count
// too, when any does.  A program that knows only the code passes over them.
constexpr QByteArrayView kBankHolidaysLine("bank holidays");
constexpr QByteArrayView kOptionalDaysLine("optional days");

void WriteRegion(const CalendarSettings& settings, QList<QByteArray>& lines)
{
    if (settings.Region.empty())
        return;
    lines << QByteArray::fromStdString(settings.Region);
    if (settings.RegionChoices.bankHolidays)
        lines << kBankHolidaysLine.toByteArray();
    if (settings.RegionChoices.optionalDays)
        lines << kOptionalDaysLine.toByteArray();
}

std::optional<SettingsFileProblem> ReadRegion(QByteArrayView line, int lineNumber, int index,
                                              CalendarSettings& settings)
{
    if (index > 0) {
        // Any other line is passed over, as before there were choices.
        if (line.compare(kBankHolidaysLine, Qt::CaseInsensitive) == 0)
            settings.RegionChoices.bankHolidays = true;
        else if (line.compare(kOptionalDaysLine, Qt::CaseInsensitive) == 0)
            settings.RegionChoices.optionalDays = true;
        return std::nullopt;
    }
    if (!IsTextLine(line))
        return SettingsFileProblem{SettingsFileProblem::Kind::NotText, 0};
    const QString text = QString::fromUtf8(line);
    const RegionInfo* region = FindRegion(text);
    if (!region)
        return SettingsFileProblem{SettingsFileProblem::Kind::UnknownRegion, lineNumber, text};
    settings.Region = region->code.toStdString();
    return std::nullopt;
}

// The sections that may follow line 10+N, in the order they are written.
// Each one writes its lines (none: the section and its header are left
// out) and reads them one by one, up to the next header; its first
// `fixedLines` lines are its own whatever they hold, and the file ends too
// early without them.  A problem that a line gives refuses the file.
struct Section {
    std::string_view header;
    int fixedLines;
    void (*write)(const CalendarSettings& settings, QList<QByteArray>& lines);
    std::optional<SettingsFileProblem> (*read)(QByteArrayView line, int lineNumber, int index,
                                               CalendarSettings& settings);
};

constexpr Section kSections[] = {
    {kNamesHeader, 0, WriteNames, ReadName},
    {kRegionHeader, 1, WriteRegion, ReadRegion},
    {kWorkingDatesHeader, 0, WriteWorkingDates, ReadWorkingDate},
    {kSubscriptionsHeader, 0, WriteSubscriptions, ReadSubscriptionLine},
};

// Whether a line opens a section: three hyphens, a blank, a word, a blank
// and ten hyphens, as every header is made.
bool IsHeader(QByteArrayView line)
{
    constexpr QByteArrayView kOpening("--- "), kClosing(" ----------");
    return line.size() > kOpening.size() + kClosing.size() && line.startsWith(kOpening) && line.endsWith(kClosing);
}

// The section a header line opens; null for one that this program does not
// know, whose lines are passed over.
const Section* SectionOf(QByteArrayView header)
{
    for (const Section& section : kSections) {
        if (header == View(section.header))
            return &section;
    }
    return nullptr;
}

}  // namespace

QByteArray FormatSettingsFile(const CalendarSettings& settings)
{
    // A count outside the list's bounds would make a file that no Read takes.
    assert(settings.Holidays.size() <= static_cast<std::size_t>(kHolidayCapacity));
    QByteArray out;
    const auto line = [&out](QByteArrayView text) {
        out.append(text);
        out.append(View(kLineEnd));
    };
    line(View(kWeekendHeader));
    for (int weekday = 1; weekday <= 7; ++weekday)
        line(IsWeekendFlag(settings.WeekendDays[weekday]) ? "true" : "false");
    line(View(kHolidayHeader));
    line(QByteArray::number(static_cast<qsizetype>(settings.Holidays.size())));
    for (const Holiday& holiday : settings.Holidays)
        line(FormatSettingsFileDate(holiday.date));
    for (const Section& section : kSections) {
        QList<QByteArray> lines;
        section.write(settings, lines);
        if (lines.isEmpty())
            continue;
        line(View(section.header));
        for (const QByteArray& text : lines)
            line(text);
    }
    return out;
}

SettingsFileContent ParseSettingsFile(std::string_view bytes, bool wholeFile)
{
    using Kind = SettingsFileProblem::Kind;
    if (bytes.empty() && wholeFile)
        return SettingsFileProblem{Kind::Empty, 0};
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return SettingsFileProblem{Kind::NotText, 0};
    LineReader reader(bytes, wholeFile);
    CalendarSettings settings;

    const auto header = reader.next();          // line 1, the weekend header
    if (!header)
        return reader.problem();
    bool anyWorkingDay = false;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const auto line = reader.next();
        if (!line)
            return reader.problem();
        if (line->compare("true", Qt::CaseInsensitive) == 0)
            settings.WeekendDays[weekday] = Flag::kTrue;
        else if (line->compare("false", Qt::CaseInsensitive) == 0)
            settings.WeekendDays[weekday] = Flag::kFalse;
        else
            return SettingsFileProblem{Kind::BadWeekendLine, reader.lineNumber()};
        anyWorkingDay = anyWorkingDay || settings.WeekendDays[weekday] == Flag::kFalse;
    }
    if (!anyWorkingDay)
        return SettingsFileProblem{Kind::NoWorkingDay, 0};
    const auto holidayHeader = reader.next();  // line 9
    if (!holidayHeader)
        return reader.problem();

    const auto countLine = reader.next();
    if (!countLine)
        return reader.problem();
    const std::optional<double> number = LeadingNumber(QString::fromLatin1(*countLine));
    if (!number || !(*number >= 0 && *number <= kHolidayCapacity))
        return SettingsFileProblem{Kind::BadCount, kCountLine};
    const auto count = static_cast<int>(*number);

    settings.Holidays.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const auto line = reader.next();
        if (!line)
            return reader.problem();
        const CalendarDate d = ParseSettingsFileDate(*line);
        if (d.isNull())
            return SettingsFileProblem{Kind::BadDate, kCountLine + i};
        settings.Holidays.push_back(d);
    }

    // The sections after the list.  A section's first `fixedLines` lines are
    // its own whatever they hold; after them a header line opens the next
    // section.  Lines before the first header, and those of a section this
    // program does not know, are passed over.
    const Section* section = nullptr;
    int index = 0;   // of the line in its section
    while (const auto line = reader.next(true)) {
        const bool fixed = section != nullptr && index < section->fixedLines;
        if (!fixed && IsHeader(*line)) {
            section = SectionOf(*line);
            index = 0;
            continue;
        }
        if (section == nullptr)
            continue;
        if (std::optional<SettingsFileProblem> problem = section->read(*line, reader.lineNumber(), index++, settings))
            return *problem;
    }
    // Lines after the list that belong to no section have no effect, even
    // past the read limit.  A section that goes on past the limit is
    // refused: the part of it never read would be lost by the next Save
    // without a word.
    if ((!wholeFile && section != nullptr) || (section != nullptr && index < section->fixedLines))
        return reader.problem();
    return settings;
}

} // namespace daytab
