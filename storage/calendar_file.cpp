// The data file "daytab.dat": its format (see calendar_file.h) written and
// read, and where it lives.
//
//   - the line reader
//   - the sections after the holidays (names, region, and the table that
//     also holds those of working_dates_section.h and
//     subscriptions_section.h)
//   - where the file lives: CalendarFileToSave, CalendarFileToRead
//   - FormatCalendarFile, ParseCalendarFile and the descriptions of what
//     went wrong or was left out
//   - the settings into the state and back; SaveCalendar, LoadCalendar
#include "calendar_file.h"

#include "model/calendar.h"
#include "model/working_dates.h"
#include "regions/region_data.h"
#include "storage/calendar_file_lock.h"
#include "storage/safe_file.h"
#include "storage/storage_messages.h"
#include "storage/subscriptions_section.h"
#include "storage/working_dates_section.h"
#include "text/date_text.h"
#include "text/holiday_name.h"
#include "text/message_text.h"
#include "text/number_text.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>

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

std::string_view StdView(QByteArrayView text)
{
    return std::string_view(text.data(), static_cast<std::size_t>(text.size()));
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
    CalendarFileProblem problem() const
    {
        if (notText_)
            return {CalendarFileProblem::Kind::NotText, 0};
        return {wholeFile_ ? CalendarFileProblem::Kind::EndsEarly : CalendarFileProblem::Kind::TooLarge,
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
            lines << FormatCalendarFileDate(holiday.date) + '\t' + QByteArray::fromStdString(holiday.name);
    }
}

std::optional<CalendarFileProblem> ReadName(QByteArrayView line, int lineNumber, int /*index*/,
                                            CalendarSettings& settings)
{
    if (line.isEmpty())
        return std::nullopt;   // a blank line names nothing
    const qsizetype tab = line.indexOf('\t');
    const CalendarDate d = tab < 0 ? CalendarDate() : ParseCalendarFileDate(line.first(tab));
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

std::optional<CalendarFileProblem> ReadRegion(QByteArrayView line, int lineNumber, int index,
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
        return CalendarFileProblem{CalendarFileProblem::Kind::NotText, 0};
    const QString text = QString::fromUtf8(line);
    const RegionInfo* region = FindRegion(text);
    if (!region)
        return CalendarFileProblem{CalendarFileProblem::Kind::UnknownRegion, lineNumber, text};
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
    std::optional<CalendarFileProblem> (*read)(QByteArrayView line, int lineNumber, int index,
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

QString SaveFailure(const QString& path, const QString& problem)
{
    return CalendarFile::tr("Cannot save the settings file \"%1\".\n%2").arg(IsolatedPath(path), problem);
}

QString ReadFailure(const QString& path, const QString& problem)
{
    return CalendarFile::tr("Cannot read the settings file \"%1\".\n%2").arg(IsolatedPath(path), problem);
}

}  // namespace

QString NamesLeftOutNote(const QString& path, const CalendarSettings& settings)
{
    QStringList parts;
    for (const QString& part : {DescribeNamesLeftOut(settings), DescribeWorkingDatesLeftOut(settings),
                               DescribeSubscriptionLinesLeftOut(settings)})
        if (!part.isEmpty())
            parts << part;
    return parts.isEmpty() ? QString()
                           : CalendarFile::tr("The settings file \"%1\" was read, but not all of it.\n%2")
                                 .arg(IsolatedPath(path), parts.join(u'\n'));
}

namespace {

QString WeekdayName(int line)
{
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("daytab::CalendarFile", "Sunday"),   QT_TRANSLATE_NOOP("daytab::CalendarFile", "Monday"),
        QT_TRANSLATE_NOOP("daytab::CalendarFile", "Tuesday"),  QT_TRANSLATE_NOOP("daytab::CalendarFile", "Wednesday"),
        QT_TRANSLATE_NOOP("daytab::CalendarFile", "Thursday"), QT_TRANSLATE_NOOP("daytab::CalendarFile", "Friday"),
        QT_TRANSLATE_NOOP("daytab::CalendarFile", "Saturday")};
    return line >= 2 && line <= 8 ? CalendarFile::tr(kNames[line - 2]) : QString();
}

// What is wrong with a damaged file, then what became of it and what the
// user can do about it.
QString Damaged(const QString& problem, FileMessageReader reader)
{
    if (reader == FileMessageReader::CommandLine)
        return JoinSentences(problem,
                             CalendarFile::tr("The file was left as it is. Mend it in a text editor, then try again."));
    return JoinSentences(problem, CalendarFile::tr("The file was left as it is. You can mend it in a text editor; "
                                                   "Save would replace it with the settings the window shows now."));
}

}  // namespace

QString BuildCalendarFilePath(const QString& dir)
{
    return QDir(dir).filePath(QString::fromLatin1(kCalendarFileName));
}

QString UserCalendarFileFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool IsInstalledProgramFolder(const QString& folder)
{
    return QFileInfo(QDir(folder).filePath(QStringLiteral(DAYTAB_INSTALLED_MARKER))).isFile();
}

CalendarFileFolders ProgramCalendarFileFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program, UserCalendarFileFolder(), IsInstalledProgramFolder(program)};
}

