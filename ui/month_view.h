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

struct CalendarState;
class MonthViewKeys;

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
    // The header, the month and the selection's frame while it is on show,
    // then tells screen readers what their table now shows.
    void redraw();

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

    // --- Keyboard --------------------------------------------------------
    MonthViewKeys& keys() const { return *keys_; }
    // Today, where the focus cell starts when nothing is selected.
    void setToday(CalendarDate today);
    CalendarDate today() const;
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

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the menu opens from the keyboard.
    QPoint keyboardMenuPosition() const;

    CalendarState& state_;
    MonthViewKeys* keys_ = nullptr;
    bool selectionShown_ = false;
};

} // namespace daytab
