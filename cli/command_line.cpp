// The command line: its options and what each asks for.  Divisions:
//   Options               every option, its --help text and its value's name;
//                         the options that ask for something to be done
//   HelpDescription       --help's paragraphs, one for each action
//   reading the request   a date taken for an option, the count, the
//                         calendar file, the region, an .ics file that
//                         cannot be opened, then ReadRequest, which checks
//                         what goes with what
//   RunCommandLine        help and version, then the action's own Run...
#include "command_line.h"

#include "cli/region_commands.h"
#include "cli/request.h"
#include "cli/shell_output.h"
#include "model/calendar.h"
#include "storage/safe_file.h"
#include "text/date_text.h"
#include "text/message_text.h"
#include "text/number_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>

#include <istream>
#include <optional>
#include <ostream>
#include <variant>

namespace daytab {

namespace {

// Qt adds --help-all beside -h/--help; both show the same text here.
constexpr QLatin1StringView kHelpAll("help-all");

// The options besides help and version, in the order --help lists them.  A
// new option goes here and into all(); one that asks for something to be
// done goes into actions() too, and its arguments are read in ReadRequest.
struct Options {
    QCommandLineOption add{QStringLiteral("add"),
                           CommandLine::tr("Print the date N working days after each DATE, or after each date read "
                                           "from standard input, one a line, when no DATE is given."),
                           //: The name of --add's and --subtract's value in --help: a count of
                           //: working days.
                           CommandLine::tr("N")};
    QCommandLineOption subtract{QStringLiteral("subtract"),
                                CommandLine::tr("Print the date N working days before each DATE, or before each "
                                                "date read from standard input, one a line, when no DATE is "
                                                "given."),
                                CommandLine::tr("N")};
    QCommandLineOption count{QStringLiteral("count"),
                             CommandLine::tr("Print the number of working days after FROM up to and including TO "
                                             "(negative when TO lies before FROM).")};
    QCommandLineOption settings{QStringLiteral("settings"),
                                CommandLine::tr("Read the weekend days and holidays from FILE instead of the "
                                                "file the window's Read reads."),
                                //: The name of an option's value in --help: a file's name.
                                CommandLine::tr("FILE")};
    QCommandLineOption localeFormat{QStringLiteral("locale-format"),
                                    CommandLine::tr("Print dates in the locale's short form instead of "
                                                    "YYYY-MM-DD.")};
    QCommandLineOption importFile{QStringLiteral("import"),
                                  CommandLine::tr("Add the holidays of the iCalendar file FILE to the settings "
                                                  "file, as the window's Save writes it."),
                                  CommandLine::tr("FILE")};
    QCommandLineOption years{QStringLiteral("years"),
                             CommandLine::tr("With --import: take the dates of the years A to B instead of this "
                                             "year and the next; a single year A takes that year alone; "
                                             "\"all\" takes every year the file's dates reach."),
                             //: The name of --years' value in --help: two years, the first and the last.
                             CommandLine::tr("A-B")};
    QCommandLineOption exportFile{QStringLiteral("export"),
                                  CommandLine::tr("Write the holidays of the settings file to the iCalendar file "
                                                  "FILE."),
                                  CommandLine::tr("FILE")};
    QCommandLineOption list{QStringLiteral("list"),
                            CommandLine::tr("Print the holidays of the settings file, one a line: the date as "
                                            "YYYY-MM-DD, a tab, the weekday in English, a tab and the name; then "
                                            "the working days, each with a fourth field \"working\".")};
    QCommandLineOption removeBefore{QStringLiteral("remove-before"),
                                    CommandLine::tr("Remove the holidays before DATE from the settings file, as the "
                                                    "window's Save writes it, and say how many were removed."),
                                    CommandLine::tr("DATE")};

    QCommandLineOption work{QStringLiteral("work"),
                            CommandLine::tr("Make DATE a working day in the settings file, as the window's Working "
                                            "Day does: a weekend date or a public holiday becomes a working date."),
                            CommandLine::tr("DATE")};
    QCommandLineOption noWork{QStringLiteral("no-work"),
                              CommandLine::tr("Make DATE a non-working day in the settings file, as the window's "
                                              "Non-Working Day does: a working date is taken off its list."),
                              CommandLine::tr("DATE")};

