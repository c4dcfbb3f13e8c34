#include "region_dialog.h"

#include "model/calendar_state.h"
#include "model/region_holidays.h"
#include "regions/region_data.h"
#include "text/date_text.h"
#include "ui/f_calendar.h"

#include <QCheckBox>
#include <QCollator>
#include <QDate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace daytab {

namespace {

// The item data that holds a row's code ("" for None) and the text the
// search looks in.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kSearchRole = Qt::UserRole + 1;

QString WeekendText(const std::array<Flag, 8>& weekend)
{
    QStringList days;
    // Monday first, as people name a weekend: "Saturday, Sunday".
    for (const int weekday : {2, 3, 4, 5, 6, 7, 1})
        if (IsWeekendFlag(weekend[static_cast<std::size_t>(weekday)]))
            days.append(QLocale().dayName(weekday == 1 ? 7 : weekday - 1, QLocale::LongFormat));
    return QLocale().createSeparatedList(days);
}

} // namespace

QString RegionDialog::DisplayName(const RegionInfo& info)
{
    const qsizetype dash = info.code.indexOf(u'-');
    if (dash < 0)
        return tr("%1 (%2)").arg(info.name(), info.code);
    const RegionInfo* country = FindRegion(QStringView(info.code).left(dash));
    //: A subdivision in the list of public holidays: the country, the
    //: subdivision and the code: "Germany – Bavaria (DE-BY)".
    return tr("%1 – %2 (%3)").arg(country ? country->name() : info.code.left(dash), info.name(), info.code);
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
    layout->addWidget(search_);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("RegionList"));
    list_->setAccessibleName(tr("Regions"));
    //: The first entry of the list of regions: no region, no public holidays.
    auto* none = new QListWidgetItem(tr("None"), list_);
    none->setData(kCodeRole, QString());
    // By the name shown, as the user's language sorts.
    std::vector<std::pair<QString, const RegionInfo*>> shown;
    for (const RegionInfo& info : KnownRegions())
        shown.emplace_back(DisplayName(info), &info);
    QCollator collator;
    collator.setNumericMode(true);
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    for (const auto& [text, info] : shown) {
        auto* item = new QListWidgetItem(text, list_);
        item->setData(kCodeRole, info->code);
        // The search finds a region by its name as shown, in English and in
        // its own language, and by its country's.
        QStringList words{text, info->englishName(), info->nativeName()};
        if (const qsizetype dash = info->code.indexOf(u'-'); dash > 0)
            if (const RegionInfo* country = FindRegion(QStringView(info->code).left(dash)))
                words << country->englishName() << country->nativeName();
        item->setData(kSearchRole, words.join(u'\n'));
        if (info->code.toStdString() == current.code)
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
    preview_->setColumnCount(2);
    //: Column headers of the list of a region's public holidays: the date and
    //: the holiday's name.
    preview_->setHeaderLabels({tr("Date"), tr("Name")});
    preview_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    previewTitle_->setBuddy(preview_);
    layout->addWidget(preview_, 3);
    bankHolidays_ = new QCheckBox(tr("Count its bank holidays too"), this);
    bankHolidays_->setObjectName(QStringLiteral("RegionBankHolidays"));
    bankHolidays_->setChecked(current.choices.bankHolidays);
    layout->addWidget(bankHolidays_);
    optionalDays_ = new QCheckBox(tr("Count its optional days off too"), this);
    optionalDays_->setObjectName(QStringLiteral("RegionOptionalDays"));
    optionalDays_->setChecked(current.choices.optionalDays);
    layout->addWidget(optionalDays_);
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
    connect(bankHolidays_, &QCheckBox::toggled, this, &RegionDialog::showChosen);
    connect(optionalDays_, &QCheckBox::toggled, this, &RegionDialog::showChosen);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    showChosen();
    list_->scrollToItem(list_->currentItem());
    search_->setFocus();
    resize(560, 620);
}

RegionDialog::~RegionDialog() = default;

bool RegionDialog::useWeekendDays() const
{
    return !chosen_->isNone() && useWeekend_->isChecked();
}

