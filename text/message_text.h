#pragma once

#include <QString>
#include <QStringList>

namespace daytab {

// Pieces of the program's messages that the translation does not write
// itself.

// `text` between FIRST STRONG ISOLATE (U+2068) and POP DIRECTIONAL ISOLATE
// (U+2069): a path, a file name, a date in ISO form or a name taken from a
// file keeps its own reading order inside a sentence of the other
// direction, and the sentence keeps its order around it.  Every such text
// inserted into a translated message goes through here.
QString Isolated(const QString& text);

// A file's path as the system writes it, isolated.
QString IsolatedPath(const QString& path);

// Two translated sentences, one after the other, joined as the language
// joins them (with a blank in most, with nothing in Japanese and Chinese).
QString JoinSentences(const QString& first, const QString& second);

// The items of a list inside a message (line numbers, years, file names),
// parted as the language parts them: ", " in English, "、" in Japanese and
// Chinese, "، " in Arabic.
QString JoinList(const QStringList& items);

} // namespace daytab