    QCommandLineOption region{QStringLiteral("region"),
                              CommandLine::tr("Count the public holidays of the region CODE (such as DE-BY) "
                                              "instead of the settings file's region; none counts none."),
                              CommandLine::tr("CODE")};
    QCommandLineOption setRegion{QStringLiteral("set-region"),
                                 CommandLine::tr("Write the region CODE into the settings file, as the window's "
                                                 "Save writes it; none removes it."),
                                 CommandLine::tr("CODE")};
    QCommandLineOption regions{QStringLiteral("regions"),
                               CommandLine::tr("List the regions whose public holidays are built in: the code, "
                                               "the name and the years with data.")};
    QCommandLineOption bankHolidays{QStringLiteral("bank-holidays"),
                                    CommandLine::tr("With --region or --set-region: count the region's bank "
                                                    "holidays too.")};
    QCommandLineOption optionalDays{QStringLiteral("optional-days"),
                                    CommandLine::tr("With --region or --set-region: count the region's optional "
                                                    "days off too.")};

    QCommandLineOption subscribe{QStringLiteral("subscribe"),
                                 CommandLine::tr("Subscribe to the calendar published at URL (https://, http:// or "
                                                 "webcal://): fetch it, keep its days in the settings file and "
                                                 "count them besides the holiday list."),
                                 //: The name of an option's value in --help: a web address.
                                 CommandLine::tr("URL")};
    QCommandLineOption subscriptions{QStringLiteral("subscriptions"),
                                     CommandLine::tr("List the subscribed calendars: the address, the name, the "
                                                     "days kept, the last good fetch and the next one due.")};
    QCommandLineOption refresh{QStringLiteral("refresh"),
                               CommandLine::tr("Fetch every subscribed calendar now and keep the new copies.")};
    QCommandLineOption unsubscribe{QStringLiteral("unsubscribe"),
                                   CommandLine::tr("End the subscription to the calendar at URL."),
                                   CommandLine::tr("URL")};

    QList<QCommandLineOption> all() const
    {
        return {add,          subtract, count,    settings, localeFormat, importFile, years,
                exportFile,   list,     removeBefore, work, noWork,      region,     setRegion,
                regions,      bankHolidays, optionalDays, subscribe, subscriptions, refresh,
                unsubscribe};
    }

