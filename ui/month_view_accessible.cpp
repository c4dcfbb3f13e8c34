// The month view for screen readers.  Divisions:
//   MonthViewCell              a cell's interface: name, description, state
//   the table                  made and installed once per view; a cell by
//                              its column and row
//   what the cells tell        names, descriptions (status, region, week,
//                              "today"), selection, focus and place
//   telling the reader         announce(): the focus cell and its changes
//   QAccessibleInterface       the table as a widget: text, children, focus
//   QAccessibleTableInterface  rows and columns, with each row's week
#include "month_view_accessible.h"

#include "model/calendar_state.h"
#include "model/working_calendar.h"
#include "text/date_text.h"
#include "text/region_text.h"
#include "text/week_text.h"
#include "text/working_day_text.h"
#include "ui/month_grid_geometry.h"
#include "ui/month_view_keys.h"
#include "ui/picture_box.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace daytab {

namespace {

constexpr int kColumns = 7, kWeekRows = 6;
constexpr int kDayCells = kColumns * kWeekRows;

// One cell of the month view: a day cell of the week rows 2..7, or a
// weekday header cell of row 1.  It lives as long as its table, which keeps
// it by its registered id.
class MonthViewCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    MonthViewCell(MonthViewAccessible& table, int column, int row) : table_(table), column_(column), row_(row) {}

    bool isValid() const override { return table_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_.window(); }
    QAccessibleInterface* parent() const override { return &table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return row_ == 1 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QRect rect() const override { return table_.cellRect(column_, row_); }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return table_.cellName(column_, row_);
        case QAccessible::Description:
            return table_.cellDescription(column_, row_);
        default:
            return QString();
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QAccessible::State tableState = table_.state();
        s.invisible = tableState.invisible;
        s.offscreen = tableState.offscreen;
        s.selectable = true;
        s.focusable = true;
        s.selected = table_.cellSelected(column_, row_);
        s.focused = table_.cellFocused(column_, row_);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Header cells are the columns' headers, not cells of the table.
        if (type == QAccessible::TableCellInterface && row_ > 1)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface, in the table's rows (0..5) and columns.
    bool isSelected() const override { return table_.cellSelected(column_, row_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {table_.cell(column_, 1)}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 2; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &table_; }

private:
    MonthViewAccessible& table_;
    const int column_, row_;
};

} // namespace

MonthViewAccessible::MonthViewAccessible(PictureBox& view, const MonthViewKeys& keys,
                                         const WorkingCalendar& calendar)
    : QAccessibleWidget(&view, QAccessible::Table), keys_(&keys), rules_(calendar)
{
    for (int row = 1; row <= 7; ++row)
        for (int column = 1; column <= kColumns; ++column)
            cellIds_[static_cast<std::size_t>(ChildIndex(column, row))] =
                QAccessible::registerAccessibleInterface(new MonthViewCell(*this, column, row));
}

MonthViewAccessible::~MonthViewAccessible()
{
    for (const QAccessible::Id id : cellIds_)
        QAccessible::deleteAccessibleInterface(id);
}

void MonthViewAccessible::Install(PictureBox& view, const MonthViewKeys& keys, const WorkingCalendar& calendar)
{
    QAccessible::registerAccessibleInterface(new MonthViewAccessible(view, keys, calendar));
}

void MonthViewAccessible::Announce(PictureBox& view, bool focusMoved)
{
    if (!QAccessible::isActive())
        return;
    if (auto* table = dynamic_cast<MonthViewAccessible*>(QAccessible::queryAccessibleInterface(&view)))
        table->announce(focusMoved);
}

const CalendarState* MonthViewAccessible::calendar() const
{
    return keys_ ? &keys_->state() : nullptr;
}

int MonthViewAccessible::ChildIndex(int column, int row)
{
    return row == 1 ? kDayCells + column - 1 : (row - 2) * kColumns + column - 1;
}

QAccessibleInterface* MonthViewAccessible::cell(int column, int row) const
{
    return QAccessible::accessibleInterface(cellIds_[static_cast<std::size_t>(ChildIndex(column, row))]);
}

// --- What the cells tell ------------------------------------------------------

QString MonthViewAccessible::cellName(int column, int row) const
{
    const CalendarState* s = calendar();
    if (s == nullptr)
        return QString();
    if (row == 1)
        return LocaleWeekdayName(column);
    const CalendarDate date = keys_->geometry().dateAt({static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)});
    //: What a screen reader says for an empty cell of the month view.
    return date.isNull() ? tr("No date") : QLocale().toString(ToQDate(date), QLocale::LongFormat);
}

