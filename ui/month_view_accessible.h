#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QString>

#include <QPointer>

#include <array>

namespace daytab {

struct CalendarState;
class MonthViewKeys;
class PictureBox;
class WorkingCalendar;

// The month view as screen readers see it: a table of 7 columns and the six
// week rows, whose columns have the weekday header cells as headers.  A day
// cell is named by its full date in the user's locale and described as a
// working or non-working day (and as a day of another month when it is
// printed grey); a header cell by the full weekday name.  The selection and
// the keyboard's focus cell are the cells' selected and focused states.
//
// The 42 day cells are the table's children 0..41, row by row, and the seven
// header cells follow as 42..48, so that a child's index is row * 7 + column
// as AT-SPI readers count it.
class MonthViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
    Q_DECLARE_TR_FUNCTIONS(MonthViewAccessible)

public:
    // Makes the interface of `view` and registers it, so that Qt hands it out
    // for the view from now on.  It reads the calendar through `keys`, and
    // the days' status from `calendar`, the rules of its settings
    // (SettingsOwner::calendar), and tells nothing more of either once `keys`
    // is gone; the interface itself goes when the view does.
    static void Install(PictureBox& view, const MonthViewKeys& keys, const WorkingCalendar& calendar);

    // Tells screen readers what changed in the view since the last call: a
    // model reset and new names for a new month, new descriptions after a
    // marking, selection events for the selection, and a focus event for the
    // focus cell when it moved or `focusMoved` says so.  Does nothing while no
    // assistive technology listens.
    static void Announce(PictureBox& view, bool focusMoved = false);
    // What a reader is told of one cell (column 1..7, row 1 the header, 2..7
    // the weeks) as a result: its name and its description.
    static QString Spoken(PictureBox& view, int column, int row);

    ~MonthViewAccessible() override;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface.  cellAt() clamps its arguments into the
    // table and never returns null: the AT-SPI bridge asks it for indexes
    // past the day cells and does not check the answer.
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // What one cell tells: its index as a child (0..48), the window's grid
    // position (column 1..7, row 1 the header, 2..7 the weeks) and the texts
    // and states that depend on the calendar.
    static constexpr int kCellCount = 49;
    static int ChildIndex(int column, int row);
    QString cellName(int column, int row) const;
    QString cellDescription(int column, int row) const;
    bool cellSelected(int column, int row) const;
    bool cellFocused(int column, int row) const;
    QRect cellRect(int column, int row) const;
    QAccessibleInterface* cell(int column, int row) const;

private:
    MonthViewAccessible(PictureBox& view, const MonthViewKeys& keys, const WorkingCalendar& calendar);
    // The calendar, or null once the window is being taken down.
    const CalendarState* calendar() const;
    void announce(bool focusMoved);

    // What a reader was last told of each cell.
    struct Told {
        QString name, description;
        bool selected = false;
    };

    QPointer<const MonthViewKeys> keys_;
    const WorkingCalendar& rules_;
    std::array<QAccessible::Id, kCellCount> cellIds_{};   // by child index
    std::array<Told, kCellCount> told_{};
    QString toldMonth_;
    int toldFocus_ = -1;   // child index of the focus cell last announced
};

// Tells screen readers what a handler changed in the month view, when the
// handler ends, however it ends.
class AnnounceWhenDone {
public:
    explicit AnnounceWhenDone(PictureBox& view) : view_(view) {}
    ~AnnounceWhenDone() { MonthViewAccessible::Announce(view_); }
    AnnounceWhenDone(const AnnounceWhenDone&) = delete;
    AnnounceWhenDone& operator=(const AnnounceWhenDone&) = delete;

private:
    PictureBox& view_;
};

} // namespace daytab
