#include "region_dialog.h"

#include "model/calendar_state.h"
#include "model/region_holidays.h"
#include "regions/region_data.h"
#include "text/date_text.h"
#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/f_calendar.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace daytab {

namespace {

// The item data that holds a row's code ("" for None) and the text the
// search looks in.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kSearchRole = Qt::UserRole + 1;

// The country of ISO 3166 code `country` in the user's language, where
// QLocale has a locale of that language for it; else QLocale's English
// name, else `english`.
QString TerritoryName(const QString& country, const QString& english)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(country);
    if (territory == QLocale::AnyTerritory)
        return english;
    const QLocale user;
    const QLocale there(user.language(), territory);
    if (there.language() == user.language() && there.territory() == territory && !there.nativeTerritoryName().isEmpty())
        return there.nativeTerritoryName();
    return QLocale::territoryToString(territory);
}

QString WeekendText(const std::array<Flag, 8>& weekend)
{
    QStringList days;
    // Monday first, as people name a weekend: "Saturday, Sunday".
    for (const int weekday : {2, 3, 4, 5, 6, 7, 1})
        if (IsWeekendFlag(weekend[static_cast<std::size_t>(weekday)]))
            days.append(QLocale().dayName(weekday == 1 ? 7 : weekday - 1, QLocale::LongFormat));
    return QLocale().createSeparatedList(days);
}

// The list of regions.  The search box keeps the focus while a search moves
// the choice: a reader is told of the list's current row only while the list
// has the focus (Qt's list tells of every new current row).
class RegionList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (hasFocus())
            QListWidget::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }
};

} // namespace

QString RegionDialog::DisplayName(const QString& code, const QString& englishName)
{
    const qsizetype dash = code.indexOf(u'-');
    if (dash < 0)
        return tr("%1 (%2)").arg(TerritoryName(code, englishName), code);
    const QString country = code.left(dash);
    const RegionInfo* countryInfo = FindRegion(country);
    const QString countryName = TerritoryName(country, countryInfo ? countryInfo->name : country);
    //: A subdivision in the list of public holidays: the country, the
    //: subdivision's English name and the code: "Germany – Bavaria (DE-BY)".
    return tr("%1 – %2 (%3)").arg(countryName, englishName, code);
}