QString CalendarFileToSave(const CalendarFileFolders& folders)
{
    const QString userFile = folders.user.isEmpty() ? QString() : BuildCalendarFilePath(folders.user);
    if (folders.installed)
        return userFile;
    const QString besideProgram = BuildCalendarFilePath(folders.program);
    const QFileInfo programFolder(folders.program);
    if (programFolder.isDir() && programFolder.isWritable())
        return besideProgram;
    if (PathIsTaken(userFile))
        return userFile;
    if (IsWritableOwnFile(besideProgram))
        return besideProgram;
    return userFile;
}

QString CalendarFileToRead(const CalendarFileFolders& folders)
{
    const QString toSave = CalendarFileToSave(folders);
    const QString besideProgram = BuildCalendarFilePath(folders.program);
    if (toSave == besideProgram || PathIsTaken(toSave))
        return toSave;
    if (PathIsTaken(besideProgram))
        return besideProgram;
    return toSave.isEmpty() ? besideProgram : toSave;
}

QByteArray FormatCalendarFile(const CalendarSettings& settings)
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
        line(FormatCalendarFileDate(holiday.date));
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

CalendarFileContent ParseCalendarFile(std::string_view bytes, bool wholeFile)
{
    using Kind = CalendarFileProblem::Kind;
    if (bytes.empty() && wholeFile)
        return CalendarFileProblem{Kind::Empty, 0};
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return CalendarFileProblem{Kind::NotText, 0};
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
            return CalendarFileProblem{Kind::BadWeekendLine, reader.lineNumber()};
        anyWorkingDay = anyWorkingDay || settings.WeekendDays[weekday] == Flag::kFalse;
    }
    if (!anyWorkingDay)
        return CalendarFileProblem{Kind::NoWorkingDay, 0};
    const auto holidayHeader = reader.next();  // line 9
    if (!holidayHeader)
        return reader.problem();

    const auto countLine = reader.next();
    if (!countLine)
        return reader.problem();
    const std::optional<double> number = LeadingNumber(QString::fromLatin1(*countLine));
    if (!number || !(*number >= 0 && *number <= kHolidayCapacity))
        return CalendarFileProblem{Kind::BadCount, kCountLine};
    const auto count = static_cast<int>(*number);

    settings.Holidays.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const auto line = reader.next();
        if (!line)
            return reader.problem();
        const CalendarDate d = ParseCalendarFileDate(*line);
        if (d.isNull())
            return CalendarFileProblem{Kind::BadDate, kCountLine + i};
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
        if (std::optional<CalendarFileProblem> problem = section->read(*line, reader.lineNumber(), index++, settings))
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

