// The month view: its parts (keys, tooltips, the screen reader's table),
// then the drawing, the selection and the context menu's keys and clicks.
#include "month_view.h"

#include "model/calendar_state.h"
#include "model/working_calendar.h"
#include "ui/holiday_tooltips.h"
#include "ui/month_drawing.h"
#include "ui/month_view_accessible.h"
#include "ui/month_view_keys.h"
#include "ui/selection_frame.h"
#include "ui/today_clock.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include <algorithm>

namespace daytab {

namespace {

// The modifier keys as the month view's presses report them.
std::int16_t ShiftState(Qt::KeyboardModifiers modifiers)
{
    return static_cast<std::int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                     (modifiers & Qt::ControlModifier ? 2 : 0) |
                                     (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace

MonthView::MonthView(CalendarState& state, const WorkingCalendar& calendar, QWidget* parent)
    : PictureBox(parent), state_(state), calendar_(calendar)
{
    // The weeks' numbers are no cells: a press there selects nothing.  A
    // Shift+click on a date stretches the days to count to it from the date
    // selected; with none, or on that date, it is a press as any other.
    connect(this, &PictureBox::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y) {
                if (grid().inWeekColumn(x))
                    return;
                const CalendarDate d = grid().dateAt(grid().cellAt(x, y));
                if (modifiers == Qt::ShiftModifier && !d.isNull() && !rangeAnchor_.isNull() && d != rangeAnchor_)
                    extendRange(d, d);
                else
                    emit pressed(static_cast<std::int16_t>(button), ShiftState(modifiers), x, y);
            });
    // The second press of a double-click belongs to the first when it lands in
    // the same cell (every press leaves its cell in SelectedColumn and
    // SelectedRow); in another cell it is a press on that cell.
    connect(this, &PictureBox::mouseDoubleClick, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y) {
                const GridCell cell = grid().cellAt(x, y);
                if (!grid().inWeekColumn(x) && (cell.column != state_.SelectedColumn || cell.row != state_.SelectedRow))
                    emit pressed(static_cast<std::int16_t>(button), ShiftState(modifiers), x, y);
            });

    // Space and Enter on the focus cell are a left press at its centre.  The
    // keys follow a press, so they come after the presses' own handlers.
    MonthViewKeys::Actions keyActions;
    keyActions.press = [this](float x, float y) { emit pressed(Qt::LeftButton, 0, x, y); };
    keyActions.navigate = [this](MonthTurn turn) { emit turnRequested(turn); };
    keyActions.extend = [this](CalendarDate from, CalendarDate to) { extendRange(from, to); };
    keys_ = new MonthViewKeys(*this, state_, std::move(keyActions));
    MonthViewAccessible::Install(*this, *keys_, calendar_);
    // Queued: when the view gains the focus, Qt announces the view itself
    // after its focus-in event, and the focus cell must come after that.
    connect(keys_, &MonthViewKeys::focusCellChanged, this, [this] { MonthViewAccessible::Announce(*this, true); },
            Qt::QueuedConnection);
    // The cells' tooltips: listed holidays' names, the region's public holidays.
    toolTips_ = new HolidayToolTips(*this, state_, calendar_);
    clock_ = new TodayClock(this);
    connect(clock_, &TodayClock::dayChanged, this, [this](CalendarDate today) {
        keys_->setToday(today);
        emit todayChanged(today);
    });
}

// The keys go first: through them the screen reader's table reads the
// calendar state.
MonthView::~MonthView()
{
    delete keys_;
}

MonthGridGeometry MonthView::grid() const
{
    return MonthGridGeometry(*this, state_);
}

// --- Drawing -----------------------------------------------------------------

void MonthView::drawCell(std::int16_t column, std::int16_t row, const QString& text, PaletteIndex backIndex,
                         PaletteIndex borderIndex, PaletteIndex textIndex)
{
    DrawCell(*this, grid(), column, row, text, backIndex, borderIndex, textIndex);
}

void MonthView::drawWeekdayHeader()
{
    const Batch batch(*this);
    DrawWeekdayHeader(*this, grid());
}

void MonthView::drawMonth(CalendarDate month)
{
    const Batch batch(*this);
    DrawMonthCells(*this, grid(), calendar_, month, today());
}

void MonthView::redraw()
{
    {
        const Batch batch(*this);
        drawWeekdayHeader();
        drawMonth(state_.CurrentMonth);
        drawWeekNumbers();
        if (selectionShown_)
            DrawSelectionFrame(*this, grid(), {state_.SelectedColumn, state_.SelectedRow});
        if (const std::optional<Range> days = range()) {
            const MonthGridGeometry cells = grid();
            for (int n = 0; n < MonthGridGeometry::kWeekCells; ++n) {
                const CalendarDate d = cells.dateAt(MonthGridGeometry::WeekCell(n));
                if (!d.isNull() && days->first <= d && d <= days->last)
                    DrawSelectionFrame(*this, cells, MonthGridGeometry::WeekCell(n));
            }
        }
    }
    MonthViewAccessible::Announce(*this);
    emit redrawn();
}

void MonthView::setWeekNumbersShown(bool shown)
{
    setScale(MonthGridGeometry::kColumns * MonthGridGeometry::kCellSize +
                 (shown ? MonthGridGeometry::kWeekColumnWidth : 0),
             MonthGridGeometry::kLastRow * MonthGridGeometry::kCellSize);
}

bool MonthView::weekNumbersShown() const
{
    return grid().hasWeekColumn();
}

void MonthView::drawWeekNumbers()
{
    const Batch batch(*this);
    DrawWeekNumbers(*this, grid());
}

// --- Selection -----------------------------------------------------------------

std::optional<GridCell> MonthView::press(float x, float y)
{
    const GridCell cell = grid().cellAt(x, y);
    if (state_.SelectionActive == Flag::kTrue && state_.SelectedColumn == cell.column && state_.SelectedRow == cell.row) {
        state_.SelectionActive = Flag::kFalse;
        selectionShown_ = false;
        const bool hadRange = range().has_value();
        rangeAnchor_ = rangeEnd_ = CalendarDate();
        if (hadRange)
            emit rangeChanged();
        return std::nullopt;
    }
    state_.SelectedColumn = cell.column;
    state_.SelectedRow = cell.row;
    state_.SelectionActive = Flag::kTrue;
    selectionShown_ = true;
    // The days to count start anew here.
    const bool hadRange = range().has_value();
    rangeAnchor_ = grid().dateAt(cell);
    rangeEnd_ = CalendarDate();
    if (hadRange)
        emit rangeChanged();
    return cell;
}

std::optional<MonthView::Range> MonthView::range() const
{
    if (rangeAnchor_.isNull() || rangeEnd_.isNull())
        return std::nullopt;
    return Range{std::min(rangeAnchor_, rangeEnd_), std::max(rangeAnchor_, rangeEnd_)};
}

void MonthView::extendRange(CalendarDate anchor, CalendarDate to)
{
    if (rangeAnchor_.isNull())
        rangeAnchor_ = anchor;
    rangeEnd_ = to;
    redraw();
    emit rangeChanged();
}

// --- Keyboard and the context menu -----------------------------------------------

void MonthView::setToday(CalendarDate today)
{
    keys_->setToday(today);
    clock_->start();
}

CalendarDate MonthView::today() const
{
    return keys_->today();
}

void MonthView::focusOn(CalendarDate d)
{
    if (d.isNull())
        setFocus(Qt::OtherFocusReason);
    else
        keys_->focusOn(d);
}

void MonthView::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKeyboard = event->reason() != QContextMenuEvent::Mouse;
    emit menuRequested(byKeyboard ? keyboardMenuPosition() : event->pos(), byKeyboard);
    event->accept();
}

void MonthView::keyPressEvent(QKeyEvent* event)
{
    if (!MonthViewKeys::OpensMenu(event->keyCombination())) {
        PictureBox::keyPressEvent(event);
        return;
    }
    emit menuRequested(keyboardMenuPosition(), true);
    event->accept();
}

QPoint MonthView::keyboardMenuPosition() const
{
    const MonthGridGeometry cells = grid();
    if (keys_->active())
        return cells.cellPixels({keys_->column(), keys_->row()}).center();
    if (state_.SelectionActive == Flag::kTrue && state_.SelectedColumn >= 1 && state_.SelectedRow >= 1) {
        const QPointF centre = cells.cellArea({state_.SelectedColumn, state_.SelectedRow}).center();
        return toPixel(centre.x(), centre.y());
    }
    return rect().center();
}

} // namespace daytab
