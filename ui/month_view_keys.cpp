#include "month_view_keys.h"

#include "model/calendar_state.h"
#include "ui/button_keys.h"
#include "ui/month_grid_geometry.h"
#include "ui/picture_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <utility>

namespace daytab {

namespace {

constexpr int kColumns = MonthGridGeometry::kColumns, kFirstWeekRow = MonthGridGeometry::kFirstWeekRow,
              kLastRow = MonthGridGeometry::kLastRow, kWeekCells = MonthGridGeometry::kWeekCells;

// Day `day` of the month that holds `month`, or that month's last day when
// it is shorter.
CalendarDate DayOfMonth(CalendarDate month, unsigned day)
{
    const std::chrono::year_month ym = month.ymd().year() / month.ymd().month();
    return CalendarDate::fromYmd(ym / std::min(std::chrono::day{day}, (ym / std::chrono::last).day()));
}

// The keys on the focus cell, each line with what it does.  keyPressed
// takes these and no others, and Help() lists them.
struct KeyLine {
    const char* what;
    QKeyCombination keys[3];
};
const KeyLine kKeyLines[] = {
    {QT_TRANSLATE_NOOP("daytab::MonthViewKeys", "The day before or after; in the weekday row, the weekday beside"),
     {Qt::Key_Left, Qt::Key_Right}},
    {QT_TRANSLATE_NOOP("daytab::MonthViewKeys", "The same weekday a week before or after; up from the first week, the "
                                                "weekday row"),
     {Qt::Key_Up, Qt::Key_Down}},
    {QT_TRANSLATE_NOOP("daytab::MonthViewKeys", "Stretches the days to count from the selected day by a day"),
     {Qt::SHIFT | Qt::Key_Left, Qt::SHIFT | Qt::Key_Right}},
    {QT_TRANSLATE_NOOP("daytab::MonthViewKeys", "Stretches the days to count from the selected day by a week"),
     {Qt::SHIFT | Qt::Key_Up, Qt::SHIFT | Qt::Key_Down}},
    {QT_TRANSLATE_NOOP("daytab::MonthViewKeys", "The month before or after"), {Qt::Key_PageUp, Qt::Key_PageDown}},
    {QT_TRANSLATE_NOOP("daytab::MonthViewKeys", "The year before or after"),
     {Qt::CTRL | Qt::Key_PageUp, Qt::CTRL | Qt::Key_PageDown}},
    {QT_TRANSLATE_NOOP("daytab::MonthViewKeys", "The first or last day of the month"), {Qt::Key_Home, Qt::Key_End}},
    {QT_TRANSLATE_NOOP("daytab::MonthViewKeys", "Selects the day or the weekday, as a click does"),
     {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}},
};

// The keys that open the month view's menu, besides the platform's own
// requests for a context menu.
const KeyLine kMenuKeys = {
    //: In the list of keyboard shortcuts: what the Menu key and Shift+F10 do.
    QT_TRANSLATE_NOOP("daytab::MonthViewKeys", "Opens the month view's menu"), {Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10}};

bool Takes(const KeyLine& line, QKeyCombination pressed)
{
    return std::any_of(std::begin(line.keys), std::end(line.keys), [pressed](QKeyCombination keys) {
        return keys.key() != Qt::Key_unknown && keys == pressed;
    });
}

bool IsFocusCellKey(QKeyCombination pressed)
{
    return std::any_of(std::begin(kKeyLines), std::end(kKeyLines),
                       [pressed](const KeyLine& line) { return Takes(line, pressed); });
}

// The focus rectangle over the month view: a child as large as the view,
// transparent to the mouse, shown only while the view has the focus, so
// that the view's own image is never drawn on.
class FocusCellMark : public QWidget {
public:
    FocusCellMark(PictureBox& view, const MonthViewKeys& keys) : QWidget(&view), view_(view), keys_(keys)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Inside the cell's outline and inside the two-pixel selection frame,
        // so that both stay visible, and around the cell's day number (a
        // pixel clear of its ink), which the ring would otherwise cross.  The
        // style's own focus rectangle is a faint tint here; the ring is the
        // same as on the buttons.
        QPainter painter(this);
        const QRect cell = keys_.cellPixels(keys_.column(), keys_.row());
        const QRect text = view_.printedTextIn(cell);
        if (!text.isEmpty())
            painter.setClipRegion(QRegion(rect()) - QRegion(text.adjusted(-1, -1, 1, 1)));
        DrawFocusRing(painter, cell.adjusted(3, 3, -3, -3), palette());
    }

private:
    const PictureBox& view_;
    const MonthViewKeys& keys_;
};

} // namespace