    // The options that each ask for one thing to be done; one of them must
    // be given, and only one.
    struct ActionOption {
        const QCommandLineOption& option;
        Request::Action action;
    };
    std::vector<ActionOption> actions() const
    {
        using Action = Request::Action;
        return {{add, Action::Add},
                {subtract, Action::Subtract},
                {count, Action::Count},
                {importFile, Action::Import},
                {exportFile, Action::Export},
                {list, Action::List},
                {removeBefore, Action::RemoveBefore},
                {work, Action::Work},
                {noWork, Action::NoWork},
                {regions, Action::Regions},
                {setRegion, Action::SetRegion},
                {subscribe, Action::Subscribe},
                {subscriptions, Action::Subscriptions},
                {refresh, Action::Refresh},
                {unsubscribe, Action::Unsubscribe}};
    }
};

QString OptionName(const QCommandLineOption& option)
{
    return QLatin1StringView("--") + option.names().front();
}

// The paragraphs of --help's description, each text on its own for the
// translators: what the program does, each action with its usage, then how
// dates, standard input and the settings file are read.  A new action gets a
// paragraph of its own here.
QString HelpDescription()
{
    struct Use {
        QLatin1StringView usage;
        QString text;
    };
    const Use uses[] = {
        {QLatin1StringView("daytab --add N [DATE...]"),
         CommandLine::tr("The date that lies N working days after each DATE, one a line.  A DATE on a weekend day "
                         "or a holiday counts from the first working day after it; a count of 0 or less answers "
                         "with that working day.  N is read as the window's count box reads it (the number at its "
                         "start, a fraction cut off) and must lie from -32768 to 32767.")},
        {QLatin1StringView("daytab --subtract N [DATE...]"),
         CommandLine::tr("The date that lies N working days before each DATE, the mirror of --add: a DATE on a "
                         "weekend day or a holiday counts from the last working day before it.")},
        {QLatin1StringView("daytab --import FILE.ics [--years A-B | --years all]"),
         CommandLine::tr("Adds the holidays of an iCalendar file to the settings file, all of them or none, and "
                         "says how many were added, already listed or skipped.  Only the days in the years A to B "
                         "count, or in this year and the next, of single events and repeating ones alike; the days "
                         "outside are counted apart.  --years all takes every year the file's dates reach, a "
                         "repeating event without an end up to 2050.  Properties that carry no dates and cannot be "
                         "read (such as an empty DESCRIPTION) are left out and counted; a damaged date refuses the "
                         "file and names its line.")},
        {QLatin1StringView("daytab --export FILE.ics [--years A-B]"),
         CommandLine::tr("Writes the holidays as an iCalendar file, one whole-day event each.")},
        {QLatin1StringView("daytab --list [--years A-B]"),
         CommandLine::tr("Prints the holidays, one a line: YYYY-MM-DD, a tab, the weekday in English, a tab and "
                         "the holiday's name (empty when it has none).  Prints nothing when there are none.  The "
                         "working days (weekend dates and public holidays that are worked) follow on lines of "
                         "their own with a fourth field, \"working\": 2026-02-14, Saturday, the name (\"Make-up "
                         "day (CN)\" for a region's, empty for your own) and \"working\", separated by tabs.")},
        {QLatin1StringView("daytab --work DATE, daytab --no-work DATE"),
         CommandLine::tr("--work makes DATE a working day, as the window's Working Day does: a weekend date or a "
                         "public holiday of the region becomes a working date, which --add, --subtract and --count "
                         "then count; a holiday on DATE is taken off the list.  --no-work undoes it, as "
                         "Non-Working Day does: a working date is taken off its list, and any other working day "
                         "becomes a holiday.  Both save the settings file and say what DATE now is.")},
        {QLatin1StringView("daytab --region CODE ..."),
         CommandLine::tr("With a region, --add, --subtract and --count count its public holidays too, and warn "
                         "when an answer lies outside the years with data or in years whose holidays are only "
                         "estimated.  --list and --export give its public holidays after the list, in the years A "
                         "to B or in this year and the next, each name followed by the code in brackets.  "
                         "--bank-holidays and --optional-days count its bank holidays and optional days off "
                         "too.")},
        {QLatin1StringView("daytab --remove-before DATE"),
         CommandLine::tr("Removes every holiday before DATE, saves the settings file and says how many were "
                         "removed.")},
        {QLatin1StringView("daytab --regions"),
         CommandLine::tr("Lists the regions whose public holidays are built in, from date-holidays and "
                         "chinese-days: the ISO code, the name and the years with data, one a line, and for a "
                         "region whose later years are estimated, the last year with official data.")},
        {QLatin1StringView("daytab --set-region CODE"),
         CommandLine::tr("Writes the region into the settings file: its public holidays then count as non-working "
                         "days, as a region chosen in the window does; with --bank-holidays or --optional-days, "
                         "those days too.  --set-region none removes it.  --region CODE uses a region for one run, "
                         "in place of the file's.")},
        {QLatin1StringView("daytab --subscribe URL [--years A-B]"),
         CommandLine::tr("Subscribes to a calendar that is published at an address, as companies, schools and "
                         "governments publish their closing days: fetches it, says what it gives as --import does, "
                         "and keeps the last good copy of its days in the settings file, apart from the holiday "
                         "list.  Its days count as non-working days, in this year and the next at each fetch "
                         "unless --years fixes the years.  --refresh fetches every subscription again (asking the "
                         "server only for a changed copy); a fetch that fails or gives a broken calendar keeps the "
                         "last good copy and says so.  --subscriptions lists them, --unsubscribe URL ends one.  "
                         "--add, --subtract, --count and --list use the last good copies and never wait for the "
                         "network.")},
        {QLatin1StringView("daytab --count FROM TO"),
         CommandLine::tr("The number of working days after FROM up to and including TO; FROM itself is never "
                         "counted.  Spreadsheet NETWORKDAYS counts FROM as well, and numpy's busday_count counts "
                         "FROM but not TO, so their numbers can differ from this one by one.")},
    };
    QStringList paragraphs{CommandLine::tr("Answers the working-day calculator in the terminal, with the weekend "
                                           "days and holidays of the settings file.")};
    QString actions;
    for (const Use& use : uses)
        actions += QLatin1StringView("  ") + use.usage + QLatin1StringView("\n    ") + use.text + u'\n';
    actions.chop(1);
    paragraphs.append(actions);
    paragraphs.append(
        {CommandLine::tr("Dates are read as YYYY-MM-DD or in any form the window's start box reads in your "
                         "locale.") +
             QLatin1StringView("  ") + CommandLine::tr("A date that starts with \"-\" goes after \"--\"."),
         CommandLine::tr("Without DATE, --add and --subtract read the dates from standard input and write one line "
                         "for each line read: the answer, or an empty line when there is none, with the reason "
                         "and the line's number on standard error."),
         CommandLine::tr("--import names each date it adds after the SUMMARY of its events (a date already listed "
                         "keeps its own name) and then lists the dates added as --list does; --export writes each "
                         "holiday's name as its event's SUMMARY."),
         CommandLine::tr("Without --settings the program reads the file the window's Read reads; when there is "
                         "none it counts with Saturday and Sunday off and no holidays, and says so on standard "
                         "error."),
         CommandLine::tr("Without options the program opens its window; given only the name of an .ics file, it "
                         "opens the window and imports the file's holidays there."),
         CommandLine::tr("Exit status: 0 when every question was answered, 1 when the settings file cannot be read "
                         "or a line of standard input got no answer, 2 for a wrong use of the options.")});
    return paragraphs.join(QLatin1StringView("\n\n"));
}

void SetUpParser(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(HelpDescription());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options.all());
    //: The arguments' name in --help: one date or more.
    parser.addPositionalArgument(CommandLine::tr("DATE..."),
                                 CommandLine::tr("The start dates for --add and --subtract, or FROM and TO for "
                                                 "--count."),
                                 CommandLine::tr("[DATE...]"));
}

// A date that starts with "-" where an option is due: QCommandLineParser
// would take it for a row of one-letter options.  The first such argument
// before "--", or nothing.
std::optional<QString> DateLikeOption(const QStringList& arguments, const Options& options)
{
    bool valueDue = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (valueDue) {
            valueDue = false;
            continue;
        }
        if (argument == QLatin1StringView("--"))
            return std::nullopt;
        if (argument.size() >= 2 && argument[0] == u'-' && argument[1].isDigit())
            return argument;
        if (argument.startsWith(QLatin1StringView("--")) && !argument.contains(u'=')) {
            for (const QCommandLineOption& option : options.all())
                if (!option.valueName().isEmpty() && option.names().contains(argument.sliced(2)))
                    valueDue = true;
        }
    }
    return std::nullopt;
}