QString MonthViewAccessible::cellDescription(int column, int row) const
{
    const CalendarState* s = calendar();
    if (s == nullptr)
        return QString();
    const WorkingCalendar& rules = rules_;
    //: What a screen reader says after a weekday's name or a date: whether it
    //: is a working day.  Lower case, as it follows the name.
    const QString nonWorking = tr("non-working day");
    if (row == 1)
        return rules.weekdayStatus(column).working() ? tr("working day") : nonWorking;
    const CalendarDate date = keys_->geometry().dateAt({static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)});
    if (date.isNull())
        return QString();
    // Today's cell says so after what it is, as its mark shows it.
    const auto onToday = [&](const QString& text) {
        //: What a screen reader says of today's cell after its description:
        //: "working day, today".  Lower case, as it follows the description.
        return date == keys_->today() ? tr("%1, today").arg(text) : text;
    };
    const DayStatus status = rules.status(date);
    // A worked weekend date or public holiday says why it works.
    if (const QString worked = WorkingDateNote(status, s->Region.code); !worked.isEmpty())
        return onToday(worked);
    const bool working = status.working();
    // The grey days of the neighbouring months, as the drawing tells them.
    QString kind = working ? tr("working day") : nonWorking;
    if (date.month() != s->CurrentMonth.month())
        kind = working ? tr("working day, other month") : tr("non-working day, other month");
    // A holiday's name after its kind; the date is the cell's name already.
    QString name = RegionHolidayNote(status, s->Region.code);
    if (name.isEmpty())
        name = QString::fromStdString(status.name);
    if (name.isEmpty())
        return onToday(kind);
    //: What a screen reader says of a holiday with a name, after its date: %1
    //: whether it is a working day, %2 the name ("non-working day; Christmas
    //: Day", "non-working day; Easter Monday (public holiday, DE-BY)").
    return onToday(tr("%1; %2").arg(kind, name));
}

QString MonthViewAccessible::Spoken(PictureBox& view, int column, int row)
{
    auto* table = dynamic_cast<MonthViewAccessible*>(QAccessible::queryAccessibleInterface(&view));
    if (table == nullptr)
        return QString();
    const QString description = table->cellDescription(column, row);
    //: What a screen reader is told of a day just marked: its date (or
    //: weekday) and its description, "Friday, January 1, 2027: non-working day".
    return description.isEmpty() ? table->cellName(column, row)
                                 : tr("%1: %2").arg(table->cellName(column, row), description);
}

bool MonthViewAccessible::cellSelected(int column, int row) const
{
    const CalendarState* s = calendar();
    if (s == nullptr || s->SelectionActive != Flag::kTrue || s->SelectedColumn != column)
        return false;
    // A selected weekday is its whole column.
    return s->SelectedRow == 1 || s->SelectedRow == row;
}

bool MonthViewAccessible::cellFocused(int column, int row) const
{
    return keys_ && keys_->active() && keys_->column() == column && keys_->row() == row;
}

QRect MonthViewAccessible::cellRect(int column, int row) const
{
    if (!keys_)
        return QRect();
    const QRect pixels = keys_->geometry().cellPixels({static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)});
    return QRect(widget()->mapToGlobal(pixels.topLeft()), pixels.size());
}

// --- Telling the reader ---------------------------------------------------------

