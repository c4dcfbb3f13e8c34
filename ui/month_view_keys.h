#pragma once

// moc cannot parse the C++20 headers that the date includes, and needs no
// more than the name of the type.
#ifndef Q_MOC_RUN
#include "calendar_date.h"
#endif

#include <QObject>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <functional>

class QKeyEvent;

namespace daytab {

struct CalendarState;
class PictureBox;

// The keyboard on the month view.  While the view has the keyboard focus one
// cell of it is the focus cell, marked with the style's focus rectangle:
// the arrow keys move it, Space and Enter press it like the left mouse
// button, PageUp / PageDown (with Ctrl: a year) and a move past the shown
// weeks turn the month.  Without the focus nothing is drawn and no key is
// taken.
class MonthViewKeys : public QObject {
    Q_OBJECT

public:
    // What the keys do to the window: a left press at (x, y) in the view's
    // units, and a click on the navigation button `index` (0 "<<", 1 "<",
    // 2 ">", 3 ">>").
    struct Actions {
        std::function<void(float x, float y)> press;
        std::function<void(std::int16_t index)> navigate;
    };

    // Watches `view`'s focus and keys, reading the grid and the selection
    // from `state`; both must outlive this object, which is a child of `view`.
    // Connect it after the window's own handlers of the view's mouse presses,
    // so that a press has been handled when the focus cell follows it.
    MonthViewKeys(PictureBox& view, const CalendarState& state, Actions actions);
    ~MonthViewKeys() override;

    // The calendar the keys read.
    const CalendarState& state() const { return state_; }

    // The date the focus cell starts on when nothing is selected, if the
    // month view shows it.
    void setToday(CalendarDate today) { today_ = today; }

    // Whether there is a focus cell: while the view has the focus.
    bool active() const { return active_; }
    // The focus cell's column (1 Sunday .. 7 Saturday) and row (1 the weekday
    // header, 2..7 the week rows); meaningful while active().
    std::int16_t column() const { return column_; }
    std::int16_t row() const { return row_; }

    // The cell in weekday column `column`, `row` (1..7 each) as the view
    // draws it, at the right for Sunday in a view laid out right to left: in
    // the view's units, and in the view's pixels (edges included).  The keys
    // press at the centre of the one, the focus ring and the accessible cells
    // take the other.
    QRectF cellArea(int column, int row) const;
    QRect cellPixels(int column, int row) const;

signals:
    // The focus cell appeared or went away, moved, or shows another month:
    // once for each focus change, key or press that did so.
    void focusCellChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handles a key for the focus cell; false for a key left to others.
    bool keyPressed(const QKeyEvent& key);
    // The focus cell when the view gains the focus (other than by the
    // window's coming back to the front): the selected cell, else today if
    // shown, else the 1st of the month on display.
    void startCell();
    // Moves the focus cell by `days` days, turning the month when the move
    // leaves the shown weeks.
    void moveByDays(int days);
    // Turns the month with navigation button `index` and puts the focus cell
    // on the same day of the month newly shown (its last day when that day
    // does not exist there).
    void turnMonth(std::int16_t index);
    // Puts the focus cell on `d` if the grid shows it; false otherwise.
    bool focusDate(CalendarDate d);
    // The date a week-row cell stands for: its own, or for a blank cell the
    // day it would hold; null when the grid has no dates.
    CalendarDate dateAt(int column, int row) const;
    // Moves the focus cell; false when it is there already.
    bool setCell(std::int16_t column, std::int16_t row);

    PictureBox& view_;
    const CalendarState& state_;
    Actions actions_;
    QWidget* mark_ = nullptr;   // draws the focus rectangle over the view
    CalendarDate today_;
    bool active_ = false;
    std::int16_t column_ = 1;
    std::int16_t row_ = 2;
};

} // namespace daytab
