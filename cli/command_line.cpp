#include "command_line.h"

#include "calendar_file.h"
#include "calendar_file_lock.h"
#include "calendar_state.h"
#include "holiday_calendar.h"
#include "date_text.h"
#include "number_text.h"
#include "working_calendar.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace daytab {

// The context of the command line's texts for translators.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(daytab::CommandLine)
};

namespace {

// Qt adds --help-all beside -h/--help; both show the same text here.
constexpr QLatin1StringView kHelpAll("help-all");

// The options besides help and version, in the order --help lists them.  A
// new option goes here, into Names(), and into ReadRequest.
struct Options {
    QCommandLineOption add{QStringLiteral("add"),
                           CommandLine::tr("Print the date N working days after each DATE, or after each date read "
                                           "from standard input, one a line, when no DATE is given."),
                           CommandLine::tr("N")};
    QCommandLineOption count{QStringLiteral("count"),
                             CommandLine::tr("Print the number of working days after FROM up to and including TO "
                                             "(negative when TO lies before FROM).")};
    QCommandLineOption settings{QStringLiteral("settings"),
                                CommandLine::tr("Read the weekend days and holidays from FILE instead of the "
                                                "file the window's Read reads."),
                                CommandLine::tr("FILE")};
    QCommandLineOption localeFormat{QStringLiteral("locale-format"),
                                    CommandLine::tr("Print dates in the locale's short form instead of "
                                                    "YYYY-MM-DD.")};
    QCommandLineOption importFile{QStringLiteral("import"),
                                  CommandLine::tr("Add the holidays of the iCalendar file FILE to the settings "
                                                  "file, as the window's Save writes it."),
                                  CommandLine::tr("FILE")};
    QCommandLineOption years{QStringLiteral("years"),
                             CommandLine::tr("With --import: work out repeating events for the years A to B "
                                             "instead of this year and the next."),
                             CommandLine::tr("A-B")};
    QCommandLineOption exportFile{QStringLiteral("export"),
                                  CommandLine::tr("Write the holidays of the settings file to the iCalendar file "
                                                  "FILE."),
                                  CommandLine::tr("FILE")};

