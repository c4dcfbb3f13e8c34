#pragma once

#include <QObject>

#include <memory>

class QLineEdit;

namespace daytab {

class CalendarDate;
struct CalendarSettings;
struct CalendarState;
class CalculatorMarks;

// The calculator's answer box: filled on Enter from the start and the count
// boxes, and filled again whenever the weekend days, the holidays or the
// region change afterwards, so that it never shows an answer to settings
// that no longer hold.
class CalculatorAnswer : public QObject {
    Q_OBJECT

public:
    // A child of the answer box; `state` is the window's.
    CalculatorAnswer(const CalendarState& state, QLineEdit& start, QLineEdit& count, QLineEdit& answer);
    ~CalculatorAnswer() override;

    // Enter: marks a start or a count that cannot be used (with `example`
    // as a date to type) and leaves the answer box as it is; otherwise
    // answers, an empty box for no answer.  Whether it answered.
    bool answer(CalendarDate example);

    // After any change of the window: when the settings differ from those
    // of the last answer, answers again from what the boxes show.  A start or
    // a count that cannot be used leaves the answer box alone and unmarked:
    // nothing was asked.
    void follow();

private:
    void show();

    const CalendarState& state_;
    QLineEdit& start_;
    QLineEdit& count_;
    QLineEdit& answer_;
    CalculatorMarks* marks_;
    std::unique_ptr<CalendarSettings> answeredWith_;
};

} // namespace daytab
