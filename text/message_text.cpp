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

} // namespace daytab
