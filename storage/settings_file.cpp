// Where the settings file lives, and saving and reading it: the folders,
// the messages about a file that was refused or not read whole, and the
// settings into the state.
#include "settings_file.h"

#include "model/calendar.h"
#include "model/working_dates.h"
#include "regions/region_data.h"
#include "storage/safe_file.h"
#include "storage/settings_file_lock.h"
#include "storage/storage_messages.h"
#include "storage/subscriptions_section.h"
#include "storage/working_dates_section.h"
#include "text/date_text.h"
#include "text/holiday_name.h"
#include "text/message_text.h"
#include "text/number_text.h"
#include "text/weekday_names.h"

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

QString SaveFailure(const QString& path, const QString& problem)
{
    // Both values go in through a single arg() call, so a path or a system message that itself
    // holds "%1" or "%2" is not taken for a placeholder.
    return SettingsFile::tr("Cannot save the settings file \"%1\".\n%2").arg(IsolatedPath(path), problem);
}

// ReadCalendarSettings wraps both sorts of trouble with this: a file that could not be read at
// all, and one that was read but refused by the parser.
QString ReadFailure(const QString& path, const QString& problem)
{
    return SettingsFile::tr("Cannot read the settings file \"%1\".\n%2").arg(IsolatedPath(path), problem);
}

}  // namespace


QString NamesLeftOutNote(const QString& path, const CalendarSettings& settings)
{
    QStringList parts;
    // Each describer gives an empty text when nothing of its kind was left out, so only the kinds
    // that lost lines add a paragraph, in this order.
    for (const QString& part : {DescribeNamesLeftOut(settings), DescribeWorkingDatesLeftOut(settings),
                               DescribeSubscriptionLinesLeftOut(settings)})
        if (!part.isEmpty())
            parts << part;
    return parts.isEmpty() ? QString()
                           : SettingsFile::tr("The settings file \"%1\" was read, but not all of it.\n%2")
                                 .arg(IsolatedPath(path), parts.join(u'\n'));
}

namespace {

// What is wrong with a damaged file, then what became of it and what the
// user can do about it.
QString Damaged(const QString& problem, FileMessageReader reader)
{
    if (reader == FileMessageReader::CommandLine)
        return JoinSentences(problem,
                             SettingsFile::tr("The file was left as it is. Mend it in a text editor, then try again."));
    return JoinSentences(problem, SettingsFile::tr("The file was left as it is. You can mend it in a text editor; "
                                                   "Save would replace it with the settings the window shows now."));
}

}  // namespace

QString BuildSettingsFilePath(const QString& dir)
{
    // The path is only joined, not looked up. An empty folder would mean the current directory to
    // QDir, so a caller whose folder may be unknown has to test for that first.
    return QDir(dir).filePath(QString::fromLatin1(kSettingsFileName));
}

QString UserSettingsFileFolder()
{
    // Qt only names the folder here and does not create it; SaveCalendarSettings does that at the
    // first save.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool IsInstalledProgramFolder(const QString& folder)
{
    return QFileInfo(QDir(folder).filePath(QStringLiteral(DAYTAB_INSTALLED_MARKER))).isFile();
}

SettingsFileFolders ProgramSettingsFileFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    // The chosen file stays empty here, so the default rules hold until a caller fills it in.
    return {program, UserSettingsFileFolder(), IsInstalledProgramFolder(program)};
}

QString SettingsFileToSave(const SettingsFileFolders& folders)
{
    if (!folders.chosen.isEmpty())
        return folders.chosen;
    // An unknown user folder must stay an empty path. Joined to the file name it would turn into a
    // file in whatever directory the program was started from.
    const QString userFile = folders.user.isEmpty() ? QString() : BuildSettingsFilePath(folders.user);
    // This comes before the test for a writable folder: an administrator could write to the
    // installed folder, and the settings would otherwise land there.
    if (folders.installed)
        return userFile;
    const QString besideProgram = BuildSettingsFilePath(folders.program);
    const QFileInfo programFolder(folders.program);
    if (programFolder.isDir() && programFolder.isWritable())
        return besideProgram;
    if (PathIsTaken(userFile))
        return userFile;
    // A file can be writable although its folder is not, so an existing file beside the program is
    // still used as long as the user has none of their own.
    if (IsWritableOwnFile(besideProgram))
        return besideProgram;
    return userFile;
}