QString DescribeCalendarFileProblem(const CalendarFileProblem& problem, FileMessageReader reader)
{
    using Kind = CalendarFileProblem::Kind;
    switch (problem.kind) {
    case Kind::Missing:
        if (reader == FileMessageReader::CommandLine)
            return CalendarFile::tr("There is no such file.");
        return CalendarFile::tr("There is no such file yet. Use Save to create it.");
    case Kind::Empty:
        return Damaged(CalendarFile::tr("The file is empty."), reader);
    case Kind::NotText:
        return Damaged(CalendarFile::tr("The file is not plain text: it seems to be saved as UTF-16 or to hold "
                                        "binary data."), reader);
    case Kind::EndsEarly:
        return Damaged(CalendarFile::tr("The file is incomplete: it ends before line %1.").arg(problem.line), reader);
    case Kind::TooLarge:
        return Damaged(CalendarFile::tr("The file is too large to be a settings file: line %1 does not start "
                                        "within its first %Ln bytes.",
                                        nullptr, static_cast<int>(kCalendarFileReadLimit))
                           .arg(problem.line),
                       reader);
    case Kind::BadWeekendLine:
        return Damaged(CalendarFile::tr("The file is damaged: line %1 (for %2) must say \"true\" or \"false\".")
                           .arg(problem.line)
                           .arg(WeekdayName(problem.line)), reader);
    case Kind::BadCount:
        return Damaged(CalendarFile::tr("The file is damaged: line %1 must hold the number of holidays, from 0 "
                                        "to %2.")
                           .arg(problem.line)
                           .arg(kHolidayCapacity), reader);
    case Kind::BadDate:
        return Damaged(CalendarFile::tr("The file is damaged: line %1 does not hold a real date in the form "
                                        "month/day/year.")
                           .arg(problem.line), reader);
    case Kind::NoWorkingDay:
        return Damaged(CalendarFile::tr("All seven days of the week are marked as weekend days; at least one "
                                        "must be a working day."),
                       reader);
    case Kind::UnknownRegion:
        return Damaged(CalendarFile::tr("Line %1 names the region \"%2\", whose public holidays this program "
                                        "does not know.")
                           .arg(problem.line)
                           .arg(Isolated(problem.region)),
                       reader);
    }
    return {};
}

QString LineNumbersText(const std::vector<int>& lines)
{
    // A file of nothing but damaged lines could list thousands of them.
    constexpr std::size_t kMostLinesNamed = 10;
    const QLocale locale;
    QStringList numbers;
    for (std::size_t i = 0; i < std::min(lines.size(), kMostLinesNamed); ++i)
        numbers << locale.toString(lines[i]);
    QString where = JoinList(numbers);
    if (lines.size() > kMostLinesNamed)
        where = CalendarFile::tr("%1 and %2 more")
                    .arg(where, locale.toString(static_cast<qlonglong>(lines.size() - kMostLinesNamed)));
    return where;
}

QString DescribeNamesLeftOut(const CalendarSettings& settings)
{
    const std::vector<int>& lines = settings.NameLinesLeftOut;
    if (lines.empty())
        return {};
    const QLocale locale;
    const QString where = LineNumbersText(lines);
    return CalendarFile::tr("Not every holiday name could be read. Names left out: %1, on these lines: %2. Each "
                            "such line must hold a listed date as month/day/year, a tab and a name of at most %3 "
                            "characters in UTF-8. All the dates were read. You can mend those lines in a text "
                            "editor and read the file again; Save would write it without the names that were left "
                            "out.")
        .arg(locale.toString(static_cast<qlonglong>(lines.size())), where)
        .arg(kHolidayNameLimit);
}

void ApplyCalendarSettings(CalendarState& state, const CalendarSettings& settings)
{
    for (int weekday = 1; weekday <= 7; ++weekday)
        state.WeekendDays[weekday] = IsWeekendFlag(settings.WeekendDays[weekday]) ? Flag::kTrue : Flag::kFalse;
    // The list's own insert puts the file's dates in order and each once.
    state.HolidayCount = 0;
    state.Holidays.fill(Holiday());
    for (const Holiday& holiday : settings.Holidays)
        AddHoliday(state, holiday.date, holiday.name);
    state.WorkingDates = NormalizedWorkingDates(settings.WorkingDates);
    if (state.WorkingDates.size() > static_cast<std::size_t>(kWorkingDateCapacity))
        state.WorkingDates.resize(kWorkingDateCapacity);
    state.Subscriptions = settings.Subscriptions;
    state.Region = settings.Region.empty()
        ? RegionCalendar{}
        : LoadRegion(QString::fromStdString(settings.Region), settings.RegionChoices).value_or(RegionCalendar{});
}

