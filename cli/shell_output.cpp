#include "shell_output.h"

#include "text/iso_date.h"
#include "text/message_text.h"
#include "text/weekday_names.h"

#include <ostream>

namespace daytab {

QString Escaped(QStringView text, bool keepLineEnds)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' && keepLineEnds)
            escaped += c;
        else if (u == 0x1B)
            escaped += QLatin1StringView("\\e");
        else if (u == 0x07)
            escaped += QLatin1StringView("\\a");
        else if (u == 0)
            escaped += QLatin1StringView("\\0");
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            escaped += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

void WriteHoliday(std::ostream& out, const Holiday& holiday)
{
    char date[kIsoDateLength];
    WriteIsoDate(holiday.date, date);
    out.write(date, kIsoDateLength);
    out << '\t' << EnglishWeekdayName(holiday.date.weekday()) << '\t'
        << Escaped(QString::fromStdString(holiday.name)).toUtf8().constData() << '\n';
}

QString Quoted(QStringView text)
{
    //: Quotation marks around a date, a number or a file's name that was given
    //: on the command line.
    return CommandLine::tr("\"%1\"").arg(Isolated(Escaped(text)));
}

QString IsoDateInMessage(CalendarDate d)
{
    char text[kIsoDateLength];
    WriteIsoDate(d, text);
    return Isolated(QString::fromLatin1(text, kIsoDateLength));
}

QString ForTerminal(const QString& message)
{
    if (message.isRightToLeft())
        return message;
    QString plain = message;
    plain.remove(QChar(0x2068));
    plain.remove(QChar(0x2069));
    return plain;
}

void Say(std::ostream& err, const QString& message)
{
    err << QCoreApplication::applicationName().toLocal8Bit().constData() << ": "
        << Escaped(ForTerminal(message), true).toLocal8Bit().constData() << '\n';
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

int Finish(std::ostream& out, std::ostream& err, int status)
{
    out.flush();
    if (!out) {
        Say(err, CommandLine::tr("Cannot write the answers to standard output."));
        return 1;
    }
    return status;
}

Holiday SubscribedDayToList(const Holiday& day, const Subscription& subscription)
{
    const std::string& source = subscription.name.empty() ? subscription.address : subscription.name;
    return {day.date, day.name.empty() ? source : day.name + " (" + source + ")"};
}

} // namespace daytab