// An action that takes no DATE arguments: the first one given, as a
// problem, or nothing.
std::optional<QString> NoDates(const QCommandLineOption& option, const Request& request)
{
    if (request.dates.isEmpty())
        return std::nullopt;
    return CommandLine::tr("%1 takes no dates: %2.").arg(OptionName(option), Quoted(request.dates.front()));
}

// --add N, --subtract N: the count, read as the calculator's count box reads
// it, except that a text with no number is an error here, not a count of 0.
std::optional<QString> ReadCount(const QCommandLineParser& parser, const QCommandLineOption& option,
                                 Request& request)
{
    const QStringList counts = parser.values(option);
    if (counts.size() > 1)
        return CommandLine::tr("%1 is given more than once.").arg(OptionName(option));
    const std::optional<double> n = LeadingNumber(counts.front(), QLocale());
    const std::optional<std::int16_t> steps = n ? WorkDayCount(*n) : std::nullopt;
    if (!steps)
        return CommandLine::tr("The count %1 is not a number from -32768 to 32767.").arg(Quoted(counts.front()));
    request.count = *steps;
    return std::nullopt;
}

// --import FILE, --export FILE: the one file, and no dates.
std::optional<QString> ReadCalendarFile(const QCommandLineParser& parser, const QCommandLineOption& option,
                                        Request& request)
{
    const QStringList files = parser.values(option);
    if (files.size() > 1 || files.front().isEmpty())
        return CommandLine::tr("%1 needs the name of one file.").arg(OptionName(option));
    request.calendarFile = files.front();
    return NoDates(option, request);
}