    QList<QCommandLineOption> all() const
    {
        return {add, count, settings, localeFormat, importFile, years, exportFile};
    }
};

// What the arguments ask for.
struct Request {
    enum class Action { Add, Count, Import, Export } action = Action::Add;
    int count = 0;                 // --add N
    QString calendarFile;          // --import FILE, --export FILE
    YearSpan years;                // --years A-B, or this year and the next
    QStringList dates;             // the DATE arguments
    QString settingsFile;          // --settings FILE; empty: the window's file
    bool localeFormat = false;
};

void SetUpParser(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(CommandLine::tr(
        "Answers the working-day calculator in the terminal, with the weekend days and holidays of the settings "
        "file.\n"
        "\n"
        "  daytab --add N [DATE...]\n"
        "    The date that lies N working days after each DATE, one a line.  A DATE on a weekend day or a "
        "holiday counts from the first working day after it; a count of 0 or less answers with that working "
        "day.  N is read as the window's count box reads it (the number at its start, a fraction cut off) "
        "and must lie from -32768 to 32767.\n"
        "  daytab --import FILE.ics [--years A-B]\n"
        "    Adds the holidays of an iCalendar file to the settings file, all of them or none, and says how "
        "many were added, already listed or skipped.  Repeating events count in the years A to B, or in this "
        "year and the next.\n"
        "  daytab --export FILE.ics\n"
        "    Writes the holidays as an iCalendar file, one whole-day event each.\n"
        "  daytab --count FROM TO\n"
        "    The number of working days after FROM up to and including TO; FROM itself is never counted.  "
        "Spreadsheet NETWORKDAYS counts FROM as well, and numpy's busday_count counts FROM but not TO, so "
        "their numbers can differ from this one by one.\n"
        "\n"
        "Dates are read as YYYY-MM-DD or in any form the window's start box reads in your locale.  Without "
        "--settings the program reads the file the window's Read reads; when there is none it counts with "
        "Saturday and Sunday off and no holidays, and says so on standard error.\n"
        "\n"
        "Exit status: 0 when every question was answered, 1 when the settings file cannot be read or a line "
        "of standard input got no answer, 2 for a wrong use of the options."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options.all());
    parser.addPositionalArgument(CommandLine::tr("DATE..."),
                                 CommandLine::tr("The start dates for --add, or FROM and TO for --count."),
                                 CommandLine::tr("[DATE...]"));
}

// Every name that makes a call one for the command line: the options above,
// help and version.
QStringList Names()
{
    QCommandLineParser parser;
    const Options options;
    QStringList names = parser.addHelpOption().names() + parser.addVersionOption().names();
    names.append(kHelpAll);
    for (const QCommandLineOption& option : options.all())
        names += option.names();
    return names;
}

QString Quoted(QStringView text)
{
    return CommandLine::tr("\"%1\"").arg(text);
}

// `text` without the blanks around it.
std::string_view TrimmedBlanks(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A date given on the command line or on a line of input.
struct GivenDate {
    CalendarDate date;         // null: not a date
    bool outOfRange = false;   // a YYYY-MM-DD date before year 1 or after 9999
};

// YYYY-MM-DD (more digits of year allowed, to tell a date out of range from
// no date), or any form the window's start box reads in `locale`.  The ISO
// form is read here without Qt, as every line of a long input goes this way.
GivenDate ReadGivenDate(std::string_view text, const QLocale& locale)
{
    const std::string_view t = TrimmedBlanks(text);
    const auto digits = [&](std::size_t from, std::size_t to) {
        int value = 0;
        for (std::size_t i = from; i < to; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return -1;
            value = value < 100000 ? value * 10 + (t[i] - '0') : value;
        }
        return value;
    };
    const std::size_t yearDigits = t.size() >= 10 ? t.size() - 6 : 0;
    if (yearDigits >= 4 && t[yearDigits] == '-' && t[yearDigits + 3] == '-') {
        const int year = digits(0, yearDigits);
        const int month = digits(yearDigits + 1, yearDigits + 3);
        const int day = digits(yearDigits + 4, t.size());
        if (year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
            if (yearDigits > 4 || year == 0)
                return {CalendarDate(), true};
            return {CalendarDate::fromYmd(year, month, day)};
        }
    }
    return {ParseDateText(QString::fromLocal8Bit(t.data(), static_cast<qsizetype>(t.size())), locale)};
}

GivenDate ReadGivenDate(const QString& text, const QLocale& locale)
{
    const QByteArray bytes = text.toLocal8Bit();
    return ReadGivenDate(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), locale);
}

// Why a given date has no answer, or nothing when it has one.
std::optional<QString> DateProblem(const GivenDate& given, QStringView text)
{
    if (given.outOfRange)
        return CommandLine::tr("%1 lies outside the calendar, which runs from 0001-01-01 to 9999-12-31.")
            .arg(Quoted(text));
    if (given.date.isNull())
        return CommandLine::tr("%1 is not a date; give it as YYYY-MM-DD or in your locale's short form, "
                               "such as %2.")
            .arg(Quoted(text), ShortDateText(CalendarDate::fromYmd(2024, 3, 5)));
    return std::nullopt;
}

QString NoAnswer(QStringView text)
{
    return CommandLine::tr("%1 has no answer: it would lie after 9999-12-31.").arg(Quoted(text));
}

void Say(std::ostream& err, const QString& message)
{
    err << QCoreApplication::applicationName().toLocal8Bit().constData() << ": "
        << message.toLocal8Bit().constData() << '\n';
}

int UsageError(std::ostream& err, const QString& message)
{
    Say(err, message);
    err << CommandLine::tr("Try '%1 --help' for more information.")
               .arg(QCoreApplication::applicationName())
               .toLocal8Bit()
               .constData()
        << '\n';
    return 2;
}

// The request, or the usage error's message.
std::variant<Request, QString> ReadRequest(const QCommandLineParser& parser, const Options& options)
{
    Request request;
    request.dates = parser.positionalArguments();
    request.settingsFile = parser.value(options.settings);
    request.localeFormat = parser.isSet(options.localeFormat);
    if (parser.isSet(options.settings) && request.settingsFile.isEmpty())
        return CommandLine::tr("--settings needs the name of a file.");

    const bool add = parser.isSet(options.add);
    const bool count = parser.isSet(options.count);
    const bool importing = parser.isSet(options.importFile);
    const bool exporting = parser.isSet(options.exportFile);
    if (add && count)
        return CommandLine::tr("--add and --count cannot be used together.");
    if (int(add) + int(count) + int(importing) + int(exporting) > 1)
        return CommandLine::tr("Only one of --add, --count, --import and --export can be given.");
    if (!add && !count && !importing && !exporting)
        return CommandLine::tr("Nothing to do: give --add N or --count FROM TO, or --import FILE or --export FILE.");
    if (parser.isSet(options.years) && !importing)
        return CommandLine::tr("--years goes with --import only.");
    if (importing || exporting) {
        const QCommandLineOption& option = importing ? options.importFile : options.exportFile;
        const QStringList files = parser.values(option);
        if (files.size() > 1 || files.front().isEmpty())
            return CommandLine::tr("--%1 needs the name of one file.").arg(option.names().front());
        if (!request.dates.isEmpty())
            return CommandLine::tr("--%1 takes no dates: %2.")
                .arg(option.names().front(), Quoted(request.dates.front()));
        request.action = importing ? Request::Action::Import : Request::Action::Export;
        request.calendarFile = files.front();
        request.years = WindowYearSpan(FromQDate(QDate::currentDate()));
        if (parser.isSet(options.years)) {
            const std::optional<YearSpan> years = ParseYearSpan(parser.value(options.years));
            if (!years)
                return CommandLine::tr("The years %1 are not two years from 1 to 9999 such as 2027-2028.")
                    .arg(Quoted(parser.value(options.years)));
            request.years = *years;
        }
        return request;
    }
    if (count) {
        if (request.dates.size() != 2)
            return CommandLine::tr("--count needs two dates, FROM and TO, not %n.", nullptr,
                                   static_cast<int>(request.dates.size()));
        request.action = Request::Action::Count;
        return request;
    }
    const QStringList counts = parser.values(options.add);
    if (counts.size() > 1)
        return CommandLine::tr("--add is given more than once.");
    // Read as the calculator's count box reads it, except that a text with no
    // number is an error here, not a count of 0.
    const std::optional<double> n = LeadingNumber(counts.front(), QLocale());
    if (!n || !(*n >= -32768.0 && *n <= 32767.0))
        return CommandLine::tr("The count %1 is not a number from -32768 to 32767.").arg(Quoted(counts.front()));
    request.count = static_cast<int>(*n);
    return request;
}

// Writes a date as the answers show it.
class AnswerWriter {
public:
    AnswerWriter(std::ostream& out, bool localeFormat, const QLocale& locale)
        : out_(out), localeFormat_(localeFormat), locale_(locale)
    {
    }

    void write(CalendarDate d)
    {
        if (localeFormat_) {
            out_ << ShortDateText(d, locale_).toLocal8Bit().constData() << '\n';
            return;
        }
        std::array<char, 11> text{};
        const auto put = [&](std::size_t at, int value, int width) {
            for (int i = width - 1; i >= 0; --i, value /= 10)
                text[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        };
        put(0, d.year(), 4);
        text[4] = '-';
        put(5, d.month(), 2);
        text[7] = '-';
        put(8, d.day(), 2);
        text[10] = '\n';
        out_.write(text.data(), text.size());
    }

private:
    std::ostream& out_;
    bool localeFormat_;
    const QLocale& locale_;
};

// The --add answer for one given date: null when there is none.
CalendarDate AddAnswer(const WorkingCalendar& calendar, CalendarDate start, int count)
{
    return calendar.addWorkingDays(calendar.nextWorkingDay(start), count);
}

// Flushes `out` and reports whether everything reached it.
int Finish(std::ostream& out, std::ostream& err, int status)
{
    out.flush();
    if (!out) {
        Say(err, CommandLine::tr("Cannot write the answers to standard output."));
        return 1;
    }
    return status;
}

// --add with no DATE: one date per line of `in`, each answered as it comes.
// The answers are flushed whenever no more input is waiting, so a long input
// is written in large blocks and a line typed by hand is answered at once.
int AnswerLines(const WorkingCalendar& calendar, const Request& request, const QLocale& locale, std::istream& in,
                std::ostream& out, std::ostream& err)
{
    AnswerWriter writer(out, request.localeFormat, locale);
    int status = 0;
    std::string line;
    for (long long number = 1; std::getline(in, line); ++number) {
        const GivenDate given = ReadGivenDate(line, locale);
        const CalendarDate answer = given.date.isNull() ? CalendarDate() : AddAnswer(calendar, given.date, request.count);
        if (!answer.isNull()) {
            writer.write(answer);
        } else {
            const std::string_view trimmed = TrimmedBlanks(line);
            const QString text = QString::fromLocal8Bit(trimmed.data(), static_cast<qsizetype>(trimmed.size()));
            const QString problem = given.date.isNull() ? DateProblem(given, text).value_or(QString()) : NoAnswer(text);
            Say(err, CommandLine::tr("line %1: %2").arg(number).arg(problem));
            status = 1;
        }
        if (in.rdbuf()->in_avail() <= 0) {
            out.flush();
            if (!out)
                break;
        }
    }
    return Finish(out, err, status);
}

int Answer(const Request& request, const std::vector<CalendarDate>& dates, const WorkingCalendar& calendar,
           const QLocale& locale, std::ostream& out, std::ostream& err)
{
    if (request.action == Request::Action::Count) {
        out << calendar.countWorkingDays(dates[0], dates[1]) << '\n';
        return Finish(out, err, 0);
    }
    // Every answer is worked out before the first is written: nothing goes
    // to standard output when one of them fails.
    std::vector<CalendarDate> answers;
    bool failed = false;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        answers.push_back(AddAnswer(calendar, dates[i], request.count));
        if (answers.back().isNull()) {
            Say(err, NoAnswer(request.dates[static_cast<qsizetype>(i)]));
            failed = true;
        }
    }
    if (failed)
        return 2;
    AnswerWriter writer(out, request.localeFormat, locale);
    for (const CalendarDate answer : answers)
        writer.write(answer);
    return Finish(out, err, 0);
}

// The settings of the file the window's Read reads (or of `settingsFile`)
// in a state, or the message why the file cannot be read.  No file at all
// gives the start-up settings, and `noFileNote` (with %1 for the file) on
// `err`; so does a missing `settingsFile` when `mayBeNew`.
std::variant<CalendarState, QString> ReadSettingsState(const QString& settingsFile, bool mayBeNew,
                                                       const QString& noFileNote, std::ostream& err)
{
    CalendarState state;
    SetStartupDefaults(state, FromQDate(QDate::currentDate()));
    QString path = settingsFile;
    if (path.isEmpty())
        path = CalendarFileToRead(ProgramCalendarFileFolders());
    if (settingsFile.isEmpty() || mayBeNew) {
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            Say(err, noFileNote.arg(Quoted(path)));
            return state;
        }
    }
    std::variant<CalendarSettings, QString> read = ReadCalendarSettings(path);
    if (auto* problem = std::get_if<QString>(&read))
        return std::move(*problem);
    ApplyCalendarSettings(state, std::get<CalendarSettings>(read));
    return state;
}

QString StartingWithDefaultsNote()
{
    return CommandLine::tr("No settings file %1; starting with Saturday and Sunday off and no holidays.");
}

// The working-day rules of the settings file, or the message why it cannot
// be read.
std::variant<WorkingCalendar, QString> ReadCalendar(const QString& settingsFile, std::ostream& err)
{
    std::variant<CalendarState, QString> read = ReadSettingsState(
        settingsFile, false,
        CommandLine::tr("No settings file %1; counting with Saturday and Sunday off and no holidays."), err);
    if (auto* problem = std::get_if<QString>(&read))
        return std::move(*problem);
    return WorkingCalendar(std::get<CalendarState>(read));
}

// --import: the holidays added to the settings, which are then saved; the
// summary goes to `out` once the settings file is written.
int RunImport(const Request& request, std::ostream& out, std::ostream& err)
{
    // The read, the change and the write under the lock of the file written,
    // so that no other Save or import writes in between.
    const QString target =
        request.settingsFile.isEmpty() ? CalendarFileToSave(ProgramCalendarFileFolders()) : request.settingsFile;
    std::optional<CalendarFileLock> lock;
    if (!target.isEmpty()) {
        std::variant<CalendarFileLock, QString> taken = CalendarFileLock::Take(target);
        if (const auto* problem = std::get_if<QString>(&taken)) {
            Say(err, *problem);
            return 1;
        }
        lock.emplace(std::move(std::get<CalendarFileLock>(taken)));
    }
    std::variant<CalendarState, QString> read =
        ReadSettingsState(request.settingsFile, true, StartingWithDefaultsNote(), err);
    if (const auto* problem = std::get_if<QString>(&read)) {
        Say(err, *problem);
        return 1;
    }
    CalendarState& state = std::get<CalendarState>(read);
    const HolidayImport import = ImportHolidayCalendar(state, request.calendarFile, request.years);
    if (import.refused) {
        Say(err, import.message);
        return 1;
    }
    if (import.changed) {
        const std::optional<QString> problem = request.settingsFile.isEmpty()
                                                   ? SaveCalendar(state, ProgramCalendarFileFolders())
                                                   : SaveCalendarSettings(state, request.settingsFile);
        if (problem) {
            Say(err, *problem);
            return 1;
        }
    }
    out << import.message.toLocal8Bit().constData() << '\n';
    return Finish(out, err, 0);
}

// --export: the holidays of the settings written to the calendar file.
int RunExport(const Request& request, std::ostream& out, std::ostream& err)
{
    const std::variant<CalendarState, QString> read =
        ReadSettingsState(request.settingsFile, false, StartingWithDefaultsNote(), err);
    if (const auto* problem = std::get_if<QString>(&read)) {
        Say(err, *problem);
        return 1;
    }
    const std::optional<QString> problem = ExportHolidayCalendar(std::get<CalendarState>(read), request.calendarFile);
    if (problem) {
        Say(err, *problem);
        return 1;
    }
    return Finish(out, err, 0);
}

} // namespace

