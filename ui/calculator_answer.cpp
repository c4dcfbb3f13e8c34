#include "calculator_answer.h"

#include "model/calendar_state.h"
#include "regions/region_data.h"
#include "text/calculator_text.h"
#include "text/date_text.h"
#include "ui/calculator_marks.h"
#include "ui/settings_owner.h"

#include <QLineEdit>

#include <array>

namespace daytab {

namespace {

// The answer box's tooltip and accessible description when the start or the
// answer lies outside the region's years ("Public holidays of CN are known
// for 2018–2023 only"); empty when both lie within them.
void ShowRegionYearsNote(QLineEdit& answer, const CalendarState& state, const QString& startText)
{
    const std::array<CalendarDate, 2> days{ParseDateText(startText), ParseDateText(answer.text())};
    const QString note = RegionYearsNoteFor(state.Region, days).value_or(QString());
    answer.setToolTip(note);
    answer.setAccessibleDescription(note);
}

} // namespace

CalculatorAnswer::CalculatorAnswer(const SettingsOwner& settings, QLineEdit& start, QLineEdit& count,
                                   QLineEdit& answer)
    : QObject(&answer), settings_(settings), start_(start), count_(count), answer_(answer),
      marks_(new CalculatorMarks(start, count))
{
    connect(&settings_, &SettingsOwner::changed, this, &CalculatorAnswer::follow);
}

bool CalculatorAnswer::answer(CalendarDate example)
{
    if (!marks_->check(example))
        return false;
    show();
    return true;
}

void CalculatorAnswer::follow()
{
    if (CountFromText(count_.text()) && !ParseDateText(start_.text()).isNull())
        show();
}

void CalculatorAnswer::show()
{
    answer_.setText(WorkDayAnswer(settings_.calendar(), start_.text(), count_.text()).value_or(QString()));
    ShowRegionYearsNote(answer_, settings_.state(), start_.text());
}

} // namespace daytab
