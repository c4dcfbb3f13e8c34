#pragma once

// moc cannot parse the C++20 headers that the date includes.
#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#endif

#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace daytab {

struct CalendarState;

// What goes on paper: the month shown, or the whole year as a planner on one
// page, each month drawn as the window draws it.
struct Printout {
    enum class Range { Month, Year };
    Range range = Range::Year;
    CalendarDate month;   // a day of the month printed, or of the year
    CalendarDate today;         // marked as the month view marks it
    bool weekNumbers = false;   // the ISO weeks' numbers beside the rows, as the window shows them
};

// The days of the printed month or year that have a name, in date order,
// each as "date  what it is" with the date in the locale's short form and
// the rest as the month view's tooltip names it: a listed holiday's name, a
// public holiday of the region, a make-up working day, a worked date.
QStringList NamedDays(const CalendarState& state, const Printout& printout);

// Paints the printout onto `page` (the printable area in the painter's
// coordinates): the title, the month grid or the twelve month grids of the
// year (4 by 3, Sunday first, whole weeks), and the list of named days
// beside them, in a right-to-left language mirrored.  The year fits one
// page of any size: its texts shrink to the room there is.
void PaintPrintout(QPainter& painter, const QRectF& page, const CalendarState& state, const Printout& printout);

// A year in the locale's digits, without a group separator: "2027".
QString YearText(int year);

// The title of a printout: "2027" for the year, "March 2027" for a month.
QString PrintoutTitle(const Printout& printout);

} // namespace daytab
