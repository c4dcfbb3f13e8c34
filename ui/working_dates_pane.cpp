#include "working_dates_pane.h"

#include "model/working_calendar.h"
#include "model/working_dates.h"
#include "text/date_text.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace daytab {

namespace {

enum Column { DateColumn, WeekdayColumn, InsteadColumn, ColumnCount };

} // namespace

WorkingDatesPane::WorkingDatesPane(CalendarState& state, QWidget* parent)
    : QWidget(parent), state_(state), count_(new QLabel(this)), table_(new QTableWidget(this)),
      //: Button of the working days' page of the holiday list: takes the
      //: selected dates off the list of working days.  "&" goes before the
      //: letter that Alt presses it with.
      remove_(new QPushButton(tr("Re&move"), this))
{
    setObjectName(QStringLiteral("WorkingDatesPane"));
    count_->setObjectName(QStringLiteral("WorkingDateCount"));
    table_->setObjectName(QStringLiteral("WorkingDateTable"));
    remove_->setObjectName(QStringLiteral("RemoveWorkingDates"));
    remove_->setAutoDefault(false);
    //: The table of the user's working dates, for a screen reader.
    table_->setAccessibleName(tr("Working days"));
    table_->setColumnCount(ColumnCount);
    //: Column headers of the working days' table: the date, its weekday, and
    //: what the day would be if it were not worked (a weekend day, or the
    //: public holiday's name).
    table_->setHorizontalHeaderLabels({tr("Date"), tr("Weekday"), tr("Worked instead of")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(DateColumn, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(WeekdayColumn, QHeaderView::ResizeToContents);
    table_->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remove_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(count_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    connect(remove_, &QPushButton::clicked, this, &WorkingDatesPane::removeSelected);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &WorkingDatesPane::updateButtons);
    connect(table_, &QTableWidget::currentCellChanged, this, &WorkingDatesPane::updateButtons);
    fill();
}

void WorkingDatesPane::fill()
{
    const QLocale locale;
    const WorkingCalendar calendar(state_);
    CalendarState without = state_;
    without.WorkingDates.clear();
    const WorkingCalendar unmarked(without);
    const std::span<const CalendarDate> dates = ListedWorkingDates(state_);
    table_->setRowCount(static_cast<int>(dates.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const CalendarDate d = dates[static_cast<std::size_t>(row)];
        auto* date = new QTableWidgetItem(ShortDateText(d, locale));
        date->setToolTip(locale.toString(ToQDate(d), QLocale::LongFormat));
        date->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(d.serial()));
        table_->setItem(row, DateColumn, date);
        table_->setItem(row, WeekdayColumn, new QTableWidgetItem(LocaleWeekdayName(d.weekday(), QLocale::LongFormat, locale)));
        const DayStatus before = unmarked.status(d);
        QString instead;
        if (before.kind == DayKind::RegionHoliday)
            instead = QString::fromStdString(before.name);
        else if (before.kind == DayKind::Weekend)
            //: In the working days' table: the date would be a weekend day.
            instead = tr("weekend day");
        else if (calendar.status(d).kind == DayKind::Holiday)
            //: In the working days' table: the date is on the holiday list,
            //: which wins, so it is not worked.
            instead = tr("(listed as a holiday: not worked)");
        table_->setItem(row, InsteadColumn, new QTableWidgetItem(instead));
    }
    //: Above the working days' table: how many working days are listed and
    //: how many the list holds, as in "2 of 100 working days listed".
    count_->setText(tr("%1 of %2 working days listed")
                        .arg(locale.toString(static_cast<qlonglong>(dates.size())))
                        .arg(locale.toString(kWorkingDateCapacity)));
    if (table_->rowCount() > 0 && table_->currentRow() < 0)
        table_->setCurrentCell(0, DateColumn);
    updateButtons();
}

bool WorkingDatesPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WorkingDatesPane::removeSelected()
{
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty() && table_->currentRow() >= 0)
        rows.append(table_->currentRow());
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    std::vector<CalendarDate> dates;
    for (const int row : rows)
        dates.push_back(CalendarDate::fromSerial(table_->item(row, DateColumn)->data(Qt::UserRole).toLongLong()));
    for (const CalendarDate d : dates)
        RemoveWorkingDate(state_, d);
    // The focus goes on to the date after the last one removed.
    const int next = rows.back() + 1 - static_cast<int>(rows.size());
    table_->clearSelection();
    fill();
    if (table_->rowCount() > 0)
        table_->setCurrentCell(std::clamp(next, 0, table_->rowCount() - 1), DateColumn);
}

void WorkingDatesPane::updateButtons()
{
    remove_->setEnabled(table_->rowCount() > 0 && table_->currentRow() >= 0);
}

} // namespace daytab
