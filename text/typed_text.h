#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace daytab {

// What the window's boxes hold, made ready for reading numbers and dates.

// Whether c is one of the invisible direction marks that some locales put
// into their dates and numbers (ar_EG writes U+200F after each date field)
// and that pasted text may carry: U+200E, U+200F, U+061C, U+202A-U+202E and
// U+2066-U+2069.
bool IsDirectionMark(QChar c);

// `text` without direction marks, with the locale's digits (those from its
// zero digit on, also beyond U+FFFF) as ASCII digits, and with the
// full-width forms of ASCII (U+FF01-U+FF5E, which input methods for
// Chinese, Japanese and Korean type: "２０２６／１２／２４") as ASCII.
// Everything else stays as it is.
QString FoldTypedText(QStringView text, const QLocale& locale);

} // namespace daytab
