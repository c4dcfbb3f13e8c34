#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace daytab {

// One line of the list of keyboard shortcuts: the keys, as the user's
// language names them ("Strg+S", "Ctrl+S"), and what they do.
struct KeyHelp {
    QString keys;
    QString what;
};

// `keys` as the list of keyboard shortcuts shows them on one line, each in
// the user's language: "Bild auf, Bild ab".
QString KeyNames(const QList<QKeySequence>& keys);

} // namespace daytab