QString SettingsFileToRead(const SettingsFileFolders& folders)
{
    // Reading starts from the file Save would write, so that what was saved last is what is read
    // next.
    const QString toSave = SettingsFileToSave(folders);
    // A chosen file is returned even when it does not exist. The reader then gets a message about
    // that file instead of settings from another one.
    if (!folders.chosen.isEmpty())
        return toSave;
    const QString besideProgram = BuildSettingsFilePath(folders.program);
    if (toSave == besideProgram || PathIsTaken(toSave))
        return toSave;
    // Reached only when the user's own file is due and is absent or has no known folder.
    if (PathIsTaken(besideProgram))
        return besideProgram;
    // Neither file exists. The path still matters, because the message about the missing file
    // names it; with no user's folder known, the one beside the program is named rather than
    // nothing.
    return toSave.isEmpty() ? besideProgram : toSave;
}

QString DescribeSettingsFileProblem(const SettingsFileProblem& problem, FileMessageReader reader)
{
    using Kind = SettingsFileProblem::Kind;
    switch (problem.kind) {
    case Kind::Missing:
        if (reader == FileMessageReader::CommandLine)
            return SettingsFile::tr("There is no such file.");
        return SettingsFile::tr("There is no such file yet. Use Save to create it.");
    case Kind::Empty:
        return Damaged(SettingsFile::tr("The file is empty."), reader);
    case Kind::NotText:
        return Damaged(SettingsFile::tr("The file is not plain text: it seems to be saved as UTF-16 or to hold "
                                        "binary data."), reader);
    case Kind::EndsEarly:
        return Damaged(SettingsFile::tr("The file is incomplete: it ends before line %1.").arg(problem.line), reader);
    case Kind::TooLarge:
        // tr() fills in %Ln itself, from its last argument, and picks the plural form by it; %1 is
        // left for the arg() that follows. That argument is an int, hence the cast.
        return Damaged(SettingsFile::tr("The file is too large to be a settings file: line %1 does not start "
                                        "within its first %Ln bytes.",
                                        nullptr, static_cast<int>(kSettingsFileReadLimit))
                           .arg(problem.line),
                       reader);
    case Kind::BadWeekendLine:
        return Damaged(SettingsFile::tr("The file is damaged: line %1 (for %2) must say \"true\" or \"false\".")
                           .arg(problem.line)
                           .arg(WeekdayName(problem.line - 1)), reader);
    case Kind::BadCount:
        return Damaged(SettingsFile::tr("The file is damaged: line %1 must hold the number of holidays, from 0 "
                                        "to %2.")
                           .arg(problem.line)
                           .arg(kHolidayCapacity), reader);
    case Kind::BadDate:
        return Damaged(SettingsFile::tr("The file is damaged: line %1 does not hold a real date in the form "
                                        "month/day/year.")
                           .arg(problem.line), reader);
    case Kind::NoWorkingDay:
        return Damaged(SettingsFile::tr("All seven days of the week are marked as weekend days; at least one "
                                        "must be a working day."),
                       reader);
    case Kind::UnknownRegion:
        // The region's text comes from the file and goes in last, so a percent sign and digit in
        // it cannot be mistaken for a placeholder.
        return Damaged(SettingsFile::tr("Line %1 names the region \"%2\", whose public holidays this program "
                                        "does not know.")
                           .arg(problem.line)
                           .arg(Isolated(problem.region)),
                       reader);
    }
    return {};
}

