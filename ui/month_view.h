#pragma once

// moc cannot parse the C++20 headers that the date includes, and needs no
// more than the names of the types.
#ifndef Q_MOC_RUN
#include "model/calendar_date.h"
#include "model/month_turns.h"
#endif

#include "ui/month_grid_geometry.h"
#include "ui/palette.h"
#include "ui/picture_box.h"

#include <cstdint>
#include <optional>

namespace daytab {

class HolidayToolTips;

struct CalendarState;
class MonthViewKeys;
class TodayClock;

// The month view: the grid of weeks drawn into the picture box's retained
// image, with the selection and its red frame, the keyboard's focus cell
// (MonthViewKeys), the cells' tooltips (HolidayToolTips), the table a screen
// reader reads (MonthViewAccessible) and the keys and clicks that ask for
// the context menu.  It reads the calendar from the window's state and
// changes only the selection in it; what a press means for the rest of the
// window (the markers, the calculator) is the window's, told by pressed().
class MonthView : public PictureBox {
    Q_OBJECT

public:
    // `state` must outlive the view.
    MonthView(CalendarState& state, QWidget* parent);
    ~MonthView() override;

    // Where the cells are and which dates they show, for the month on
    // display.
    MonthGridGeometry grid() const;

    // --- Drawing ---------------------------------------------------------
    // One cell: column and row 1..7, its background, outline and text
    // colours, the text 20 units in from its edge at the top.
    void drawCell(std::int16_t column, std::int16_t row, const QString& text, PaletteIndex backIndex,
                  PaletteIndex borderIndex, PaletteIndex textIndex);
    // Row 1, the weekdays' names.
    void drawWeekdayHeader();
    // Rows 2..7: the weeks of the month grid, shaded by each day's status,
    // the days of `month` in black and those of its neighbours in grey.
    void drawMonth(CalendarDate month);
    // The header, the month, the weeks' numbers when shown and the
    // selection's frame while it is on show, then tells screen readers what
    // their table now shows.
    void redraw();

    // Whether the ISO weeks' numbers stand beside the rows, in a column of
    // their own before Sunday's (at the right in a right-to-left layout):
    // the row's number is its Monday's week.  Showing them makes the cells
    // narrower and starts a fresh image; without them the view is as it
    // always was.  Nothing is drawn until redraw().
    void setWeekNumbersShown(bool shown);
    bool weekNumbersShown() const;

    // --- Selection -------------------------------------------------------
    // A press at (x, y) in the view's units on the selection: on the
    // selected cell it clears the selection (nullopt); on any other cell it
    // selects that cell and shows its frame.  Nothing is drawn until redraw().
    std::optional<GridCell> press(float x, float y);
    // Whether the selection's frame is on show: from a press that selects
    // until the month is turned or the selection cleared; a mark shows it
    // again while the selection is active.
    bool selectionShown() const { return selectionShown_; }
    void setSelectionShown(bool shown) { selectionShown_ = shown; }

    // The days to count: from the day a plain press last selected to the
    // day a Shift+click or Shift and an arrow key reached, in either order,
    // each cell framed as the selection is.  Kept while months are turned;
    // a plain press starts anew.  Null dates while there is none.
    struct Range {
        CalendarDate first, last;   // first <= last
    };
    std::optional<Range> range() const;
    // Stretches the range from `anchor` (when none has been set yet) to `to`
    // and redraws.
    void extendRange(CalendarDate anchor, CalendarDate to);

    // --- Keyboard --------------------------------------------------------
    MonthViewKeys& keys() const { return *keys_; }
    // The cells' tooltips.
    HolidayToolTips& toolTips() const { return *toolTips_; }
    // Today: its cell carries a mark, and the focus cell starts there when
    // nothing is selected.  From the day set, the view follows the clock:
    // at the next local midnight today moves on and todayChanged() says so.
    void setToday(CalendarDate today);
    CalendarDate today() const;
    TodayClock& clock() const { return *clock_; }
    // Gives the view the keyboard focus, with the focus cell on d when d is
    // shown, else where it starts.
    void focusOn(CalendarDate d);

signals:
    // A mouse button went down at (x, y) in the view's units, with the
    // modifier keys held (Shift 1, Ctrl 2, Alt 4): a press, the second press
    // of a double-click in another cell, or Space or Enter on the focus cell.
    void pressed(std::int16_t button, std::int16_t shift, float x, float y);
    // The keys ask for the month to turn, as its navigation button would.
    void turnRequested(MonthTurn turn);
    // The context menu is asked for at `pos` (the view's pixels): by the
    // mouse, or by the Menu key or Shift+F10 (at the focus cell, else the
    // selected cell, else the middle of the view).
    void menuRequested(QPoint pos, bool byKeyboard);
    // The days to count changed, or there are none now.
    void rangeChanged();
    // redraw() has drawn the view anew: after any change of the settings.
    void redrawn();
    // The clock has passed midnight: today is another day, not yet drawn.
    void todayChanged(CalendarDate today);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the menu opens from the keyboard.
    QPoint keyboardMenuPosition() const;
    // The column of the weeks' numbers: its heading and each week row's
    // number.
    void drawWeekNumbers();

    CalendarState& state_;
    MonthViewKeys* keys_ = nullptr;
    TodayClock* clock_ = nullptr;
    bool selectionShown_ = false;
    HolidayToolTips* toolTips_ = nullptr;
    CalendarDate rangeAnchor_, rangeEnd_;
};

} // namespace daytab
