#pragma once

// moc cannot parse the C++20 headers that the date includes, and needs no
// more than the name of the type.
#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#include "model/month_turns.h"
#endif

#include "ui/key_help.h"

#include <QObject>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <functional>

class QKeyEvent;

namespace daytab {

struct CalendarState;
class MonthGridGeometry;
class PictureBox;

// The keyboard on the month view.  While the view has the keyboard focus one
// cell of it is the focus cell, marked with the style's focus rectangle:
// the arrow keys move it (with Shift they stretch the range from where it
// was to where it goes), Space and Enter press it like the left mouse
// button, PageUp / PageDown (with Ctrl: a year) and a move past the shown
// weeks turn the month.  Without the focus nothing is drawn and no key is
// taken.
class MonthViewKeys : public QObject {
    Q_OBJECT

public:
    // What the keys do to the window: a left press at (x, y) in the view's
    // units, and a click on the navigation button of the turn.
    struct Actions {
        std::function<void(float x, float y)> press;
        std::function<void(MonthTurn turn)> navigate;
        // Shift and an arrow moved the focus cell from the date `from` to
        // the date `to`.
        std::function<void(CalendarDate from, CalendarDate to)> extend;
    };

    // Watches `view`'s focus and keys, reading the grid and the selection
    // from `state`; both must outlive this object, which is a child of `view`.
    // Connect it after the window's own handlers of the view's mouse presses,
    // so that a press has been handled when the focus cell follows it.
    MonthViewKeys(PictureBox& view, const CalendarState& state, Actions actions);
    ~MonthViewKeys() override;

    // The keys, each line with what it does, in the user's language: the
    // focus cell's keys, which this object takes, and those that open the
    // month view's menu; the list of keyboard shortcuts shows them.
    static QList<KeyHelp> Help();
    // Whether `pressed` opens the month view's menu.
    static bool OpensMenu(QKeyCombination pressed);

    // The calendar the keys read.
    const CalendarState& state() const { return state_; }

    // The date the focus cell starts on when nothing is selected, if the
    // month view shows it.
    void setToday(CalendarDate today) { today_ = today; }
    CalendarDate today() const { return today_; }

    // Whether there is a focus cell: while the view has the focus.
    bool active() const { return active_; }
    // The focus cell's column (1 Sunday .. 7 Saturday) and row (1 the weekday
    // header, 2..7 the week rows); meaningful while active().
    std::int16_t column() const { return column_; }
    std::int16_t row() const { return row_; }

    // The geometry of the view and the month it shows.
    MonthGridGeometry geometry() const;

    // Gives the view the keyboard focus with the focus cell on `d`, when
    // the grid shows it: where the user's work goes on after a dialog.
    void focusOn(CalendarDate d);
    // The pixels of the cell in weekday column `column`, `row` (1..7 each),
    // edges included: where the focus ring is drawn.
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
    // Moves the focus cell as the arrow key `key` does (Left and Right go
    // `forward` days, 1 or -1 by the reading direction).
    void moveByArrow(int key, int forward);
    // Moves the focus cell by `days` days, turning the month when the move
    // leaves the shown weeks.
    void moveByDays(int days);
    // Turns the month and puts the focus cell on the same day of the month
    // newly shown (its last day when that day does not exist there).
    void turnMonth(MonthTurn turn);
    // Puts the focus cell on `d` if the grid shows it; false otherwise.
    bool focusDate(CalendarDate d);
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