MonthViewKeys::MonthViewKeys(PictureBox& view, const CalendarState& state, Actions actions)
    : QObject(&view), view_(view), state_(state), actions_(std::move(actions))
{
    view_.setFocusPolicy(Qt::TabFocus);
    view_.installEventFilter(this);
    mark_ = new FocusCellMark(view_, *this);
    // A press, whatever it did to the selection, leaves its cell in
    // SelectedColumn and SelectedRow; the focus cell goes there too.
    const auto followPress = [this] {
        if (active_ && setCell(state_.SelectedColumn, state_.SelectedRow))
            emit focusCellChanged();
    };
    connect(&view_, &PictureBox::mouseDown, this, followPress);
    connect(&view_, &PictureBox::mouseDoubleClick, this, followPress);
}

MonthViewKeys::~MonthViewKeys()
{
    delete mark_;
}

bool MonthViewKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        active_ = true;
        // Back from another window or a message box the cell stays where it was.
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            startCell();
        mark_->setGeometry(view_.rect());
        mark_->show();
        mark_->update();
        emit focusCellChanged();
        break;
    }
    case QEvent::FocusOut:
        active_ = false;
        mark_->hide();
        emit focusCellChanged();
        break;
    case QEvent::KeyPress: {
        if (!active_)
            break;
        const auto before = std::make_tuple(column_, row_, state_.MonthGrid[1][1]);
        if (!keyPressed(static_cast<const QKeyEvent&>(*event)))
            break;
        if (std::make_tuple(column_, row_, state_.MonthGrid[1][1]) != before)
            emit focusCellChanged();
        return true;
    }
    default:
        break;
    }
    return false;
}

bool MonthViewKeys::keyPressed(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (!IsFocusCellKey(QKeyCombination(modifiers, static_cast<Qt::Key>(key.key()))))
        return false;
    // Left and Right follow the reading direction.
    const int forward = view_.isRightToLeft() ? -1 : 1;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const CalendarDate from = geometry().dateAt({column_, row_});
        moveByArrow(key.key(), forward);
        const CalendarDate to = geometry().dateAt({column_, row_});
        if (modifiers == Qt::ShiftModifier && !from.isNull() && !to.isNull() && actions_.extend)
            actions_.extend(from, to);
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool back = key.key() == Qt::Key_PageUp;
        const bool year = modifiers == Qt::ControlModifier;
        turnMonth(back ? (year ? MonthTurn::YearBack : MonthTurn::MonthBack)
                       : (year ? MonthTurn::YearForward : MonthTurn::MonthForward));
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        // End: the 31st, or the last day of a shorter month.
        focusDate(DayOfMonth(state_.CurrentMonth, key.key() == Qt::Key_Home ? 1 : 31));
        return true;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!key.isAutoRepeat()) {
            const QPointF centre = geometry().cellArea({column_, row_}).center();
            actions_.press(static_cast<float>(centre.x()), static_cast<float>(centre.y()));
        }
        return true;
    default:
        return false;
    }
}

bool MonthViewKeys::OpensMenu(QKeyCombination pressed)
{
    return Takes(kMenuKeys, pressed);
}

