#include "holiday_list_dialog.h"

#include "model/calendar_date.h"
#include "text/date_text.h"
#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/message_box.h"
#include "ui/settings_owner.h"
#include "ui/standard_buttons.h"
#include "text/message_text.h"
#include "ui/calculator_marks.h"
#include "ui/holiday_list_model.h"
#include "ui/working_dates_pane.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace daytab {

namespace {

// A dialog at least as wide as its title, with room beside it for the
// buttons that a window manager puts into the title bar.
void FitTitle(QDialog& dialog)
{
    constexpr int kTitleBarButtons = 120;
    // Title bars mostly use the bold face of the desktop's font.
    QFont font = QApplication::font();
    font.setBold(true);
    const int title = QFontMetrics(font).horizontalAdvance(dialog.windowTitle());
    dialog.setMinimumWidth(std::max(dialog.minimumSizeHint().width(), title + kTitleBarButtons));
}

// Asks for the date before which the holidays go: today unless changed,
// typed as the calculator's start box reads dates.  Nothing when cancelled.
std::optional<CalendarDate> AskForDate(QWidget* parent, CalendarDate today)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("RemoveBeforeDialog"));
    dialog.setWindowTitle(HolidayListDialog::tr("Remove Before"));
    auto* label = new QLabel(HolidayListDialog::tr("Remove every holiday &before:"), &dialog);
    auto* date = new QLineEdit(ShortDateText(today), &dialog);
    date->setObjectName(QStringLiteral("RemoveBeforeDate"));
    CalculatorMarks::WatchDateBox(*date);
    label->setBuddy(date);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    UseOwnButtonTexts(*buttons);
    // A text that names no date keeps the dialog open, its box marked.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, date, today] {
        if (CalculatorMarks::CheckDateBox(*date, today))
            dialog.accept();
        else
            date->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(date);
    layout->addWidget(buttons);
    FitTitle(dialog);
    date->selectAll();
    date->setFocus(Qt::OtherFocusReason);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ParseDateText(date->text());
}

// The table's delegate: its name editor is named as the column is.
class NameEditorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor != nullptr)
            editor->setAccessibleName(
                index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
        return editor;
    }
};

// What a screen reader is told after holidays were removed: how many, and
// the count line as it now reads.
QString RemovedText(int removed, const QString& countLine)
{
    //: Told to a screen reader after one holiday was removed from the list;
    //: %1 is the count line above the table ("8 of 100 holidays listed").
    if (removed == 1)
        return HolidayListDialog::tr("1 holiday removed. %1").arg(countLine);
    //: Told to a screen reader after holidays were removed from the list;
    //: %1 is the count line above the table ("8 of 100 holidays listed").
    return HolidayListDialog::tr("%Ln holidays removed. %1", nullptr, removed).arg(countLine);
}

// The English texts have no plural forms of their own: one holiday has a
// sentence of its own.
QString RemoveBeforeQuestion(int count, const QString& date)
{
    //: The one holiday that lies before the date %1: the question whether to
    //: remove it.
    if (count == 1)
        return HolidayListDialog::tr("Remove the holiday before %1?").arg(date);
    //: %Ln holidays lie before the date %1: the question whether to remove them.
    return HolidayListDialog::tr("Remove the %Ln holidays before %1?", nullptr, count).arg(date);
}

// After the question: how many holidays would be left.
QString StayListedNote(int left)
{
    //: After the question whether to remove the holidays before a date: one
    //: holiday would be left.
    if (left == 1)
        return HolidayListDialog::tr("1 stays listed.");
    //: After the question whether to remove the holidays before a date: how
    //: many would be left.
    return HolidayListDialog::tr("%Ln stay listed.", nullptr, left);
}

} // namespace

