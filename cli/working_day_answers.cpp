// --add, --subtract and --count: the working-day calculator's answers, for
// dates given as arguments or read line by line from standard input.
#include "cli/given_date.h"
#include "cli/region_commands.h"
#include "cli/request.h"
#include "cli/shell_output.h"
#include "cli/shell_settings.h"
#include "model/working_calendar.h"
#include "text/date_text.h"
#include "text/iso_date.h"
#include "text/message_text.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace daytab {

namespace {

// The longest line of standard input that is read; the rest of a longer one
// is passed over unkept.
constexpr std::size_t kLineLimit = 4096;
// The size of the blocks standard input is read in, and of the answers
// written at once.
constexpr std::size_t kBlockSize = 64 * 1024;

// The answers to one request, date by date.  The first answer whose start
// or end lies outside the region's years gets a warning on standard error,
// once for the whole run.
class Calculator {
public:
    Calculator(const WorkingCalendar& calendar, const RegionCalendar& region, const Request& request,
               std::ostream& err)
        : calendar_(calendar), region_(region), action_(request.action), count_(request.count), err_(err)
    {
    }

    // The answer for a start date: null when there is none.
    CalendarDate answer(CalendarDate start) const
    {
        const CalendarDate answer = action_ == Request::Action::Subtract
                                        ? calendar_.subtractWorkingDays(calendar_.previousWorkingDay(start), count_)
                                        : calendar_.addWorkingDays(calendar_.nextWorkingDay(start), count_);
        warnPastTheRegion({start, answer});
        return answer;
    }

    // The number of working days for --count.
    int count(CalendarDate from, CalendarDate to) const
    {
        warnPastTheRegion({from, to});
        return calendar_.countWorkingDays(from, to);
    }

    QString noAnswer(QStringView text) const
    {
        if (action_ == Request::Action::Subtract)
            return CommandLine::tr("%1 has no answer: it would lie before %2.")
                .arg(Quoted(text), IsoDateInMessage(kFirstDay));
        return CommandLine::tr("%1 has no answer: it would lie after %2.").arg(Quoted(text), IsoDateInMessage(kLastDay));
    }

private:
    void warnPastTheRegion(const std::array<CalendarDate, 2>& span) const
    {
        if (warned_)
            return;
        if (const std::optional<QString> warning = RegionYearsWarning(region_, span)) {
            Say(err_, *warning);
            warned_ = true;
        }
    }

    const WorkingCalendar& calendar_;
    const RegionCalendar& region_;
    Request::Action action_;
    int count_;
    std::ostream& err_;
    mutable bool warned_ = false;
};

// Appends a date as the answers show it, and its line end.
class AnswerWriter {
public:
    AnswerWriter(bool localeFormat, const QLocale& locale) : localeFormat_(localeFormat), locale_(locale) {}

    void write(std::string& out, CalendarDate d) const
    {
        if (localeFormat_) {
            out += ShortDateText(d, locale_).toLocal8Bit().toStdString();
        } else {
            const std::size_t at = out.size();
            out.resize(at + kIsoDateLength);
            WriteIsoDate(d, out.data() + at);
        }
        out += '\n';
    }

private:
    bool localeFormat_;
    const QLocale& locale_;
};

// --add and --subtract with no DATE: one output line for each line of `in`,
// the answer, or an empty line with the reason on `err` when there is none
// (a blank line gets a blank line and no reason).  Standard input is read in
// blocks of what is waiting and the answers of each block are written at
// once, so that a long input goes in large writes and a line typed by hand
// is answered at once.
class LineAnswers {
public:
    LineAnswers(const Calculator& calculator, const AnswerWriter& writer, const QLocale& locale,
                const Streams& streams)
        : calculator_(calculator), writer_(writer), locale_(locale), streams_(streams)
    {
        answers_.reserve(kBlockSize + kLineLimit);
    }

    int run()
    {
        std::vector<char> block(kBlockSize);
        while (streams_.in.peek() != std::istream::traits_type::eof()) {
            const std::streamsize got = streams_.in.readsome(block.data(), static_cast<std::streamsize>(block.size()));
            if (got <= 0)
                break;
            take(std::string_view(block.data(), static_cast<std::size_t>(got)));
            if (answers_.size() >= kBlockSize || streams_.in.rdbuf()->in_avail() <= 0) {
                if (!writeAnswers())
                    return Finish(streams_.out, streams_.err, 1);
            }
        }
        if (!pending_.empty() || tooLong_)
            endLine({});
        writeAnswers();
        return Finish(streams_.out, streams_.err, status_);
    }

private:
    // The lines in `bytes`; the last one may go on in the next block.
    void take(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const std::size_t end = bytes.find('\n');
            const std::string_view part = bytes.substr(0, end);
            if (end == std::string_view::npos) {
                keep(part);
                return;
            }
            endLine(part);
            bytes.remove_prefix(end + 1);
        }
    }

    // Keeps the start of a line that goes on, up to the limit.
    void keep(std::string_view part)
    {
        if (tooLong_)
            return;
        if (pending_.size() + part.size() > kLineLimit) {
            tooLong_ = true;
            pending_.clear();
            return;
        }
        pending_ += part;
    }