void MonthViewAccessible::announce(bool focusMoved)
{
    const QString month = text(QAccessible::Description);
    if (month != toldMonth_) {
        toldMonth_ = month;
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    // The bridge passes on name, description and selection events of the
    // cells, but drops a model reset and a "selected" state change.
    for (int row = 1; row <= 7; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const int index = ChildIndex(column, row);
            Told& told = told_[static_cast<std::size_t>(index)];
            const Told now{cellName(column, row), cellDescription(column, row), cellSelected(column, row)};
            QAccessibleInterface* iface = cell(column, row);
            if (now.name != told.name) {
                QAccessibleEvent event(iface, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
            if (now.description != told.description) {
                QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&event);
            }
            if (now.selected != told.selected) {
                QAccessibleEvent event(iface, now.selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
                QAccessible::updateAccessibility(&event);
            }
            told = now;
        }
    }
    // Qt announces the table when it gains the focus and does not ask for
    // its focus child, so the focus cell is announced here, after it.
    const int focus = keys_ && keys_->active() ? ChildIndex(keys_->column(), keys_->row()) : -1;
    if (focus >= 0 && (focus != toldFocus_ || focusMoved)) {
        QAccessibleEvent event(child(focus), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
    toldFocus_ = focus;
}

// --- QAccessibleInterface -------------------------------------------------------

void* MonthViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString MonthViewAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) {
        const CalendarState* s = calendar();
        if (s == nullptr || s->CurrentMonth.isNull())
            return QString();
        return LongMonthTitle(s->CurrentMonth);
    }
    return QAccessibleWidget::text(t);
}

int MonthViewAccessible::childCount() const
{
    return kCellCount;
}

QAccessibleInterface* MonthViewAccessible::child(int index) const
{
    if (index < 0 || index >= kCellCount)
        return nullptr;
    return QAccessible::accessibleInterface(cellIds_[static_cast<std::size_t>(index)]);
}

int MonthViewAccessible::indexOfChild(const QAccessibleInterface* childInterface) const
{
    const auto it = std::find_if(cellIds_.begin(), cellIds_.end(), [childInterface](QAccessible::Id id) {
        return QAccessible::accessibleInterface(id) == childInterface;
    });
    return it == cellIds_.end() ? -1 : static_cast<int>(it - cellIds_.begin());
}

QAccessibleInterface* MonthViewAccessible::childAt(int x, int y) const
{
    for (int row = 1; row <= 7; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (cellRect(column, row).contains(x, y))
                return cell(column, row);
    return nullptr;
}

QAccessibleInterface* MonthViewAccessible::focusChild() const
{
    return keys_ && keys_->active() ? cell(keys_->column(), keys_->row()) : nullptr;
}

// --- QAccessibleTableInterface --------------------------------------------------

QAccessibleInterface* MonthViewAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface* MonthViewAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface* MonthViewAccessible::cellAt(int row, int column) const
{
    return cell(std::clamp(column, 0, kColumns - 1) + 1, std::clamp(row, 0, kWeekRows - 1) + 2);
}

QList<QAccessibleInterface*> MonthViewAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (int row = 2; row <= 7; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (cellSelected(column, row))
                cells.append(cell(column, row));
    return cells;
}

int MonthViewAccessible::selectedCellCount() const
{
    return static_cast<int>(selectedCells().size());
}

QString MonthViewAccessible::columnDescription(int column) const
{
    return column >= 0 && column < kColumns ? cellName(column + 1, 1) : QString();
}

QString MonthViewAccessible::rowDescription(int row) const
{
    // A week row's ISO week, by its Monday, as the column of week numbers
    // shows it; rows of a short month's grid that show no dates have none.
    if (calendar() == nullptr)
        return QString();
    const CalendarDate monday = keys_->geometry().dateAt({2, static_cast<std::int16_t>(row + 2)});
    return monday.isNull() ? QString() : WeekText(monday);
}

QList<int> MonthViewAccessible::selectedColumns() const
{
    const CalendarState* s = calendar();
    if (s != nullptr && s->SelectionActive == Flag::kTrue && s->SelectedRow == 1 && s->SelectedColumn >= 1 &&
        s->SelectedColumn <= kColumns)
        return {s->SelectedColumn - 1};
    return {};
}

int MonthViewAccessible::selectedColumnCount() const
{
    return static_cast<int>(selectedColumns().size());
}

int MonthViewAccessible::selectedRowCount() const
{
    return 0;
}

int MonthViewAccessible::columnCount() const
{
    return kColumns;
}

int MonthViewAccessible::rowCount() const
{
    return kWeekRows;
}

QList<int> MonthViewAccessible::selectedRows() const
{
    return {};
}

bool MonthViewAccessible::isColumnSelected(int column) const
{
    return selectedColumns().contains(column);
}

bool MonthViewAccessible::isRowSelected(int) const
{
    return false;
}

// The selection is made with the mouse or the keys, through the window's
// handler; a reader cannot set it.
bool MonthViewAccessible::selectRow(int)
{
    return false;
}

bool MonthViewAccessible::selectColumn(int)
{
    return false;
}

bool MonthViewAccessible::unselectRow(int)
{
    return false;
}

bool MonthViewAccessible::unselectColumn(int)
{
    return false;
}

void MonthViewAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

} // namespace daytab
