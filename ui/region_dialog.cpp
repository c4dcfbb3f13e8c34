// The dialog "Public Holidays": the region's search list and its preview.
// Divisions:
//   texts           a preview's dates and a region's weekend days
//   RegionList      the list, which tells a reader of its current row only
//                   while it has the focus
//   RegionDialog    the shown names, the layout, the search (codes that
//                   begin with the text first, then names, each in the
//                   order shown), the chosen region's preview, the choice
//   the window's    ChoosePublicHolidays (one change of the settings) and
//   action          the menu's "Public Holidays…" action
#include "region_dialog.h"

#include "model/calendar_state.h"
#include "model/region_holidays.h"
#include "regions/region_data.h"
#include "text/date_text.h"
#include "text/number_text.h"
#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/settings_owner.h"
#include "ui/standard_buttons.h"

#include <QAction>
#include <QCheckBox>
#include <QCollator>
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
#include <array>

namespace daytab {

namespace {

// The item data that holds a row's code ("" for None) and the text the
// search looks in.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kSearchRole = Qt::UserRole + 1;

// A day of the preview: the date in the locale's short form with its
// weekday, as the language puts the two together ("Mon 3/29/2027",
// "2027/03/29（月）").
QString PreviewDateText(CalendarDate d)
{
    //: A day in the list of a region's holidays: %1 is the short weekday
    //: ("Mon"), %2 the date in the short form ("3/29/2027").
    return RegionDialog::tr("%1 %2").arg(LocaleWeekdayName(d.weekday(), QLocale::ShortFormat),
                                         ShortDateText(d));
}

QString WeekendText(const std::array<Flag, 8>& weekend)
{
    QStringList days;
    // Monday first, as people name a weekend: "Saturday, Sunday".
    for (const int weekday : {2, 3, 4, 5, 6, 7, 1})
        if (IsWeekendFlag(weekend[static_cast<std::size_t>(weekday)]))
            days.append(LocaleWeekdayName(weekday));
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

QString RegionDialog::DisplayName(const RegionInfo& info)
{
    const qsizetype dash = info.code.indexOf(u'-');
    if (dash < 0)
        return tr("%1 (%2)").arg(info.name(), info.code);
    const RegionInfo* country = FindRegion(QStringView(info.code).left(dash));
    // A region of a state is named with its state: "Bayern – Stadt Augsburg".
    QString name = info.name();
    if (const qsizetype second = info.code.indexOf(u'-', dash + 1); second > 0)
        if (const RegionInfo* state = FindRegion(QStringView(info.code).left(second)))
            name = state->name() + QStringLiteral(" – ") + name;
    //: A subdivision in the list of public holidays: the country, the
    //: subdivision and the code: "Germany – Bavaria (DE-BY)".
    return tr("%1 – %2 (%3)").arg(country ? country->name() : info.code.left(dash), name, info.code);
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
    // By the names shown, as the user's language sorts: by the country, then
    // by the state, a country before its states and a state before its
    // regions.
    struct Shown {
        QString text;
        std::vector<const RegionInfo*> chain;   // the country, the state, the region itself
        QStringList names;                       // theirs, for the user
    };
    std::vector<Shown> shown;
    for (const RegionInfo& info : KnownRegions()) {
        std::vector<const RegionInfo*> chain;
        for (qsizetype dash = info.code.indexOf(u'-'); dash > 0; dash = info.code.indexOf(u'-', dash + 1))
            if (const RegionInfo* above = FindRegion(QStringView(info.code).left(dash)))
                chain.push_back(above);
        chain.push_back(&info);
        QStringList names;
        for (const RegionInfo* named : chain)
            names.append(named->name());
        shown.push_back({DisplayName(info), std::move(chain), std::move(names)});
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::stable_sort(shown.begin(), shown.end(), [&](const Shown& a, const Shown& b) {
        for (qsizetype i = 0; i < std::min(a.names.size(), b.names.size()); ++i)
            if (const int order = collator.compare(a.names[i], b.names[i]); order != 0)
                return order < 0;
        return a.names.size() < b.names.size();
    });
    for (const Shown& row : shown) {
        const QString& text = row.text;
        const RegionInfo* info = row.chain.back();
        auto* item = new QListWidgetItem(text, list_);
        items_.push_back(item);
        item->setData(kCodeRole, info->code);
        // The search finds a region by its name as shown, in English and in
        // its own language, and by those of the country and state it lies in.
        QStringList words{text};
        for (const RegionInfo* named : row.chain)
            words << named->englishName() << named->nativeName();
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
    TellCurrentItemOnFocus(*preview_);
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
    UseOwnButtonTexts(*buttons);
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
    // The regions whose code begins with the text come first ("DE-BY"
    // before the regions that merely have "de" in a name), each group in
    // the order of the names shown.
    std::vector<QListWidgetItem*> shown{items_.front()}, byName;
    for (QListWidgetItem* item : items_) {
        if (item == items_.front())
            continue;
        if (!wanted.isEmpty() && item->data(kCodeRole).toString().startsWith(wanted, Qt::CaseInsensitive))
            shown.push_back(item);
        else if (item->data(kSearchRole).toString().contains(wanted, Qt::CaseInsensitive))
            byName.push_back(item);
    }
    shown.insert(shown.end(), byName.begin(), byName.end());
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
        tellChoice();
        return;
    }
    if (chosen_->hasEstimates())
        //: The years of a region's data, and the last year of them whose
        //: holidays are the officially published ones.
        years_->setText(tr("Years with data: %1–%2 (official until %3, estimated after)")
                            .arg(YearText(chosen_->firstYear))
                            .arg(YearText(chosen_->lastYear))
                            .arg(YearText(chosen_->officialUntil)));
    else
        years_->setText(tr("Years with data: %1–%2").arg(YearText(chosen_->firstYear)).arg(YearText(chosen_->lastYear)));
    const CalendarDate first = CalendarDate::fromYmd(year_, 1, 1), last = CalendarDate::fromYmd(year_, 12, 31);
    note_->setText(RegionYearsNoteFor(*chosen_, std::array{first}).value_or(QString()));
    note_->setVisible(!note_->text().isEmpty());
    previewTitle_->setText(tr("Public holidays in %1:").arg(YearText(year_)));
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
        auto* row = new QTreeWidgetItem(
            preview_, QStringList{PreviewDateText(h.date), name});
        // The focus moves down the date column: a reader hears the name with
        // the date.
        //: What a screen reader says for a row of a region's public holidays:
        //: the date and the holiday's name ("Mon 29 Mar: Easter Monday").
        row->setData(0, Qt::AccessibleTextRole, tr("%1: %2").arg(row->text(0), name));
        if (!chosen_->find(h.date))
            for (int column = 0; column < 2; ++column)
                row->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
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

bool ChoosePublicHolidays(SettingsOwner& settings, QWidget& window)
{
    const CalendarState& state = settings.state();
    RegionDialog dialog(state.Region, state.CurrentMonth.year(), &window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const bool weekend = dialog.useWeekendDays();
    if (dialog.region() == state.Region && (!weekend || state.WeekendDays == dialog.region().weekendDays))
        return false;
    const RegionInfo* chosen = FindRegion(QString::fromStdString(dialog.region().code));
    const QString name = dialog.region().isNone()
        //: Undo's and Redo's name for choosing "None" in Public Holidays.
        ? RegionDialog::tr("Count No Public Holidays")
        //: Undo's and Redo's name for choosing a region in Public Holidays:
        //: its name as the list shows it, "Germany – Bavaria (DE-BY)".
        : RegionDialog::tr("Count Public Holidays of %1")
              .arg(chosen ? RegionDialog::DisplayName(*chosen) : QString::fromStdString(dialog.region().code));
    settings.change(name, [&](CalendarState& changed) {
        changed.Region = dialog.region();
        if (weekend)
            changed.WeekendDays = dialog.region().weekendDays;
    });
    if (state.Region.isNone()) {
        //: Told to a screen reader once "None" is chosen in Public Holidays.
        Announcer::Announce(window, RegionDialog::tr("No public holidays are counted now."));
    } else {
        const QString code = QString::fromStdString(state.Region.code);
        const RegionInfo* info = FindRegion(code);
        //: Told to a screen reader once a region is chosen in Public Holidays:
        //: its name as the list shows it, "Germany – Bavaria (DE-BY)".
        Announcer::Announce(window, RegionDialog::tr("Public holidays of %1 are counted now.")
                                        .arg(info ? RegionDialog::DisplayName(*info) : code));
    }
    return true;
}

QAction* MakePublicHolidaysAction(SettingsOwner& settings, QWidget& window)
{
    //~ menu calendar
    auto* action = new QAction(RegionDialog::tr("Public Holidays…"), &window);
    action->setObjectName(QStringLiteral("PublicHolidays"));
    QObject::connect(action, &QAction::triggered, &window,
                     [&settings, &window] { static_cast<void>(ChoosePublicHolidays(settings, window)); });
    return action;
}

} // namespace daytab