// --region CODE and --set-region CODE: the region, and where --region may
// go (`given` is the option of the request's action).
std::optional<QString> ReadRegion(const QCommandLineParser& parser, const Options& options,
                                  const QCommandLineOption& given, Request& request)
{
    using Action = Request::Action;
    const bool setting = request.action == Action::SetRegion;
    RegionDayChoices choices;
    choices.bankHolidays = parser.isSet(options.bankHolidays);
    choices.optionalDays = parser.isSet(options.optionalDays);
    if (!setting && !parser.isSet(options.region)) {
        if (choices == RegionDayChoices{})
            return std::nullopt;
        return CommandLine::tr("%1 goes with --region or --set-region.")
            .arg(OptionName(choices.bankHolidays ? options.bankHolidays : options.optionalDays));
    }
    if (setting ? parser.isSet(options.region)
                : request.action == Action::Import || request.action == Action::Regions ||
                      request.action == Action::Work || request.action == Action::NoWork)
        return CommandLine::tr("--region does not go with %1.").arg(OptionName(given));
    const QCommandLineOption& option = setting ? options.setRegion : options.region;
    const QStringList codes = parser.values(option);
    if (codes.size() > 1)
        return CommandLine::tr("%1 is given more than once.").arg(OptionName(option));
    std::variant<RegionCalendar, QString> region = ReadRegionArgument(codes.front(), choices);
    if (const auto* problem = std::get_if<QString>(&region))
        return *problem;
    if (std::get<RegionCalendar>(region).isNone() && choices != RegionDayChoices{})
        return CommandLine::tr("%1 needs a region, not none.")
            .arg(OptionName(choices.bankHolidays ? options.bankHolidays : options.optionalDays));
    request.region = std::move(std::get<RegionCalendar>(region));
    return std::nullopt;
}

// "daytab FILE.ics" alone opens the window for an .ics file that is there to
// be read; the command line sees one that is not: a file that is missing or
// cannot be read.  What is wrong with it; nothing for any other arguments.
std::optional<QString> CalendarFileArgumentProblem(const QCommandLineParser& parser, const Options& options)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1 || !arguments.front().endsWith(QLatin1StringView(".ics"), Qt::CaseInsensitive))
        return std::nullopt;
    for (const Options::ActionOption& action : options.actions())
        if (parser.isSet(action.option))
            return std::nullopt;
    const QString& path = arguments.front();
    if (!PathIsTaken(path))
        return CommandLine::tr("There is no calendar file \"%1\".").arg(IsolatedPath(path));
    const std::variant<QByteArray, QString> read = ReadFileSafely(path, 0);
    if (const auto* problem = std::get_if<QString>(&read))
        return JoinSentences(CommandLine::tr("The calendar file \"%1\" cannot be read.").arg(IsolatedPath(path)),
                             *problem);
    return std::nullopt;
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

    std::vector<Options::ActionOption> given;
    for (const Options::ActionOption& action : options.actions())
        if (parser.isSet(action.option))
            given.push_back(action);
    if (given.size() > 1) {
        QStringList names;
        for (const Options::ActionOption& action : options.actions())
            names.append(OptionName(action.option));
        return CommandLine::tr("%1 and %2 cannot be used together. Only one of %3 can be given.")
            .arg(OptionName(given[0].option), OptionName(given[1].option), JoinList(names));
    }
    if (given.empty()) {
        if (!request.dates.isEmpty())
            return CommandLine::tr("%1 belongs to no option. Give --add N or --count FROM TO before the dates, "
                                   "or --import FILE or --export FILE.")
                .arg(Quoted(request.dates.front()));
        return CommandLine::tr("Nothing to do: give --add N or --count FROM TO, --import FILE or --export FILE, "
                               "--list or --remove-before DATE.");
    }
    request.action = given.front().action;
    using Action = Request::Action;
    if (parser.isSet(options.years) && request.action != Action::Import && request.action != Action::Export &&
        request.action != Action::List && request.action != Action::Subscribe)
        return CommandLine::tr("--years goes with --import, --export, --list and --subscribe only.");
    const QCommandLineOption& option = given.front().option;
    if (const std::optional<QString> problem = ReadRegion(parser, options, option, request))
        return *problem;

    std::optional<QString> problem;
    switch (request.action) {
    case Request::Action::Add:
    case Request::Action::Subtract:
        problem = ReadCount(parser, option, request);
        break;
    case Request::Action::Count:
        if (request.dates.size() != 2)
            problem = CommandLine::tr("--count needs two dates, FROM and TO, not %Ln.", nullptr,
                                      static_cast<int>(request.dates.size()));
        break;
    case Request::Action::Regions:
    case Request::Action::SetRegion:
    case Request::Action::Subscriptions:
    case Request::Action::Refresh:
        problem = NoDates(option, request);
        break;
    case Request::Action::Unsubscribe:
        problem = NoDates(option, request);
        request.address = parser.value(option);
        break;
    case Request::Action::Subscribe:
    case Request::Action::Import:
    case Request::Action::Export:
    case Request::Action::List:
        if (request.action == Request::Action::Import || request.action == Request::Action::Export)
            problem = ReadCalendarFile(parser, option, request);
        else
            problem = NoDates(option, request);
        if (request.action == Request::Action::Subscribe)
            request.address = parser.value(option);
        request.years = WindowYearSpan(FromQDate(QDate::currentDate()));
        if (!problem && parser.isSet(options.years)) {
            const QString text = parser.value(options.years);
            const std::optional<YearSpan> years = ParseYearSpan(text);
            // "2028-2027": two years, the later one first.
            const QStringList both = text.split(u'-');
            const std::optional<YearSpan> swapped =
                both.size() == 2 ? ParseYearSpan(both[1] + u'-' + both[0]) : std::nullopt;
            request.yearsGiven = true;
            if (years)
                request.years = *years;
            else if (swapped && swapped->first != swapped->last)
                problem = CommandLine::tr("The years %1 are in the wrong order: give the first year first, as in "
                                          "%2-%3.")
                              .arg(Quoted(text))
                              .arg(swapped->first)
                              .arg(swapped->last);
            else
                problem = CommandLine::tr("The years %1 are neither one year nor two years from 1 to 9999, "
                                          "such as 2027 or 2027-2028.")
                              .arg(Quoted(text));
        }
        break;
    case Request::Action::RemoveBefore:
    case Request::Action::Work:
    case Request::Action::NoWork:
        problem = NoDates(option, request);
        if (!problem && parser.values(option).size() > 1)
            problem = CommandLine::tr("%1 is given more than once.").arg(OptionName(option));
        request.dates = parser.values(option);
        break;
    }
    if (problem)
        return *problem;
    return request;
}

} // namespace

