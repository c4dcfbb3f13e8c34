#include "calculator_answer.h"

#include "model/calendar_settings.h"
#include "storage/calendar_file.h"
#include "text/calculator_text.h"
#include "text/date_text.h"
#include "ui/calculator_marks.h"
#include "ui/region_notes.h"

#include <QLineEdit>

namespace daytab {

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
    RegionNotes::UpdateAnswerNote(answer_, state_, start_.text());
}

} // namespace daytab
