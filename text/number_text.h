#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace daytab {

// The number at the start of a text, as the calculator's count box and the
// settings file's count line hold it.  The text is read as FoldTypedText gives
// it: the locale's digits, full-width digits and ASCII ones alike, and
// direction marks ignored.  Leading blanks (spaces and tabs) are skipped;
// then come an optional sign ('+', '-', U+2212 MINUS SIGN or the locale's
// own), digits with an optional decimal fraction after a point, and an
// optional exponent ("12", "-3", "2.7", ".5", "1e3").  The value is the
// number with its fraction cut off toward zero (2.7 gives 2, -2.7 gives -2);
// a number beyond the range of a double gives an infinity of its sign, and
// one too close to 0 for a double gives 0.  No value when the text does not
// start with a number ("", "abc", "-", "- 5", "inf").
std::optional<double> LeadingNumber(QStringView text, const QLocale& locale = QLocale::c());

// A year as the locale writes it in a sentence: in its own digits and
// without a group separator ("2026", in Egyptian Arabic "٢٠٢٦", never
// "2.026").
QString YearText(int year, const QLocale& locale = QLocale());

} // namespace daytab