std::optional<QString> SaveCalendarSettings(const CalendarSettings& settings, const QString& path)
{
    if (!PathIsTaken(path)) {
        if (std::optional<QString> problem = CreateFolders(QFileInfo(path).absolutePath()))
            return SaveFailure(path, *problem);
    }
    if (const auto problem = WriteFileSafely(path, FormatCalendarFile(settings)))
        return SaveFailure(path, *problem);
    return std::nullopt;
}

QString NowhereToSave(const CalendarFileFolders& folders)
{
    return SaveFailure(BuildCalendarFilePath(folders.program),
                       CalendarFile::tr("You may not write to the program's folder, and no folder for your own "
                                        "files is known (the HOME environment variable may be missing). Start "
                                        "the program from your own account, then try again."));
}

std::optional<QString> SaveCalendar(const CalendarState& state, const CalendarFileFolders& folders)
{
    const QString path = CalendarFileToSave(folders);
    if (path.isEmpty())
        return NowhereToSave(folders);
    return SaveCalendarSettings(CalendarSettingsOf(state), path);
}

bool CalendarFileIsMissing(const QString& path)
{
    return !PathIsTaken(path);
}

std::variant<CalendarSettings, QString> ReadCalendarSettings(const QString& path, FileMessageReader reader,
                                                             bool* missing)
{
    bool nothingThere = false;
    const auto readOnce = [&]() -> std::variant<CalendarFileContent, QString> {
        nothingThere = CalendarFileIsMissing(path);
        std::variant<QByteArray, QString> read =
            nothingThere ? std::variant<QByteArray, QString>(QString())
                         : ReadFileSafely(path, kCalendarFileReadLimit, &nothingThere);
        if (nothingThere)
            return CalendarFileContent(CalendarFileProblem{CalendarFileProblem::Kind::Missing, 0});
        if (auto* problem = std::get_if<QString>(&read))
            return std::move(*problem);
        QByteArray& bytes = std::get<QByteArray>(read);
        // One byte past the limit tells whether the file goes on beyond it.
        const bool wholeFile = bytes.size() <= kCalendarFileReadLimit;
        if (!wholeFile)
            bytes.truncate(kCalendarFileReadLimit);
        return ParseCalendarFile(StdView(bytes), wholeFile);
    };
    const auto damaged = [](const std::variant<CalendarFileContent, QString>& read) {
        const auto* content = std::get_if<CalendarFileContent>(&read);
        const auto* problem = content ? std::get_if<CalendarFileProblem>(content) : nullptr;
        return problem != nullptr && problem->kind != CalendarFileProblem::Kind::Missing;
    };
    std::variant<CalendarFileContent, QString> read = readOnce();
    // A file written over in place is half written until its writer is
    // done, which holds the lock till then: a damaged file is read once more
    // as soon as the lock can be shared.
    if (damaged(read)) {
        if (const std::optional<CalendarFileLock> lock = CalendarFileLock::TakeShared(path))
            read = readOnce();
    }
    if (missing != nullptr)
        *missing = nothingThere;
    if (auto* problem = std::get_if<QString>(&read))
        return ReadFailure(path, *problem);
    CalendarFileContent& content = std::get<CalendarFileContent>(read);
    if (const auto* problem = std::get_if<CalendarFileProblem>(&content))
        return ReadFailure(path, DescribeCalendarFileProblem(*problem, reader));
    return std::move(std::get<CalendarSettings>(content));
}

std::optional<QString> LoadCalendar(CalendarState& state, const CalendarFileFolders& folders, QString* note)
{
    const QString path = CalendarFileToRead(folders);
    std::variant<CalendarSettings, QString> read = ReadCalendarSettings(path);
    if (auto* problem = std::get_if<QString>(&read))
        return std::move(*problem);
    const CalendarSettings& settings = std::get<CalendarSettings>(read);
    ApplyCalendarSettings(state, settings);
    if (note != nullptr)
        *note = NamesLeftOutNote(path, settings);
    return std::nullopt;
}

} // namespace daytab
