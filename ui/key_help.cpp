#include "key_help.h"

#include <QCoreApplication>
#include <QStringList>

namespace daytab {

QString KeyNames(const QList<QKeySequence>& keys)
{
    QStringList names;
    for (const QKeySequence& key : keys)
        names.append(key.toString(QKeySequence::NativeText));
    //: Between two keys of one line in the list of keyboard shortcuts.
    return names.join(QCoreApplication::translate("daytab::KeyHelp", ", "));
}

} // namespace daytab
