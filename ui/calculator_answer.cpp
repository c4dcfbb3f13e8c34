#include "calculator_answer.h"

#include "model/calendar_settings.h"
#include "model/calendar_state.h"
#include "regions/region_data.h"
#include "storage/settings_file.h"
#include "text/calculator_text.h"
#include "text/date_text.h"
#include "ui/calculator_marks.h"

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

CalculatorAnswer::CalculatorAnswer(const CalendarState& state, QLineEdit& start, QLineEdit& count,
                                   QLineEdit& answer)
    : QObject(&answer), state_(state), start_(start), count_(count), answer_(answer),
      marks_(new CalculatorMarks(start, count)), answeredWith_(std::make_unique<CalendarSettings>())
{
}

CalculatorAnswer::~CalculatorAnswer() = default;

bool CalculatorAnswer::answer(CalendarDate example)
{
    if (!marks_->check(example))
        return false;
    *answeredWith_ = CalendarSettingsOf(state_);
    show();
    return true;
}

void CalculatorAnswer::follow()
{
    CalendarSettings now = CalendarSettingsOf(state_);
    if (now == *answeredWith_)
        return;
    *answeredWith_ = std::move(now);
    if (CountFromText(count_.text()) && !ParseDateText(start_.text()).isNull())
        show();
}

void CalculatorAnswer::show()
{
    answer_.setText(WorkDayAnswer(state_, start_.text(), count_.text()).value_or(QString()));
    ShowRegionYearsNote(answer_, state_, start_.text());
}

} // namespace daytab
