#include "calendar_file.h"

#include "calendar.h"
#include "date_text.h"
#include "number_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace daytab {

namespace {

constexpr std::string_view kWeekendHeader = "--- Weekends ----------";
constexpr std::string_view kHolidayHeader = "--- Holidays ----------";
constexpr std::string_view kLineEnd = "\r\n";

constexpr int kCountLine = 10;

QString Tr(const char* text)
{
    return QCoreApplication::translate("F_Calendar", text);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsTrueText(std::string_view text)
{
    constexpr std::string_view kTrue = "true";
    if (text.size() != kTrue.size())
        return false;
    for (std::size_t i = 0; i < kTrue.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != kTrue[i])
            return false;
    }
    return true;
}

// Hands out the file's lines one by one.
class LineReader {
public:
    LineReader(std::string_view bytes, bool wholeFile) : bytes_(bytes), wholeFile_(wholeFile) {}

    // The next line without its line end, or nothing when the bytes hold no
    // further complete line.
    std::optional<std::string_view> next()
    {
        if (pos_ >= bytes_.size())
            return std::nullopt;
        std::string_view line;
        const std::size_t end = bytes_.find('\n', pos_);
        if (end != std::string_view::npos) {
            line = bytes_.substr(pos_, end - pos_);
            pos_ = end + 1;
        } else if (wholeFile_) {
            line = bytes_.substr(pos_);
            pos_ = bytes_.size();
        } else {
            return std::nullopt;   // may be cut off: the rest of it was never read
        }
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++lineNumber_;
        return line;
    }

    // The problem to report when next() gave nothing.
    CalendarFileProblem missingLine() const
    {
        return {wholeFile_ ? CalendarFileProblem::Kind::EndsEarly : CalendarFileProblem::Kind::TooLarge,
                lineNumber_ + 1, {}};
    }

private:
    std::string_view bytes_;
    bool wholeFile_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

QString NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString SaveFailure(const QString& path, const QString& problem)
{
    return Tr("Cannot save the calendar file \"%1\".\n%2").arg(NativePath(path), problem);
}

QString ReadFailure(const QString& path, const QString& problem)
{
    return Tr("Cannot read the calendar file \"%1\".\n%2").arg(NativePath(path), problem);
}

}  // namespace

QString BuildCalendarFilePath(const QString& dir)
{
    const QString name = QString::fromLatin1(kCalendarFileName);
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')) || dir.endsWith(QDir::separator()))
        return dir + name;
    return dir + QDir::separator() + name;
}

QByteArray FormatCalendarFile(const CalendarState& state)
{
    QByteArray out;
    const auto line = [&out](QByteArrayView text) {
        out.append(text);
        out.append(QByteArrayView(kLineEnd));
    };
    line(QByteArrayView(kWeekendHeader));
    for (int weekday = 1; weekday <= 7; ++weekday)
        line(state.WeekendDays[weekday] == Flag::kTrue ? "true" : "false");
    line(QByteArrayView(kHolidayHeader));
    // A count outside the list's bounds would read past its storage.
    const int count = std::clamp<int>(state.HolidayCount, 0, kHolidayCapacity);
    line(QByteArray::number(count));
    for (int i = 1; i <= count; ++i)
        line(FormatCalendarFileDate(state.Holidays[i]));
    return out;
}

CalendarFileContent ParseCalendarFile(std::string_view bytes, bool wholeFile)
{
    using Kind = CalendarFileProblem::Kind;
    LineReader reader(bytes, wholeFile);
    CalendarSettings settings;

    if (!reader.next())                        // line 1, the weekend header
        return reader.missingLine();
    bool anyWorkingDay = false;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const auto line = reader.next();
        if (!line)
            return reader.missingLine();
        settings.WeekendDays[weekday] = IsTrueText(TrimBlanks(*line)) ? Flag::kTrue : Flag::kFalse;
        anyWorkingDay = anyWorkingDay || settings.WeekendDays[weekday] == Flag::kFalse;
    }
    if (!anyWorkingDay)
        return CalendarFileProblem{Kind::NoWorkingDay, 0, {}};
    if (!reader.next())                        // line 9, the holiday header
        return reader.missingLine();

    const auto countLine = reader.next();
    if (!countLine)
        return reader.missingLine();
    const std::optional<std::int16_t> count = LenientNumber(*countLine);
    if (!count || *count < 0 || *count > kHolidayCapacity)
        return CalendarFileProblem{Kind::BadCount, kCountLine, {}};