void RegionDialog::filter(const QString& text)
{
    const QString wanted = text.trimmed();
    // The regions whose code begins with the text come first ("DE-BY"
    // before the regions that merely have "de" in a name), each group in
    // the order of the names shown.
    std::vector<QListWidgetItem*> byCode, byName, others;
    QListWidgetItem* none = nullptr;
    while (list_->count() > 0) {
        QListWidgetItem* item = list_->takeItem(0);
        const QString code = item->data(kCodeRole).toString();
        if (code.isEmpty())
            none = item;
        else if (!wanted.isEmpty() && code.startsWith(wanted, Qt::CaseInsensitive))
            byCode.push_back(item);
        else if (item->data(kSearchRole).toString().contains(wanted, Qt::CaseInsensitive))
            byName.push_back(item);
        else
            others.push_back(item);
        item->setHidden(false);
    }
    const QCollator collator;
    const auto byShown = [&](QListWidgetItem* a, QListWidgetItem* b) {
        return collator.compare(a->text(), b->text()) < 0;
    };
    std::stable_sort(byCode.begin(), byCode.end(), byShown);
    std::stable_sort(byName.begin(), byName.end(), byShown);
    std::stable_sort(others.begin(), others.end(), byShown);
    // "None" stays first, whatever the search.
    if (none)
        list_->addItem(none);
    for (const auto* group : {&byCode, &byName, &others})
        for (QListWidgetItem* item : *group) {
            list_->addItem(item);
            item->setHidden(group == &others);
        }
    QListWidgetItem* firstShown = !byCode.empty() ? byCode.front() : !byName.empty() ? byName.front() : nullptr;
    // A search moves the choice to its first match, unless the choice is a
    // match already.
    QListWidgetItem* current = list_->currentItem();
    if (current == nullptr || current->isHidden() || (current == none && !wanted.isEmpty()))
        list_->setCurrentItem(firstShown != nullptr ? firstShown : none);
    else
        list_->setCurrentItem(current);
}

void RegionDialog::showChosen()
{
    const QListWidgetItem* item = list_->currentItem();
    const QString code = item ? item->data(kCodeRole).toString() : QString();
    const RegionDayChoices choices{bankHolidays_->isChecked(), optionalDays_->isChecked()};
    *chosen_ = code.isEmpty() ? RegionCalendar{} : LoadRegion(code, choices).value_or(RegionCalendar{});
    preview_->clear();
    const bool any = !chosen_->isNone();
    years_->setVisible(any);
    weekend_->setVisible(any);
    useWeekend_->setEnabled(any);
    bankHolidays_->setEnabled(any);
    optionalDays_->setEnabled(any);
    previewTitle_->setVisible(any);
    preview_->setVisible(any);
    if (!any) {
        note_->setText(tr("No public holidays are counted; only the weekend days and your own list."));
        note_->show();
        return;
    }
    if (chosen_->hasEstimates())
        //: The years of a region's data, and the last year of them whose
        //: holidays are the officially published ones.
        years_->setText(tr("Years with data: %1–%2 (official until %3, estimated after)")
                            .arg(chosen_->firstYear)
                            .arg(chosen_->lastYear)
                            .arg(chosen_->officialUntil));
    else
        years_->setText(tr("Years with data: %1–%2").arg(chosen_->firstYear).arg(chosen_->lastYear));
    const CalendarDate first = CalendarDate::fromYmd(year_, 1, 1), last = CalendarDate::fromYmd(year_, 12, 31);
    note_->setText(RegionYearsNoteFor(*chosen_, std::array{first}).value_or(QString()));
    note_->setVisible(!note_->text().isEmpty());
    previewTitle_->setText(tr("Public holidays in %1:").arg(year_));
    // Every day off of the year, the ones that do not count (bank holidays
    // and optional days not chosen) in grey.
    const std::optional<RegionCalendar> all = LoadRegion(code, {true, true});
    for (const RegionHoliday& h : all ? all->between(first, last) : std::span<const RegionHoliday>()) {
        QString name = QString::fromStdString(h.joinedNames());
        if (h.observed())
            name = tr("%1 (observed)").arg(name);
        if (h.type() == RegionDayType::Bank)
            //: A bank holiday in the list of a region's holidays.
            name = tr("%1 (bank holiday)").arg(name);
        else if (h.type() == RegionDayType::Optional)
            //: An optional day off in the list of a region's holidays.
            name = tr("%1 (optional day off)").arg(name);
        auto* row = new QTreeWidgetItem(preview_, QStringList{QLocale().toString(ToQDate(h.date), QStringLiteral("ddd d MMM")), name});
        if (!chosen_->find(h.date))
            for (int column = 0; column < 2; ++column)
                row->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
    }
    weekend_->setText(tr("Its weekend days: %1").arg(WeekendText(chosen_->weekendDays)));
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
    return true;
}

} // namespace daytab
