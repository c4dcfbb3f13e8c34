#pragma once

#include "model/working_calendar.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace daytab {

// The calculator's count from the text of its count box: LeadingNumber's
// value, 0 when the text starts with no number ("", "abc"); no value for a
// number outside -32768..32767.
std::optional<std::int16_t> CountFromText(QStringView text, const QLocale& locale = QLocale());

// The working-day calculator of the settings' rules `calendar`, from the
// texts of its boxes to the text of its answer: the start date read with ParseDateText, moved to the first working
// day on or after it, and the count read with CountFromText stepped on from
// there; a negative count steps back from the last working day on or before
// the start instead, as the command line's --subtract does.  No value when the start names no date (the answer box keeps its
// text); an empty text when there is no answer (a count outside
// -32768..32767, no working day at all, or a day past the last supported
// one); otherwise the answer's ShortDateText.
std::optional<QString> WorkDayAnswer(const WorkingCalendar& calendar, const QString& startText, const QString& countText,
                                     const QLocale& locale = QLocale());

} // namespace daytab