QString LinesLeftOutText(const QString& message, const std::vector<int>& lines)
{
    // Callers test for an empty list first, as DescribeNamesLeftOut does; a message about no lines
    // would make no sense.
    assert(!lines.empty());
    // A file of nothing but damaged lines could list thousands of them.
    constexpr std::size_t kMostLinesNamed = 10;
    const QLocale locale;
    QStringList numbers;
    for (std::size_t i = 0; i < std::min(lines.size(), kMostLinesNamed); ++i)
        numbers << locale.toString(lines[i]);
    QString where = JoinList(numbers);
    // With 13 lines, the first ten are named and "3 more" follows.
    if (lines.size() > kMostLinesNamed)
        where = SettingsFile::tr("%1 and %2 more")
                    .arg(where, locale.toString(static_cast<qlonglong>(lines.size() - kMostLinesNamed)));
    // Only %1 and %2 are filled here. A higher placeholder survives for the caller, which is how
    // DescribeNamesLeftOut can add the length limit as %3 afterwards.
    return message.arg(locale.toString(static_cast<qlonglong>(lines.size())), where);
}

QString DescribeNamesLeftOut(const CalendarSettings& settings)
{
    if (settings.NameLinesLeftOut.empty())
        return {};
    return LinesLeftOutText(
        SettingsFile::tr("Not every holiday name could be read. Names left out: %1, on these lines: %2. Each "
                         "such line must hold a listed date as month/day/year, a tab and a name of at most %3 "
                         "characters in UTF-8. All the dates were read. You can mend those lines in a text "
                         "editor and read the file again; Save would write it without the names that were "
                         "left out."),
        settings.NameLinesLeftOut)
        .arg(kHolidayNameLimit);
}

void ApplyCalendarSettings(CalendarState& state, const CalendarSettings& settings)
{
    for (int weekday = 1; weekday <= 7; ++weekday)
        state.WeekendDays[weekday] = IsWeekendFlag(settings.WeekendDays[weekday]) ? Flag::kTrue : Flag::kFalse;
    // The list's own insert puts the file's dates in order and each once.
    state.HolidayCount = 0;
    // Resetting the count alone would leave old dates and names in the slots above the new list.
    state.Holidays.fill(Holiday());
    for (const Holiday& holiday : settings.Holidays)
        AddHoliday(state, holiday.date, holiday.name);
    // Putting the dates in order and dropping repeats comes before the cut to capacity. Repeats
    // then take up no room, and the dates lost are the last in order, not the last in the file.
    state.WorkingDates = NormalizedWorkingDates(settings.WorkingDates);
    if (state.WorkingDates.size() > static_cast<std::size_t>(kWorkingDateCapacity))
        state.WorkingDates.resize(kWorkingDateCapacity);
    state.Subscriptions = settings.Subscriptions;
    // A code that cannot be loaded gives an empty calendar, so the holidays of the region set
    // before never linger beside the new settings.
    state.Region = settings.Region.empty()
        ? RegionCalendar{}
        : LoadRegion(QString::fromStdString(settings.Region), settings.RegionChoices).value_or(RegionCalendar{});
}

std::optional<QString> SaveCalendarSettings(const CalendarSettings& settings, const QString& path)
{
    // If something stands at the path already, its folder needs no creating. A failure to create
    // the folder ends the save before any writing is tried.
    if (!PathIsTaken(path)) {
        if (std::optional<QString> problem = CreateFolders(QFileInfo(path).absolutePath()))
            return SaveFailure(path, *problem);
    }
    if (const auto problem = WriteFileSafely(path, FormatSettingsFile(settings)))
        return SaveFailure(path, *problem);
    return std::nullopt;
}

QString NowhereToSave(const SettingsFileFolders& folders)
{
    // The user's own path is unknown at this point, so the message names the file beside the
    // program.
    return SaveFailure(BuildSettingsFilePath(folders.program),
                       SettingsFile::tr("You may not write to the program's folder, and no folder for your own "
                                        "files is known (the HOME environment variable may be missing). Start "
                                        "the program from your own account, then try again."));
}