bool IsCommandLineCall(int argc, const char* const* argv)
{
    const QStringList names = Names();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        std::string_view name;
        if (arg.starts_with("--"))
            name = arg.substr(2, arg.find('=') == std::string_view::npos ? std::string_view::npos : arg.find('=') - 2);
        else if (arg.size() == 2 && arg[0] == '-')
            name = arg.substr(1);
        if (!name.empty() &&
            names.contains(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))))
            return true;
    }
    return false;
}

int RunCommandLine(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    const Options options;
    SetUpParser(parser, options);
    if (!parser.parse(arguments))
        return UsageError(err, parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(kHelpAll)) {
        QString help = parser.helpText();
        if (!help.endsWith(u'\n'))
            help += u'\n';
        out << help.toLocal8Bit().constData();
        return Finish(out, err, 0);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << QCoreApplication::applicationName().toLocal8Bit().constData() << ' '
            << QCoreApplication::applicationVersion().toLocal8Bit().constData() << '\n';
        return Finish(out, err, 0);
    }

    const std::variant<Request, QString> read = ReadRequest(parser, options);
    if (const auto* problem = std::get_if<QString>(&read))
        return UsageError(err, *problem);
    const Request& request = std::get<Request>(read);
    if (request.action == Request::Action::Import)
        return RunImport(request, out, err);
    if (request.action == Request::Action::Export)
        return RunExport(request, out, err);

    const QLocale locale;
    std::vector<CalendarDate> dates;
    bool badDate = false;
    for (const QString& text : request.dates) {
        const GivenDate given = ReadGivenDate(text, locale);
        if (const std::optional<QString> problem = DateProblem(given, text)) {
            Say(err, *problem);
            badDate = true;
        }
        dates.push_back(given.date);
    }
    if (badDate)
        return 2;

    std::variant<WorkingCalendar, QString> calendar = ReadCalendar(request.settingsFile, err);
    if (const auto* problem = std::get_if<QString>(&calendar)) {
        Say(err, *problem);
        return 1;
    }
    if (request.action == Request::Action::Add && dates.empty())
        return AnswerLines(std::get<WorkingCalendar>(calendar), request, locale, in, out, err);
    return Answer(request, dates, std::get<WorkingCalendar>(calendar), locale, out, err);
}

} // namespace daytab