int RunCommandLine(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    const Options options;
    SetUpParser(parser, options);
    if (const std::optional<QString> date = DateLikeOption(arguments, options))
        return UsageError(err, CommandLine::tr("%1 is no option. A date that starts with \"-\" must follow "
                                               "\"--\", as in: %2 --add 5 -- %3")
                                   .arg(Quoted(*date), QCoreApplication::applicationName(), Escaped(*date)));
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

    if (const std::optional<QString> problem = CalendarFileArgumentProblem(parser, options)) {
        Say(err, *problem);
        return 1;
    }
    const std::variant<Request, QString> read = ReadRequest(parser, options);
    if (const auto* problem = std::get_if<QString>(&read))
        return UsageError(err, *problem);
    const Request& request = std::get<Request>(read);
    const Streams streams{in, out, err};
    switch (request.action) {
    case Request::Action::Import:
        return RunImport(request, streams);
    case Request::Action::Export:
        return RunExport(request, streams);
    case Request::Action::List:
        return RunList(request, streams);
    case Request::Action::RemoveBefore:
        return RunRemoveBefore(request, streams);
    case Request::Action::Regions:
        return RunRegions(request, streams);
    case Request::Action::SetRegion:
        return RunSetRegion(request, streams);
    case Request::Action::Work:
    case Request::Action::NoWork:
        return RunWork(request, streams);
    case Request::Action::Subscribe:
        return RunSubscribe(request, streams);
    case Request::Action::Subscriptions:
        return RunSubscriptions(request, streams);
    case Request::Action::Refresh:
        return RunRefresh(request, streams);
    case Request::Action::Unsubscribe:
        return RunUnsubscribe(request, streams);
    case Request::Action::Add:
    case Request::Action::Subtract:
    case Request::Action::Count:
        break;
    }
    return RunWorkingDayAnswers(request, streams);
}

} // namespace daytab