    // Answers the line that ends with `last` after what was kept of it.
    void endLine(std::string_view last)
    {
        ++number_;
        if (pending_.empty() && !tooLong_ && last.size() <= kLineLimit) {
            answer(last);   // the common case: the whole line in one block, not copied
        } else {
            keep(last);
            if (!tooLong_)
                answer(pending_);
        }
        if (tooLong_)
            fail(CommandLine::tr("line %1 is too long: a line may hold at most %2 bytes.")
                     .arg(number_)
                     .arg(kLineLimit));
        pending_.clear();
        tooLong_ = false;
    }

    void answer(std::string_view line)
    {
        const std::string_view text = TrimmedBlanks(line);
        if (text.empty()) {
            answers_ += '\n';
            return;
        }
        const GivenDate given = ReadGivenDate(text, locale_);
        const CalendarDate answer = given.date.isNull() ? CalendarDate() : calculator_.answer(given.date);
        if (!answer.isNull()) {
            writer_.write(answers_, answer);
            return;
        }
        const QString shown = FromLocal(text);
        const QString problem = given.date.isNull() ? DateProblem(given, shown).value_or(QString())
                                                    : calculator_.noAnswer(shown);
        //: A line of standard input, by its number, and what is wrong with it.
        fail(CommandLine::tr("line %1: %2").arg(number_).arg(problem));
    }

    // An empty answer line, and the reason on standard error.  The answers
    // before it go out first, so that both streams on one terminal stay in
    // order.
    void fail(const QString& message)
    {
        answers_ += '\n';
        writeAnswers();
        Say(streams_.err, message);
        status_ = 1;
    }

    bool writeAnswers()
    {
        streams_.out.write(answers_.data(), static_cast<std::streamsize>(answers_.size()));
        streams_.out.flush();
        answers_.clear();
        return static_cast<bool>(streams_.out);
    }

    const Calculator& calculator_;
    const AnswerWriter& writer_;
    const QLocale& locale_;
    const Streams& streams_;
    std::string answers_;
    std::string pending_;   // the start of a line that goes on in the next block
    bool tooLong_ = false;  // the line being read has passed the limit
    long long number_ = 0;  // the number of the last line ended
    int status_ = 0;
};

// The answers to dates given as arguments.  Every answer is worked out
// before the first is written: nothing goes to standard output when one of
// them fails.
int AnswerArguments(const Request& request, const std::vector<CalendarDate>& dates, const Calculator& calculator,
                    const AnswerWriter& writer, const Streams& streams)
{
    std::string out;
    if (request.action == Request::Action::Count) {
        out = std::to_string(calculator.count(dates[0], dates[1])) + '\n';
    } else {
        bool failed = false;
        for (std::size_t i = 0; i < dates.size(); ++i) {
            const CalendarDate answer = calculator.answer(dates[i]);
            if (answer.isNull()) {
                Say(streams.err, calculator.noAnswer(request.dates[static_cast<qsizetype>(i)]));
                failed = true;
            } else {
                writer.write(out, answer);
            }
        }
        if (failed)
            return 2;
    }
    streams.out.write(out.data(), static_cast<std::streamsize>(out.size()));
    return Finish(streams.out, streams.err, 0);
}

// The note for a count that does not count: the answer is the working day
// the count starts from.
void NoteCountTakenAsZero(const Request& request, std::ostream& err)
{
    if (request.action == Request::Action::Add)
        Say(err, CommandLine::tr("A count of %1 is taken as 0: --add counts forward, from the first working day on "
                                 "or after each date. To count back, use --subtract.")
                     .arg(request.count));
    else
        Say(err, CommandLine::tr("A count of %1 is taken as 0: --subtract counts back, from the last working day on "
                                 "or before each date. To count forward, use --add.")
                     .arg(request.count));
}

} // namespace

int RunWorkingDayAnswers(const Request& request, const Streams& streams)
{
    const QLocale locale;
    std::vector<CalendarDate> dates;
    bool badDate = false;
    for (const QString& text : request.dates) {
        const GivenDate given = ReadGivenDate(text, locale);
        if (const std::optional<QString> problem = DateProblem(given, text)) {
            Say(streams.err, *problem);
            badDate = true;
        }
        dates.push_back(given.date);
    }
    if (badDate)
        return 2;

    std::optional<CalendarState> read =
        ReadSettingsState(request.settingsFile, false, NoSettingsFileNote(request), streams.err);
    if (!read)
        return 1;
    CalendarState& state = *read;
    state.Region = RegionToCount(request, state);
    const WorkingCalendar calendar(state);
    if (request.action != Request::Action::Count && request.count <= 0)
        NoteCountTakenAsZero(request, streams.err);
    const AnswerWriter writer(request.localeFormat, locale);
    const Calculator calculator(calendar, state.Region, request, streams.err);
    if (request.action != Request::Action::Count && dates.empty())
        return LineAnswers(calculator, writer, locale, streams).run();
    return AnswerArguments(request, dates, calculator, writer, streams);
}

} // namespace daytab