RegionDialog::RegionDialog(const RegionCalendar& current, int year, QWidget* parent)
    : QDialog(parent), year_(year), chosen_(std::make_unique<RegionCalendar>(current))
{
    setObjectName(QStringLiteral("RegionDialog"));
    setWindowTitle(tr("Public Holidays"));
    auto* layout = new QVBoxLayout(this);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("RegionSearch"));
    search_->setPlaceholderText(tr("Search by country, region or code"));
    //: What a screen reader says for the search box of the list of regions.
    search_->setAccessibleName(tr("Search"));
    search_->setClearButtonEnabled(true);
    for (QToolButton* clear : search_->findChildren<QToolButton*>())
        //: What a screen reader says for the button that empties the search box.
        clear->setAccessibleName(tr("Clear the search"));
    layout->addWidget(search_);

    list_ = new RegionList(this);
    TellCurrentItemOnFocus(*list_);
    list_->setObjectName(QStringLiteral("RegionList"));
    list_->setAccessibleName(tr("Regions"));
    //: The first entry of the list of regions: no region, no public holidays.
    auto* none = new QListWidgetItem(tr("None"), list_);
    none->setData(kCodeRole, QString());
    items_.push_back(none);
    for (const RegionInfo& info : KnownRegions()) {
        auto* item = new QListWidgetItem(DisplayName(info.code, info.name), list_);
        items_.push_back(item);
        item->setData(kCodeRole, info.code);
        item->setData(kSearchRole, item->text() + u' ' + info.name);
        if (info.code.toStdString() == current.code)
            list_->setCurrentItem(item);
    }
    if (current.isNone())
        list_->setCurrentItem(none);
    layout->addWidget(list_, 2);

    years_ = new QLabel(this);
    years_->setObjectName(QStringLiteral("RegionYears"));
    layout->addWidget(years_);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("RegionNote"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    previewTitle_ = new QLabel(this);
    previewTitle_->setObjectName(QStringLiteral("RegionPreviewTitle"));
    layout->addWidget(previewTitle_);
    preview_ = new QTreeWidget(this);
    preview_->setObjectName(QStringLiteral("RegionPreview"));
    preview_->setRootIsDecorated(false);
    TellCurrentItemOnFocus(*preview_);
    preview_->setColumnCount(2);
    //: Column headers of the list of a region's public holidays: the date and
    //: the holiday's name.
    preview_->setHeaderLabels({tr("Date"), tr("Name")});
    preview_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    previewTitle_->setBuddy(preview_);
    layout->addWidget(preview_, 3);
    weekend_ = new QLabel(this);
    weekend_->setObjectName(QStringLiteral("RegionWeekend"));
    layout->addWidget(weekend_);
    useWeekend_ = new QCheckBox(tr("Use its weekend days too"), this);
    useWeekend_->setObjectName(QStringLiteral("UseRegionWeekend"));
    layout->addWidget(useWeekend_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("RegionButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(search_, &QLineEdit::textChanged, this, &RegionDialog::filter);
    connect(list_, &QListWidget::currentItemChanged, this, &RegionDialog::showChosen);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    showChosen();
    list_->scrollToItem(list_->currentItem());
    search_->setFocus();
    resize(560, 620);
    told_ = chosen_->code;
}

RegionDialog::~RegionDialog()
{
    // The list deletes the items it shows; the rest are the dialog's.
    while (list_->count() > 0)
        list_->takeItem(list_->count() - 1);
    qDeleteAll(items_);
}

bool RegionDialog::useWeekendDays() const
{
    return !chosen_->isNone() && useWeekend_->isChecked();
}

void RegionDialog::filter(const QString& text)
{
    const QString wanted = text.trimmed();
    QListWidgetItem* current = list_->currentItem();
    // The list holds only the matches, in their order, so that a screen
    // reader finds in it what is on screen.  "None" stays, whatever the
    // search.
    std::vector<QListWidgetItem*> shown;
    for (QListWidgetItem* item : items_)
        if (item == items_.front() || item->data(kSearchRole).toString().contains(wanted, Qt::CaseInsensitive))
            shown.push_back(item);
    {
        const QSignalBlocker quiet(list_);
        // The rows that stay are kept: only those that come or go change.
        int row = 0;
        for (QListWidgetItem* item : shown) {
            while (row < list_->count() && list_->item(row) != item)
                list_->takeItem(row);
            if (row == list_->count())
                list_->addItem(item);
            ++row;
        }
        while (list_->count() > row)
            list_->takeItem(list_->count() - 1);
    }
    // A search moves the choice to its first match, unless the choice is a
    // match already.
    const bool currentShown = std::find(shown.begin(), shown.end(), current) != shown.end();
    if (current == nullptr || !currentShown || (current == items_.front() && !wanted.isEmpty()))
        current = shown.size() > 1 ? shown[1] : shown.front();
    list_->setCurrentItem(current);
    showChosen();
}

void RegionDialog::showChosen()
{
    const QListWidgetItem* item = list_->currentItem();
    const QString code = item ? item->data(kCodeRole).toString() : QString();
    *chosen_ = code.isEmpty() ? RegionCalendar{} : LoadRegion(code).value_or(RegionCalendar{});
    preview_->clear();
    const bool any = !chosen_->isNone();
    years_->setVisible(any);
    weekend_->setVisible(any);
    useWeekend_->setEnabled(any);
    previewTitle_->setVisible(any);
    preview_->setVisible(any);
    if (!any) {
        note_->setText(tr("No public holidays are counted; only the weekend days and your own list."));
        note_->show();
        tellChoice();
        return;
    }
    years_->setText(tr("Years with data: %1–%2").arg(chosen_->firstYear).arg(chosen_->lastYear));
    const CalendarDate first = CalendarDate::fromYmd(year_, 1, 1), last = CalendarDate::fromYmd(year_, 12, 31);
    note_->setText(chosen_->covers(first) ? QString() : RegionYearsNote(*chosen_));
    note_->setVisible(!note_->text().isEmpty());
    previewTitle_->setText(tr("Public holidays in %1:").arg(year_));
    for (const RegionHoliday& h : chosen_->between(first, last)) {
        QString name = QString::fromStdString(h.joinedNames());
        if (h.observed())
            name = tr("%1 (observed)").arg(name);
        auto* row = new QTreeWidgetItem(
            preview_, QStringList{QLocale().toString(ToQDate(h.date), QStringLiteral("ddd d MMM")), name});
        // The focus moves down the date column: a reader hears the name with
        // the date.
        //: What a screen reader says for a row of a region's public holidays:
        //: the date and the holiday's name ("Mon 29 Mar: Easter Monday").
        row->setData(0, Qt::AccessibleTextRole, tr("%1: %2").arg(row->text(0), name));
    }
    weekend_->setText(tr("Its weekend days: %1").arg(WeekendText(chosen_->weekendDays)));
    //: What a screen reader says for the list of a region's public holidays.
    preview_->setAccessibleName(previewTitle_->text());
    tellChoice();
}

void RegionDialog::tellChoice()
{
    // The lines below the list change with the choice: a reader is told
    // them once for each region chosen.
    if (chosen_->code == told_)
        return;
    told_ = chosen_->code;
    QStringList lines;
    for (const QLabel* line : {years_, note_, weekend_})
        if (!line->isHidden() && !line->text().isEmpty())
            lines.append(line->text());
    Announcer::Announce(*this, lines.join(QLatin1Char('\n')));
}

bool ChoosePublicHolidays(F_Calendar& window)
{
    CalendarState& state = window.calendarState();
    RegionDialog dialog(state.Region, state.CurrentMonth.year(), &window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const bool weekend = dialog.useWeekendDays();
    if (dialog.region() == state.Region && (!weekend || state.WeekendDays == dialog.region().weekendDays))
        return false;
    state.Region = dialog.region();
    if (weekend)
        state.WeekendDays = dialog.region().weekendDays;
    window.RedrawMonthView();
    if (state.Region.isNone()) {
        //: Told to a screen reader once "None" is chosen in Public Holidays.
        Announcer::Announce(window, RegionDialog::tr("No public holidays are counted now."));
    } else {
        const QString code = QString::fromStdString(state.Region.code);
        const RegionInfo* info = FindRegion(code);
        //: Told to a screen reader once a region is chosen in Public Holidays:
        //: its name as the list shows it, "Germany – Bavaria (DE-BY)".
        Announcer::Announce(window, RegionDialog::tr("Public holidays of %1 are counted now.")
                                        .arg(RegionDialog::DisplayName(code, info ? info->name : code)));
    }
    return true;
}

} // namespace daytab
