#pragma once

#include "model/calendar_state.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <iosfwd>

namespace daytab {

// The context of the command line's texts for translators.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(daytab::CommandLine)
};

// `text` as a message shows a text the user gave: control characters (an
// escape, a bell, a NUL, a line end) written as \e, \a, \0 or \xHH, so that
// they neither reach the terminal raw nor cut the message short.  With
// `keepLineEnds` a line feed stays as it is.
QString Escaped(QStringView text, bool keepLineEnds = false);

// `text` escaped, isolated (so that it keeps its own reading order in a
// sentence of the other direction) and in quotation marks.
QString Quoted(QStringView text);

// A date (not null) in the ISO form, YYYY-MM-DD, isolated, for a message.
QString IsoDateInMessage(CalendarDate d);

// A message as the terminal shows it.  The isolates (U+2068 ... U+2069)
// around the paths, dates and names in it are kept only when the message
// reads right to left, where they keep those pieces in their own order; in a
// left-to-right message they change nothing on screen, and would only come
// along into a copy and paste.
QString ForTerminal(const QString& message);

// Writes "daytab: " and the message (ForTerminal), ended by a line end, to `err`; any
// control character in it but a line feed escaped (a file's name may hold
// one).
void Say(std::ostream& err, const QString& message);

// Says the message and points to --help; returns 2, the status of a wrong use.
int UsageError(std::ostream& err, const QString& message);

// Writes one holiday as --list prints it: YYYY-MM-DD, a tab, the weekday in
// English, a tab and the name (UTF-8, its control characters escaped), and
// a line end.
void WriteHoliday(std::ostream& out, const Holiday& holiday);

// A day of a subscription as --list prints it: its name followed by the
// subscription's in brackets, or the subscription's alone.
Holiday SubscribedDayToList(const Holiday& day, const Subscription& subscription);

// Flushes `out` and returns `status`, or 1 with a message when something did
// not reach it.
int Finish(std::ostream& out, std::ostream& err, int status);

} // namespace daytab