std::optional<QString> SaveCalendar(const CalendarState& state, const SettingsFileFolders& folders)
{
    const QString path = SettingsFileToSave(folders);
    if (path.isEmpty())
        return NowhereToSave(folders);
    return SaveCalendarSettings(CalendarSettingsOf(state), path);
}

bool SettingsFileIsMissing(const QString& path)
{
    return !PathIsTaken(path);
}

std::variant<CalendarSettings, QString> ReadCalendarSettings(const QString& path, FileMessageReader reader,
                                                             bool* missing)
{
    // Shared by both readings below: each one sets it anew, so it ends up telling about the last.
    bool nothingThere = false;
    const auto readOnce = [&]() -> std::variant<SettingsFileContent, QString> {
        nothingThere = SettingsFileIsMissing(path);
        // The empty text only fills the variant when there is nothing to read; the test for a
        // missing file comes first, so it is never reported. ReadFileSafely gets the same flag,
        // which covers a file that vanishes between the check and the reading.
        std::variant<QByteArray, QString> read =
            nothingThere ? std::variant<QByteArray, QString>(QString())
                         : ReadFileSafely(path, kSettingsFileReadLimit, &nothingThere);
        if (nothingThere)
            return SettingsFileContent(SettingsFileProblem{SettingsFileProblem::Kind::Missing, 0});
        if (auto* problem = std::get_if<QString>(&read))
            return std::move(*problem);
        QByteArray& bytes = std::get<QByteArray>(read);
        // One byte past the limit tells whether the file goes on beyond it.
        const bool wholeFile = bytes.size() <= kSettingsFileReadLimit;
        // A file of exactly the limit counts as whole. With one byte more, that byte is dropped
        // and the parser is told that the file goes on, so it does not trust a last line without
        // an end.
        if (!wholeFile)
            bytes.truncate(kSettingsFileReadLimit);
        // The view points into the bytes held by the local result, which outlives the parsing.
        return ParseSettingsFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), wholeFile);
    };
    // A missing file and a failed reading do not count as damaged, so neither is tried a second
    // time.
    const auto damaged = [](const std::variant<SettingsFileContent, QString>& read) {
        const auto* content = std::get_if<SettingsFileContent>(&read);
        const auto* problem = content ? std::get_if<SettingsFileProblem>(content) : nullptr;
        return problem != nullptr && problem->kind != SettingsFileProblem::Kind::Missing;
    };
    std::variant<SettingsFileContent, QString> read = readOnce();
    // A file written over in place is half written until its writer is
    // done, which holds the lock till then: a damaged file is read once more
    // as soon as the lock can be shared.
    if (damaged(read)) {
        // The lock object lives until the end of this statement and so spans the second reading.
        // Without a lock, the first result stands.
        if (const std::optional<SettingsFileLock> lock = SettingsFileLock::TakeShared(path))
            read = readOnce();
    }
    // Set only after the possible second reading, which may find the file gone.
    if (missing != nullptr)
        *missing = nothingThere;
    if (auto* problem = std::get_if<QString>(&read))
        return ReadFailure(path, *problem);
    SettingsFileContent& content = std::get<SettingsFileContent>(read);
    if (const auto* problem = std::get_if<SettingsFileProblem>(&content))
        return ReadFailure(path, DescribeSettingsFileProblem(*problem, reader));
    return std::move(std::get<CalendarSettings>(content));
}

std::optional<QString> LoadCalendar(CalendarState& state, const SettingsFileFolders& folders, QString* note)
{
    const QString path = SettingsFileToRead(folders);
    std::variant<CalendarSettings, QString> read = ReadCalendarSettings(path);
    // Leaving here, before the state is touched, is what keeps a refused file from changing half
    // of it.
    if (auto* problem = std::get_if<QString>(&read))
        return std::move(*problem);
    const CalendarSettings& settings = std::get<CalendarSettings>(read);
    ApplyCalendarSettings(state, settings);
    // The note names the file that was read, which can be the shared one beside the program while
    // Save would write the user's own.
    if (note != nullptr)
        *note = NamesLeftOutNote(path, settings);
    return std::nullopt;
}

} // namespace daytab
