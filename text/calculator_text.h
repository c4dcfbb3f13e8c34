#pragma once

#include "calendar_state.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace daytab {

// The working-day calculator from the texts of its boxes to the text of its
// answer: the start date read with ParseDateText, moved to the first working
// day on or after it, and the count read with LenientNumber stepped on from
// there.  No value when the start names no date (the answer box keeps its
// text); an empty text when there is no answer (a count outside
// -32768..32767, no working day at all, or a day past the last supported
// one); otherwise the answer's ShortDateText.
std::optional<QString> WorkDayAnswer(const CalendarState& state, const QString& startText, const QString& countText,
                                     const QLocale& locale = QLocale());

} // namespace daytab
