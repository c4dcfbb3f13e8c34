#include "calculator_marks.h"

#include "model/calendar.h"
#include "model/calendar_date.h"
#include "text/calculator_text.h"
#include "text/date_text.h"
#include "text/message_text.h"

#include <QColor>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>

namespace daytab {

namespace {

// Set on a box while it is marked, so that its ordinary palette and tooltip
// come back when its text changes.
constexpr char kMarkedProperty[] = "daytabMarked";

void Unmark(QLineEdit& box)
{
    if (!box.property(kMarkedProperty).toBool())
        return;
    box.setProperty(kMarkedProperty, false);
    box.setPalette(QPalette());
    box.setToolTip(QString());
    box.setAccessibleDescription(QString());
}

} // namespace

CalculatorMarks::CalculatorMarks(QLineEdit& start, QLineEdit& count) : QObject(&start), start_(start), count_(count)
{
    for (QLineEdit* box : {&start_, &count_})
        connect(box, &QLineEdit::textChanged, this, [box] { Unmark(*box); });
}

void CalculatorMarks::WatchDateBox(QLineEdit& box)
{
    connect(&box, &QLineEdit::textChanged, &box, [&box] { Unmark(box); });
}

bool CalculatorMarks::CheckDateBox(QLineEdit& box, CalendarDate example)
{
    const QLocale locale;
    if (!ParseDateText(box.text(), locale).isNull())
        return true;
    mark(box, tr("Not a date. Type a date such as %1.").arg(Isolated(ShortDateText(example, locale))));
    return false;
}

QColor CalculatorMarks::errorColour()
{
    // A light red behind black text: the text stays as easy to read as on white.
    return QColor(255, 204, 204);
}

bool CalculatorMarks::check(CalendarDate example)
{
    const QLocale locale;
    const bool startIsDate = CheckDateBox(start_, example);
    const bool countFits = CountFromText(count_.text(), locale).has_value();
    if (!countFits) {
        // The bounds as the box reads them, without group separators.
        QLocale numbers = locale;
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        mark(count_, tr("The number of working days must lie from %1 to %2.")
                         .arg(numbers.toString(kMinWorkDayCount), numbers.toString(kMaxWorkDayCount)));
    }
    return startIsDate && countFits;
}

void CalculatorMarks::mark(QLineEdit& box, const QString& reason)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, errorColour());
    palette.setColor(QPalette::Text, QColor(Qt::black));
    box.setPalette(palette);
    box.setToolTip(reason);
    box.setAccessibleDescription(reason);
    box.setProperty(kMarkedProperty, true);
}

} // namespace daytab
