#include "message_text.h"

#include <QCoreApplication>
#include <QDir>

namespace daytab {

QString Isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

QString IsolatedPath(const QString& path)
{
    return Isolated(QDir::toNativeSeparators(path));
}

QString JoinSentences(const QString& first, const QString& second)
{
    //: Two sentences of a message, one after the other: %1 the first, %2
    //: the second.  Keep a blank between them if the language puts one after
    //: a full stop; leave it out in Japanese and Chinese.
    return QCoreApplication::translate("daytab::MessageText", "%1 %2").arg(first, second);
}

QString JoinList(const QStringList& items)
{
    //: What parts the items of a list inside a message, such as line numbers
    //: ("3, 7, 12"): a comma and a blank in English.
    return items.join(QCoreApplication::translate("daytab::MessageText", ", "));
}

} // namespace daytab
