/*
 * Presents the state's listed holidays as a table of three columns and writes name edits and
 * removals back into that state. Nothing is cached: the reads ask ListedHolidays afresh, so a row
 * number holds only until the list next changes. Edits and removals therefore work by date, with
 * dateAt and rowOf translating between the two. Removals tell attached views before and after the
 * state changes, and changed() comes last, only when something was altered.
 */
#include "holiday_list_model.h"

#include "model/calendar.h"
#include "model/calendar_date.h"
#include "text/date_text.h"
#include "text/holiday_name.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace daytab {

HolidayListModel::HolidayListModel(CalendarState& state, QObject* parent) : QAbstractTableModel(parent), state_(state)
{
}

int HolidayListModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children, so a valid parent gives 0; only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(ListedHolidays(state_).size());
}

int HolidayListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HolidayListModel::data(const QModelIndex& index, int role) const
{
    const std::span<const Holiday> listed = ListedHolidays(state_);
    // The row is checked against the list as it is now, so an index kept from a longer list yields
    // an empty value instead of reading past the end.
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= listed.size())
        return {};
    const Holiday& holiday = listed[static_cast<std::size_t>(index.row())];
    const QLocale locale;
    switch (index.column()) {
    case DateColumn:
        if (role == Qt::DisplayRole)
            return ShortDateText(holiday.date, locale);
        if (role == Qt::ToolTipRole)
            return locale.toString(ToQDate(holiday.date), QLocale::LongFormat);
        // Sorting uses the day's serial number, since the locale's short text need not sort in
        // date order.
        if (role == kSortRole)
            return QVariant::fromValue<qlonglong>(holiday.date.serial());
        break;
    case WeekdayColumn:
        if (role == Qt::DisplayRole)
            return LocaleWeekdayName(holiday.date.weekday(), QLocale::LongFormat, locale);
        if (role == kSortRole)
            return holiday.date.weekday();
        break;
    case NameColumn:
        // An editor opens with the same text that the cell shows.
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == kSortRole)
            return HolidayNameText(holiday);
        break;
    default:
        break;
    }
    return {};
}

QVariant HolidayListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case DateColumn:
        return tr("Date");
    case WeekdayColumn:
        return tr("Weekday");
    case NameColumn:
        return tr("Name");
    default:
        return {};
    }
}

Qt::ItemFlags HolidayListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == NameColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool HolidayListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || index.column() != NameColumn)
        return false;
    // A row outside the list gives a null date here, and the edit is refused if no holiday is
    // found for it.
    const CalendarDate d = dateAt(index.row());
    const std::string name = HolidayNameBytes(HolidayNameFrom(value.toString()));
    const Holiday* holiday = FindHoliday(state_, d);
    if (holiday == nullptr)
        return false;
    // An unchanged name counts as accepted but sends no signals, so listeners are not told of a
    // change that did not happen.
    if (holiday->name == name)
        return true;
    // The date is listed: it was found above.
    static_cast<void>(SetHolidayName(state_, d, name));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit changed();
    return true;
}

CalendarDate HolidayListModel::dateAt(int row) const
{
    const std::span<const Holiday> listed = ListedHolidays(state_);
    return row >= 0 && static_cast<std::size_t>(row) < listed.size() ? listed[static_cast<std::size_t>(row)].date
                                                                      : CalendarDate();
}

int HolidayListModel::rowOf(CalendarDate d) const
{
    const std::span<const Holiday> listed = ListedHolidays(state_);
    const auto it = std::find_if(listed.begin(), listed.end(), [d](const Holiday& h) { return h.date == d; });
    return it == listed.end() || d.isNull() ? -1 : static_cast<int>(it - listed.begin());
}

void HolidayListModel::removeDates(const QList<CalendarDate>& dates)
{
    bool removed = false;
    for (const CalendarDate d : dates) {
        // The row is looked up anew for each date because every removal moves later rows up: once
        // row 2 is gone, the former row 5 is row 4. A date given twice is not found the second
        // time and is skipped.
        const int row = rowOf(d);
        if (row < 0)
            continue;
        beginRemoveRows({}, row, row);
        RemoveHoliday(state_, d);
        endRemoveRows();
        removed = true;
    }
    if (removed)
        emit changed();
}

int HolidayListModel::countBefore(CalendarDate d) const
{
    return CountHolidaysBefore(state_, d);
}

void HolidayListModel::removeBefore(CalendarDate d)
{
    const int count = countBefore(d);
    if (count == 0)
        return;
    // The list is in date order, so the holidays before d are the first rows: a count of 3 removes
    // rows 0 to 2. A count of 0 has to return earlier, as it would give the invalid range 0 to -1.
    beginRemoveRows({}, 0, count - 1);
    RemoveHolidaysBefore(state_, d);
    endRemoveRows();
    emit changed();
}

QString HolidayListModel::countText() const
{
    const QLocale locale;
    //: Above the table of holidays: how many are listed of the most the list
    //: takes, e.g. "23 of 100 holidays listed".
    return tr("%1 of %2 holidays listed")
        .arg(locale.toString(rowCount()), locale.toString(static_cast<int>(state_.HolidayCapacity)));
}

} // namespace daytab
