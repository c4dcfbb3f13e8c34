#include "calendar_file.h"

#include "calendar.h"
#include "date_text.h"
#include "message_text.h"
#include "number_text.h"
#include "region_data.h"
#include "safe_file.h"
#include "storage_messages.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace daytab {

namespace {

constexpr std::string_view kWeekendHeader = "--- Weekends ----------";
constexpr std::string_view kHolidayHeader = "--- Holidays ----------";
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
    // or the line is no text; problem() then tells which.
    std::optional<QByteArrayView> next()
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
        if (!IsTextLine(trimmed)) {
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

QString SaveFailure(const QString& path, const QString& problem)
{
    return CalendarFile::tr("Cannot save the settings file \"%1\".\n%2").arg(IsolatedPath(path), problem);
}

QString ReadFailure(const QString& path, const QString& problem)
{
    return CalendarFile::tr("Cannot read the settings file \"%1\".\n%2").arg(IsolatedPath(path), problem);
}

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

QByteArray FormatCalendarFile(const CalendarState& state)
{
    QByteArray out;
    const auto line = [&out](QByteArrayView text) {
        out.append(text);
        out.append(View(kLineEnd));
    };
    line(View(kWeekendHeader));
    for (int weekday = 1; weekday <= 7; ++weekday)
        line(state.WeekendDays[weekday] == Flag::kTrue ? "true" : "false");
    line(View(kHolidayHeader));
    // A count outside the list's bounds would read past its storage.
    const int count = std::clamp<int>(state.HolidayCount, 0, kHolidayCapacity);
    line(QByteArray::number(count));
    for (int i = 1; i <= count; ++i)
        line(FormatCalendarFileDate(state.Holidays[i]));
    if (!state.Region.isNone()) {
        line(View(kRegionHeader));
        line(View(state.Region.code));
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

    // The sections after the list.  A cut-off start of a longer file ends
    // where the bytes end, and the reading ends at a line that is no text;
    // a section the program does not know is passed over.
    while (const auto line = reader.next()) {
        if (*line != View(kRegionHeader))
            continue;
        const auto code = reader.next();
        if (!code)
            return reader.problem();
        const QString text = QString::fromUtf8(*code);
        const RegionInfo* region = FindRegion(text);
        if (!region)
            return CalendarFileProblem{Kind::UnknownRegion, reader.lineNumber(), text};
        settings.Region = region->code.toStdString();
    }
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
                                        "within its first %n bytes.",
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
                           .arg(problem.region),
                       reader);
    }
    return {};
}

CalendarSettings CalendarSettingsOf(const CalendarState& state)
{
    CalendarSettings settings;
    for (int weekday = 1; weekday <= 7; ++weekday)
        settings.WeekendDays[weekday] = state.WeekendDays[weekday] == Flag::kTrue ? Flag::kTrue : Flag::kFalse;
    const int count = std::clamp<int>(state.HolidayCount, 0, kHolidayCapacity);
    settings.Holidays.assign(state.Holidays.begin() + 1, state.Holidays.begin() + 1 + count);
    settings.Region = state.Region.code;
    return settings;
}

void ApplyCalendarSettings(CalendarState& state, const CalendarSettings& settings)
{
    for (int weekday = 1; weekday <= 7; ++weekday)
        state.WeekendDays[weekday] = settings.WeekendDays[weekday] == Flag::kTrue ? Flag::kTrue : Flag::kFalse;
    // The list's own insert puts the file's dates in order and each once.
    state.HolidayCount = 0;
    state.Holidays.fill(CalendarDate());
    for (const CalendarDate d : settings.Holidays)
        AddHoliday(state, d);
    state.Region = settings.Region.empty() ? RegionCalendar{}
                                           : LoadRegion(QString::fromStdString(settings.Region)).value_or(RegionCalendar{});
}

std::optional<QString> SaveCalendarSettings(const CalendarState& state, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!PathIsTaken(path) && !QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        return SaveFailure(path, CalendarFile::tr("Its folder \"%1\" could not be created, so nothing was saved. "
                                                  "Check that you may create it and that no file stands in its "
                                                  "place, then save again.")
                                     .arg(IsolatedPath(folder)));
    }
    if (const auto problem = WriteFileSafely(path, FormatCalendarFile(state)))
        return SaveFailure(path, *problem);
    return std::nullopt;
}

QString NowhereToSave(const CalendarFileFolders& folders)
{
    return SaveFailure(BuildCalendarFilePath(folders.program),
                       CalendarFile::tr("You may not write to the program's folder, and no folder for your own "
                                        "files is known (the HOME environment variable may be missing). Start "
                                        "the program from your own account, then save again."));
}

std::optional<QString> SaveCalendar(const CalendarState& state, const CalendarFileFolders& folders)
{
    const QString path = CalendarFileToSave(folders);
    if (path.isEmpty())
        return NowhereToSave(folders);
    return SaveCalendarSettings(state, path);
}

bool CalendarFileIsMissing(const QString& path)
{
    return !PathIsTaken(path);
}

std::variant<CalendarSettings, QString> ReadCalendarSettings(const QString& path, FileMessageReader reader)
{
    if (CalendarFileIsMissing(path))
        return ReadFailure(path, DescribeCalendarFileProblem({CalendarFileProblem::Kind::Missing, 0}, reader));

    std::variant<QByteArray, QString> read = ReadFileSafely(path, kCalendarFileReadLimit);
    if (const auto* problem = std::get_if<QString>(&read))
        return ReadFailure(path, *problem);
    QByteArray& bytes = std::get<QByteArray>(read);
    // One byte past the limit tells whether the file goes on beyond it.
    const bool wholeFile = bytes.size() <= kCalendarFileReadLimit;
    if (!wholeFile)
        bytes.truncate(kCalendarFileReadLimit);

    CalendarFileContent content = ParseCalendarFile(StdView(bytes), wholeFile);
    if (const auto* problem = std::get_if<CalendarFileProblem>(&content))
        return ReadFailure(path, DescribeCalendarFileProblem(*problem, reader));
    return std::move(std::get<CalendarSettings>(content));
}

std::optional<QString> LoadCalendar(CalendarState& state, const CalendarFileFolders& folders)
{
    std::variant<CalendarSettings, QString> read = ReadCalendarSettings(CalendarFileToRead(folders));
    if (auto* problem = std::get_if<QString>(&read))
        return std::move(*problem);
    ApplyCalendarSettings(state, std::get<CalendarSettings>(read));
    return std::nullopt;
}

} // namespace daytab