HolidayListDialog::HolidayListDialog(CalendarState& state, CalendarDate today, QWidget* parent)
    : QDialog(parent), model_(new HolidayListModel(state, this)), sorted_(new QSortFilterProxyModel(this)),
      count_(new QLabel(this)), problems_(new QLabel(this)), table_(new QTableView(this)),
      //: Buttons of the holiday list.  "&" goes before the letter that Alt
      //: presses the button with: a letter of the translated caption that
      //: the other buttons do not use.  Remove: removes the selected holidays.
      remove_(new QPushButton(tr("&Remove"), this)),
      //: Opens a question for a date and removes every holiday before it.
      removeBefore_(new QPushButton(tr("Remove &Before…"), this)),
      //: Shows the selected holiday's month in the window.
      show_(new QPushButton(tr("&Show"), this)), close_(new QPushButton(tr("&Close"), this)), today_(ToQDate(today))
{
    setObjectName(QStringLiteral("HolidayListDialog"));
    setWindowTitle(tr("Holidays"));
    count_->setObjectName(QStringLiteral("HolidayCount"));
    problems_->setObjectName(QStringLiteral("SubscriptionProblems"));
    problems_->setWordWrap(true);
    problems_->hide();
    table_->setObjectName(QStringLiteral("HolidayTable"));
    table_->setAccessibleName(tr("Holidays"));
    table_->setItemDelegate(new NameEditorDelegate(table_));
    // The count line is the table's label.
    count_->setBuddy(table_);
    remove_->setObjectName(QStringLiteral("RemoveHolidays"));
    removeBefore_->setObjectName(QStringLiteral("RemoveHolidaysBefore"));
    show_->setObjectName(QStringLiteral("ShowHoliday"));
    close_->setObjectName(QStringLiteral("CloseHolidayList"));

    sorted_->setSourceModel(model_);
    sorted_->setSortRole(HolidayListModel::kSortRole);
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(HolidayListModel::DateColumn, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(HolidayListModel::DateColumn, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(HolidayListModel::WeekdayColumn, QHeaderView::ResizeToContents);
    table_->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {remove_, removeBefore_, show_})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : {remove_, removeBefore_, show_, close_})
        button->setAutoDefault(false);
    // The holidays on one page, the working days on the other.
    auto* holidays = new QWidget;
    auto* layout = new QVBoxLayout(holidays);
    layout->addWidget(count_);
    layout->addWidget(problems_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("HolidayListPages"));
    //: The holiday list dialog's pages: the holidays, and the dates that are
    //: worked although they are weekend days or public holidays.
    pages->addTab(holidays, tr("&Holidays"));
    pages->addTab(new WorkingDatesPane(state, pages), tr("&Working Days"));
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(close_);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(pages, 1);
    outer->addLayout(closing);

    connect(remove_, &QPushButton::clicked, this, &HolidayListDialog::removeSelected);
    connect(removeBefore_, &QPushButton::clicked, this, &HolidayListDialog::removeBefore);
    connect(show_, &QPushButton::clicked, this, &HolidayListDialog::showCurrent);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on the name edits it (the view does that); on the date
    // or the weekday it shows the holiday.
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() != HolidayListModel::NameColumn)
            showRow(sorted_->mapToSource(index).row());
    });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &HolidayListDialog::updateButtons);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HolidayListDialog::updateButtons);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &HolidayListDialog::updateButtons);

    if (sorted_->rowCount() > 0)
        table_->setCurrentIndex(sorted_->index(0, HolidayListModel::DateColumn));
    table_->setFocus(Qt::OtherFocusReason);
    updateButtons();
    FitTitle(*this);
    resize(std::max({sizeHint().width(), minimumWidth(), 460}), 400);
}

HolidayListDialog::~HolidayListDialog() = default;