    settings.Holidays.reserve(static_cast<std::size_t>(*count));
    for (int i = 1; i <= *count; ++i) {
        const auto line = reader.next();
        if (!line)
            return reader.missingLine();
        const CalendarDate d = ParseCalendarFileDate(QByteArrayView(line->data(), static_cast<qsizetype>(line->size())));
        if (d.isNull())
            return CalendarFileProblem{Kind::BadDate, kCountLine + i, {}};
        settings.Holidays.push_back(d);
    }
    std::sort(settings.Holidays.begin(), settings.Holidays.end());
    return settings;
}

QString DescribeCalendarFileProblem(const CalendarFileProblem& problem)
{
    using Kind = CalendarFileProblem::Kind;
    switch (problem.kind) {
    case Kind::Missing:
        return Tr("The file does not exist. Use Save to create it.");
    case Kind::CannotOpen:
        return Tr("The file cannot be opened: %1").arg(problem.reason);
    case Kind::ReadFailed:
        return Tr("The file cannot be read: %1").arg(problem.reason);
    case Kind::EndsEarly:
        return Tr("The file is incomplete: it ends before line %1.").arg(problem.line);
    case Kind::TooLarge:
        return Tr("The file is too large: line %1 does not start within its first %2 bytes.")
            .arg(problem.line)
            .arg(kCalendarFileReadLimit);
    case Kind::BadCount:
        return Tr("Line %1 must hold the number of holidays, from 0 to %2.")
            .arg(problem.line)
            .arg(kHolidayCapacity);
    case Kind::BadDate:
        return Tr("Line %1 does not hold a valid date in the form month/day/year.").arg(problem.line);
    case Kind::NoWorkingDay:
        return Tr("All seven days of the week are marked as weekend days; at least one must be a working day.");
    }
    return {};
}

void ApplyCalendarSettings(CalendarState& state, const CalendarSettings& settings)
{
    for (int weekday = 1; weekday <= 7; ++weekday)
        state.WeekendDays[weekday] = settings.WeekendDays[weekday] == Flag::kTrue ? Flag::kTrue : Flag::kFalse;
    const std::size_t count = std::min<std::size_t>(settings.Holidays.size(), kHolidayCapacity);
    state.HolidayCount = static_cast<std::int16_t>(count);
    for (std::size_t i = 1; i < state.Holidays.size(); ++i)
        state.Holidays[i] = i <= count ? settings.Holidays[i - 1] : CalendarDate();
}

std::optional<QString> SaveCalendar(const CalendarState& state, const QString& dir, const CalendarFileWriter& writer)
{
    const QString path = BuildCalendarFilePath(dir);
    const QFileInfo dirInfo(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (!dirInfo.isDir())
        return SaveFailure(path, Tr("The folder \"%1\" does not exist.").arg(NativePath(dirInfo.filePath())));
    const QFileInfo fileInfo(path);
    if (fileInfo.isDir())
        return SaveFailure(path, Tr("A folder of that name stands where the file should be."));
    // Replacing the file would go around its write protection.
    if (fileInfo.exists() && !fileInfo.isWritable())
        return SaveFailure(path, Tr("The file is write-protected."));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveFailure(path, file.errorString());

    const QByteArray bytes = FormatCalendarFile(state);
    const qint64 written = writer ? writer(file, bytes) : file.write(bytes);
    if (written != bytes.size()) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                     : Tr("Not all of the data could be written.");
        file.cancelWriting();   // the temporary file is dropped, the old file stays
        return SaveFailure(path, reason);
    }
    if (!file.commit())
        return SaveFailure(path, file.errorString());
    return std::nullopt;
}

std::optional<QString> LoadCalendar(CalendarState& state, const QString& dir)
{
    const QString path = BuildCalendarFilePath(dir);
    const QFileInfo info(path);
    if (!info.exists())
        return ReadFailure(path, DescribeCalendarFileProblem({CalendarFileProblem::Kind::Missing, 0, {}}));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = info.isDir() ? Tr("It is a folder, not a file.") : file.errorString();
        return ReadFailure(path, DescribeCalendarFileProblem({CalendarFileProblem::Kind::CannotOpen, 0, reason}));
    }
    // One byte past the limit tells whether the file goes on beyond it.
    QByteArray bytes = file.read(kCalendarFileReadLimit + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadFailure(path,
                           DescribeCalendarFileProblem({CalendarFileProblem::Kind::ReadFailed, 0, file.errorString()}));
    file.close();
    const bool wholeFile = bytes.size() <= kCalendarFileReadLimit;
    if (!wholeFile)
        bytes.truncate(kCalendarFileReadLimit);

    const CalendarFileContent content =
        ParseCalendarFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), wholeFile);
    if (const auto* problem = std::get_if<CalendarFileProblem>(&content))
        return ReadFailure(path, DescribeCalendarFileProblem(*problem));
    ApplyCalendarSettings(state, std::get<CalendarSettings>(content));
    return std::nullopt;
}

} // namespace daytab
