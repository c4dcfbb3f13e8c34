#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace daytab {

class CalendarDate;

// The calculator's start and count boxes show when the calculator cannot use
// their text: the box takes the error colour as its background, and says why
// in its tooltip and its accessible description, until its text changes.
class CalculatorMarks : public QObject {
    Q_OBJECT

public:
    // A child of the start box.
    CalculatorMarks(QLineEdit& start, QLineEdit& count);

    // Marks each box whose text cannot be used: a start that names no date
    // (with `example` as a date to type, in the user's short form), a count
    // outside -32768..32767.  Whether both can be used.
    bool check(CalendarDate example);

    // The background of a marked box.
    static QColor errorColour();

private:
    void mark(QLineEdit& box, const QString& reason);

    QLineEdit& start_;
    QLineEdit& count_;
};

} // namespace daytab