bool HolidayListDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The keys of an editor open in the table go to the editor, not here.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A name's editor has the focus while it is open; the keys it does
        // not take come on to the table.
        QWidget* const focus = QApplication::focusWidget();
        const bool editing = focus != nullptr && focus != table_ && table_->isAncestorOf(focus);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeSelected();
            return true;
        }
        // The Enter that ends a name's edit comes on here from the editor:
        // it ends the edit and does nothing else.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!editing)
                showCurrent();
            return true;
        }
        // F2 edits the current holiday's name, whichever column is current.
        if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier &&
            !editing && table_->currentIndex().isValid()) {
            const QModelIndex name = sorted_->index(table_->currentIndex().row(), HolidayListModel::NameColumn);
            table_->setCurrentIndex(name);
            table_->edit(name);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QList<CalendarDate> HolidayListDialog::selectedDates() const
{
    QList<CalendarDate> dates;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        dates.append(model_->dateAt(sorted_->mapToSource(index).row()));
    if (dates.isEmpty() && table_->currentIndex().isValid())
        dates.append(model_->dateAt(sorted_->mapToSource(table_->currentIndex()).row()));
    std::sort(dates.begin(), dates.end());
    return dates;
}

void HolidayListDialog::removeSelected()
{
    const QList<CalendarDate> dates = selectedDates();
    if (dates.isEmpty())
        return;
    // The focus goes on to the row after the last one removed (before the
    // first one, at the end), and goes there before the rows go, so that it
    // moves once.
    QList<int> rows;
    for (const CalendarDate d : dates)
        rows.append(sorted_->mapFromSource(model_->index(model_->rowOf(d), 0)).row());
    std::sort(rows.begin(), rows.end());
    int next = rows.back() + 1;
    while (next < sorted_->rowCount() && rows.contains(next))
        ++next;
    if (next >= sorted_->rowCount()) {
        next = rows.front() - 1;
        while (next >= 0 && rows.contains(next))
            --next;
    }
    if (next >= 0)
        table_->setCurrentIndex(sorted_->index(next, HolidayListModel::DateColumn));
    model_->removeDates(dates);
    Announcer::Announce(*this, RemovedText(static_cast<int>(dates.size()), model_->countText()));
}

void HolidayListDialog::removeBefore()
{
    const std::optional<CalendarDate> before = AskForDate(this, FromQDate(today_));
    if (!before)
        return;
    const int count = model_->countBefore(*before);
    // The short numeric date: it stands in any sentence as it is, where a
    // long date would need the case the sentence gives it.
    const QString date = Isolated(ShortDateText(*before));
    if (count == 0) {
        ShowMessageBox(*this, QMessageBox::Information, ProgramName(), tr("No holiday lies before %1.").arg(date));
        return;
    }
    QMessageBox box(QMessageBox::Question, ProgramName(),
                    JoinSentences(RemoveBeforeQuestion(count, date), StayListedNote(model_->rowCount() - count)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (ExecMessageBox(box) != QMessageBox::Yes)
        return;
    model_->removeBefore(*before);
    Announcer::Announce(*this, RemovedText(count, model_->countText()));
}

void HolidayListDialog::showCurrent()
{
    if (table_->currentIndex().isValid())
        showRow(sorted_->mapToSource(table_->currentIndex()).row());
}

void HolidayListDialog::showRow(int sourceRow)
{
    const CalendarDate d = model_->dateAt(sourceRow);
    if (d.isNull())
        return;
    shown_ = ToQDate(d);
    accept();
}

void HolidayListDialog::updateButtons()
{
    count_->setText(model_->countText());
    const bool any = sorted_->rowCount() > 0;
    const bool current = table_->currentIndex().isValid();
    remove_->setEnabled(any && current);
    removeBefore_->setEnabled(any);
    show_->setEnabled(any && current);
    if (!any && (focusWidget() == nullptr || !focusWidget()->isEnabled()))
        close_->setFocus(Qt::OtherFocusReason);
}

void HolidayListDialog::showSubscriptionProblems(const QStringList& problems)
{
    problems_->setText(problems.join(u'\n'));
    problems_->setVisible(!problems.isEmpty());
}

QDate HolidayListDialog::Open(SettingsOwner& settings, QWidget& window, CalendarDate today,
                              const QStringList& subscriptionProblems)
{
    //: Undo's and Redo's name for what was done in the dialog Holidays:
    //: names changed, holidays removed.
    SettingsOwner::Change change(settings, tr("Edit Holiday List"));
    HolidayListDialog dialog(change.state(), today, &window);
    dialog.showSubscriptionProblems(subscriptionProblems);
    dialog.exec();
    return dialog.dateToShow();
}

} // namespace daytab
