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

    // Another box for a date, read as the start box reads it (Remove
    // Before's): its mark goes when its text changes.  A child of the box.
    static void WatchDateBox(QLineEdit& box);
    // Marks the box as the start box is marked when its text names no date
    // (with `example` as a date to type).  Whether it names one.
    static bool CheckDateBox(QLineEdit& box, CalendarDate example);

private:
    static void mark(QLineEdit& box, const QString& reason);

    QLineEdit& start_;
    QLineEdit& count_;
};

} // namespace daytab