QList<KeyHelp> MonthViewKeys::Help()
{
    const auto lineHelp = [](const KeyLine& line) {
        QList<QKeySequence> keys;
        for (const QKeyCombination combination : line.keys)
            if (combination.key() != Qt::Key_unknown)
                keys.append(combination);
        return KeyHelp{KeyNames(keys), tr(line.what)};
    };
    QList<KeyHelp> help;
    for (const KeyLine& line : kKeyLines)
        help.append(lineHelp(line));
    help.append(lineHelp(kMenuKeys));
    return help;
}

void MonthViewKeys::moveByArrow(int key, int forward)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (row_ == 1)
            setCell(static_cast<std::int16_t>(std::clamp(column_ + (key == Qt::Key_Right ? forward : -forward), 1,
                                                         kColumns)),
                    row_);
        else
            moveByDays(key == Qt::Key_Right ? forward : -forward);
        break;
    case Qt::Key_Up:
        if (row_ == kFirstWeekRow)
            setCell(column_, 1);
        else if (row_ > kFirstWeekRow)
            moveByDays(-kColumns);
        break;
    default:   // Down
        if (row_ == 1)
            setCell(column_, kFirstWeekRow);
        else
            moveByDays(kColumns);
        break;
    }
}

MonthGridGeometry MonthViewKeys::geometry() const
{
    return MonthGridGeometry(view_, state_);
}

QRect MonthViewKeys::cellPixels(int column, int row) const
{
    return geometry().cellPixels({static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)});
}

void MonthViewKeys::startCell()
{
    if (state_.SelectionActive == Flag::kTrue && state_.SelectedColumn >= 1 && state_.SelectedColumn <= kColumns &&
        state_.SelectedRow >= 1 && state_.SelectedRow <= kLastRow) {
        column_ = state_.SelectedColumn;
        row_ = state_.SelectedRow;
        return;
    }
    if (!today_.isNull() && focusDate(today_))
        return;
    if (!focusDate(DayOfMonth(state_.CurrentMonth, 1))) {
        column_ = 1;
        row_ = kFirstWeekRow;
    }
}

bool MonthViewKeys::focusDate(CalendarDate d)
{
    const std::optional<GridCell> cell = geometry().cellOf(d);
    if (!cell)
        return false;
    setCell(cell->column, cell->row);
    return true;
}

void MonthViewKeys::focusOn(CalendarDate d)
{
    focusDate(d);
    view_.setFocus(Qt::OtherFocusReason);
    if (view_.hasFocus())
        emit focusCellChanged();
}

void MonthViewKeys::moveByDays(int days)
{
    const MonthGridGeometry grid = geometry();
    const int n = MonthGridGeometry::WeekCellNumber({column_, row_}) + days;
    // A blank cell shows no day: a move onto one goes on into the month
    // that holds its day, as a move past the grid does.
    if (n >= 0 && n < kWeekCells) {
        if (const GridCell cell = MonthGridGeometry::WeekCell(n); !grid.dateAt(cell).isNull()) {
            setCell(cell.column, cell.row);
            return;
        }
    }
    // Past the shown weeks: the neighbouring month, as far as its button goes.
    const CalendarDate target = grid.dayAt({column_, row_}) + std::chrono::days{days};
    const CalendarDate before = state_.MonthGrid[1][1];
    actions_.navigate(days > 0 ? MonthTurn::MonthForward : MonthTurn::MonthBack);
    if (state_.MonthGrid[1][1] != before)
        focusDate(target);
}

void MonthViewKeys::turnMonth(MonthTurn turn)
{
    const CalendarDate before = state_.MonthGrid[1][1];
    const CalendarDate focused = geometry().dateAt({column_, row_});
    actions_.navigate(turn);
    if (state_.MonthGrid[1][1] != before && !focused.isNull())
        focusDate(DayOfMonth(state_.CurrentMonth, static_cast<unsigned>(focused.day())));
}

bool MonthViewKeys::setCell(std::int16_t column, std::int16_t row)
{
    if (column == column_ && row == row_)
        return false;
    column_ = column;
    row_ = row;
    mark_->update();
    return true;
}

} // namespace daytab
