#pragma once

#include <QObject>

class QLineEdit;

namespace daytab {

class CalendarDate;
class CalculatorMarks;
class SettingsOwner;

// The calculator's answer box: filled on Enter from the start and the count
// boxes, and filled again whenever the settings' owner says that they
// changed (the weekend days, the holidays, the region ...), so that it never
// shows an answer to settings that no longer hold.  It answers with the
// owner's working-day rules.
class CalculatorAnswer : public QObject {
    Q_OBJECT

public:
    // A child of the answer box; `settings` is the window's owner of the
    // settings, which must outlive it.
    CalculatorAnswer(const SettingsOwner& settings, QLineEdit& start, QLineEdit& count, QLineEdit& answer);

    // Enter: marks a start or a count that cannot be used (with `example`
    // as a date to type) and leaves the answer box as it is; otherwise
    // answers, an empty box for no answer.  Whether it answered.
    bool answer(CalendarDate example);

    // After a change of the settings (SettingsOwner::changed): answers again
    // from what the boxes show.  A start or a count that cannot be used
    // leaves the answer box alone and unmarked: nothing was asked.
    void follow();

private:
    void show();

    const SettingsOwner& settings_;
    QLineEdit& start_;
    QLineEdit& count_;
    QLineEdit& answer_;
    CalculatorMarks* marks_;
};

} // namespace daytab
