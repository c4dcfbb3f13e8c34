#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace daytab {

class CalendarDate;
struct CalendarState;

// The holiday list of the window's state as a table: one row a holiday, in
// date order, with the columns Date (the locale's short form), Weekday and
// Name (editable).  Every change goes straight into the state, as a mark
// made by hand does; changed() says that one was made.  Sorted views sort
// by the date itself, the weekday from Sunday, and the name.
class HolidayListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { DateColumn, WeekdayColumn, NameColumn, ColumnCount };
    // The role that the columns sort by.
    static constexpr int kSortRole = Qt::UserRole;

    explicit HolidayListModel(CalendarState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A name is made one by HolidayNameFrom: blanks around it dropped, line
    // breaks made blanks, cut to its longest; an empty one takes it away.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The date of a row; null outside the list.
    CalendarDate dateAt(int row) const;
    // The row of a listed date, or -1.
    int rowOf(CalendarDate d) const;

    // Removes the listed dates among `dates`.
    void removeDates(const QList<CalendarDate>& dates);
    // How many holidays lie before d, and removing them.
    int countBefore(CalendarDate d) const;
    void removeBefore(CalendarDate d);

    // "23 of 100 holidays listed".
    QString countText() const;

signals:
    void changed();

private:
    CalendarState& state_;
};

} // namespace daytab
