// The window's handlers; the controls are made in f_calendar_layout.cpp.
// Divisions:
//   construction        the parts wired once: the settings' owner, the month
//                       view, its menu and every entry's action, the file,
//                       calendar-file, subscription, print and undo actions
//   start-up            InitCalendar, the holiday list (Ctrl+L), Today,
//                       ShowDate, a file to import at start-up
//   the month view      RedrawMonthView and the drawing's forwarders
//   month navigation    Command1_Click
//   selection, marks    Picture2_MouseDown, Label2_Click (each mark one
//                       change of the settings, named for Undo), the marker
//   the calculator      CalculateWorkDays, the answer following the settings
//   command buttons     Command2_Click (Save, Read, Done), closing, the
//                       settings file's folders
#include "f_calendar.h"

#include "model/calendar.h"
#include "model/day_marking.h"
#include "model/month_turns.h"
#include "model/working_calendar.h"
#include "storage/settings_file.h"
#include "storage/calendar_save.h"
#include "text/date_text.h"
#include "text/message_text.h"
#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/button_keys.h"
#include "ui/calculator_answer.h"
#include "ui/click_label.h"
#include "ui/holiday_calendar_actions.h"
#include "ui/holiday_list_dialog.h"
#include "ui/icons/daytab_icons.h"
#include "ui/keyboard_shortcuts.h"
#include "ui/message_box.h"
#include "ui/month_grid_geometry.h"
#include "ui/month_view_accessible.h"
#include "ui/holiday_tooltips.h"
#include "ui/month_view.h"
#include "ui/month_view_actions.h"
#include "ui/month_view_menu.h"
#include "ui/print_actions.h"
#include "ui/range_count.h"
#include "ui/count_working_days_dialog.h"
#include "ui/region_dialog.h"
#include "ui/settings_file_actions.h"
#include "ui/settings_file_choice.h"
#include "ui/settings_owner.h"
#include "ui/settings_undo_actions.h"
#include "ui/subscription_actions.h"
#include "ui/window_cascade.h"
#include "ui/window_layout.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace daytab {

namespace {

// The count box's 0 in the locale's digits, as the month view's numbers are.
QString NoWorkingDaysText()
{
    return QLocale().toString(0);
}

} // namespace

F_Calendar::F_Calendar(QWidget* parent)
    : QWidget(parent), state_(std::make_unique<CalendarState>()), settings_(new SettingsOwner(*state_, this))
{
    setObjectName(QStringLiteral("F_Calendar"));
    // A screen reader reads the window as a frame, as any application's.
    ReadWindowAsFrame(*this);
    // "DAYTAB*" while the settings differ from the file's (setWindowModified).
    setWindowTitle(ProgramName() + QStringLiteral("[*]"));
    // When two images have the same size the one added last is used, so the
    // 2-colour one comes first, for displays that cannot show more.  The
    // images are compiled in as XPM arrays: no file to read and no image
    // reader, which would first look up (and may load) every image format
    // plug-in.
    QIcon icon;
    for (const char* const* image : {icons::kIcon32TwoColours, icons::kIcon32, icons::kIcon16})
        icon.addPixmap(QPixmap::fromImage(QImage(image)));
    setWindowIcon(icon);
    setFont(WindowFont(false));
    setFixedSize(Px(6690), Px(4140));
    // A second window of the same user opens a step below and beside the first.
    WindowCascade::Place(*this, QPoint(Px(1140), Px(1545)));

    // Whatever changes the settings, the window shows it, before the answer
    // box answers again (it follows the owner too).
    connect(settings_, &SettingsOwner::changed, this, &F_Calendar::RedrawMonthView);
    createCommandButtons();
    createCalendarPanel();
    // Save and Read, and what the window last saw of the settings file.
    fileActions_ = std::make_unique<SettingsFileActions>(*this, *Picture2, *settings_);
    createMakeFrame();
    createCalculatorFrame();
    setTabOrderOfControls();
    new ButtonKeys(this, {Command1[0], Command1[1], Command1[2], Command1[3], Command2[0], Command2[1], Command2[2]});
    subscriptionActions_ = new SubscriptionActions(*this, *settings_, *fileActions_);
    // A subscribed day's tooltip says so when its calendar's last refresh failed.
    Picture2->toolTips().setSubscriptionProblems(
        [this](const std::string& source) { return subscriptionActions_->problemOf(source); });
    // The month view's menu, whose entries' keys work anywhere in the window.
    menu_ = new MonthViewMenu(*this, *Picture2);
    connect(Picture2, &MonthView::menuRequested, menu_, [this](QPoint pos, bool byKeyboard) {
        menu_->open(pos, byKeyboard ? MonthViewMenu::Opening::ByKeyboard : MonthViewMenu::Opening::ByMouse);
    });
    //~ menu calendar
    auto* holidayList = new QAction(tr("Holiday List…"), this);
    holidayList->setObjectName(QStringLiteral("HolidayList"));
    holidayList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(holidayList, &QAction::triggered, this, &F_Calendar::OpenHolidayList);
    menu_->add(MonthViewMenu::Section::HolidayList, holidayList);
    // Undo and Redo of the settings' changes.
    auto* undo = new SettingsUndoActions(*this, *settings_);
    menu_->add(MonthViewMenu::Section::Undo, &undo->undo());
    menu_->add(MonthViewMenu::Section::Undo, &undo->redo());
    // Calendar files: their menu entries, and drops on the window and on
    // every control in it.
    holidayActions_ = new HolidayCalendarActions(*this, *Picture2, *settings_, *subscriptionActions_, *menu_);
    menu_->add(MonthViewMenu::Section::PublicHolidays, MakePublicHolidaysAction(*settings_, *this));
    auto* printActions = new PrintActions(*this, *settings_, [this] { return Picture2->today(); });
    menu_->add(MonthViewMenu::Section::Print, printActions->printAction());
    menu_->add(MonthViewMenu::Section::Print, printActions->exportPdfAction());
    // Today, the week numbers and counting working days.
    monthViewActions_ = new MonthViewActions(*this, *Picture2);
    connect(monthViewActions_, &MonthViewActions::todayChosen, this, &F_Calendar::showToday);
    menu_->add(MonthViewMenu::Section::Days, monthViewActions_->today());
    menu_->add(MonthViewMenu::Section::Days, monthViewActions_->weekNumbers());
    menu_->add(MonthViewMenu::Section::Days, monthViewActions_->countWorkingDays());
    // The working days of a range in the grid, and of two typed dates.
    new RangeCount(*this, *Picture2, *settings_);
    connect(monthViewActions_, &MonthViewActions::countChosen, this, [this] {
        const std::optional<MonthView::Range> range = Picture2->range();
        const CalendarDate selected = Picture2->grid().dateAt({state_->SelectedColumn, state_->SelectedRow});
        const CalendarDate from = range ? range->first : selected.isNull() ? Picture2->today() : selected;
        CountWorkingDaysDialog::Open(*settings_, *this, from, range ? range->last : from);
    });
    // At midnight today's mark moves on.
    connect(Picture2, &MonthView::todayChanged, this, &F_Calendar::RedrawMonthView);
    // Settings files of the user's choosing: Open, Save As, the recent ones.
    new SettingsFileChoice(*this, *fileActions_, *menu_);
    // The list of keyboard shortcuts (F1).
    new KeyboardShortcuts(*this, *menu_);
    // The window opens with the focus on its first tab stop, "<<", so that a
    // key pressed straight after start-up neither saves nor ends anything.
    Command1[0]->setFocus(Qt::OtherFocusReason);
}

// The month view goes first: it reads the calendar state, which goes before
// the controls do.
F_Calendar::~F_Calendar()
{
    delete Picture2;
}

void F_Calendar::InitCalendar(CalendarDate today)
{
    const AnnounceWhenDone announce(*Picture2);
    Picture2->setToday(today);
    show();
    // The focus shows on "<<" from the start, as it would after a Tab: the
    // style draws it only once the keyboard has moved it in the window, and
    // showing the window forgets that.
    setAttribute(Qt::WA_KeyboardFocusChange);
    Picture2->setScale(700, 700);
    Picture2->setWeekNumbersShown(monthViewActions_->weekNumbers()->isChecked());
    {
        // The defaults are nothing to tell yet: the redraw below shows them.
        const QSignalBlocker quiet(settings_);
        const SettingsOwner::Change change(*settings_, SettingsOwner::NotUndone{});
        SetStartupDefaults(*state_, today);
    }
    // The settings file as Read reads it, without a question or a box.
    fileActions_->readAtStart();
    BuildMonthGrid(*state_, state_->CurrentMonth);
    RedrawMonthView();
}

void F_Calendar::OpenHolidayList()
{
    const QDate shown = HolidayListDialog::Open(*settings_, *this, Picture2->today(), subscriptionActions_->problems());
    if (shown.isValid()) {
        ShowDate(FromQDate(shown));
        // The work goes on at the day shown.
        FocusMonthView(FromQDate(shown));
    }
}

void F_Calendar::ShowDate(CalendarDate d)
{
    state_->CurrentMonth = d;
    BuildMonthGrid(*state_, d);
    Picture2->setSelectionShown(false);
    RedrawMonthView();
    setCalculatorTexts(QString(), QString(), QString());
    const std::optional<GridCell> cell = Picture2->grid().cellOf(d);
    if (!cell)
        return;
    state_->SelectionActive = Flag::kFalse;   // a press on the selected cell would clear it
    const QPointF centre = Picture2->grid().cellArea(*cell).center();
    Picture2_MouseDown(Qt::LeftButton, 0, static_cast<float>(centre.x()), static_cast<float>(centre.y()));
}

void F_Calendar::showToday()
{
    const CalendarDate today = Picture2->today();
    const bool focused = Picture2->hasFocus();
    ShowDate(today);
    if (focused)
        Picture2->focusOn(today);
}

void F_Calendar::FocusMonthView(CalendarDate d)
{
    Picture2->focusOn(d);
}

void F_Calendar::ImportAtStart(const QString& path)
{
    QMetaObject::invokeMethod(
        this, [this, path] { holidayActions_->importFile(path); }, Qt::QueuedConnection);
}

// --- The month view ---------------------------------------------------------

void F_Calendar::RedrawMonthView()
{
    Label1->setText(MonthTitle(state_->CurrentMonth));
    Picture2->redraw();
    // Every change of the weekend days or holidays comes this way.
    setWindowModified(hasUnsavedChanges());
    followSettings();
}

void F_Calendar::DrawCell(std::int16_t column, std::int16_t row, const QString& text, PaletteIndex backIndex,
                          PaletteIndex borderIndex, PaletteIndex textIndex)
{
    Picture2->drawCell(column, row, text, backIndex, borderIndex, textIndex);
}

void F_Calendar::DrawWeekdayHeader()
{
    Picture2->drawWeekdayHeader();
}

void F_Calendar::DrawMonth(CalendarDate month)
{
    Label1->setText(MonthTitle(month));
    Picture2->drawMonth(month);
}

// --- Month navigation ---------------------------------------------------------

void F_Calendar::Command1_Click(std::int16_t index)
{
    const AnnounceWhenDone announce(*Picture2);
    CalendarDate& month = state_->CurrentMonth;
    if (index >= 0 && index < static_cast<std::int16_t>(Command1.size()))
        month = TurnMonth(month, static_cast<MonthTurn>(index));

    BuildMonthGrid(*state_, month);
    Picture2->setSelectionShown(false);
    RedrawMonthView();
    setCalculatorTexts(QString(), QString(), QString());
}

// --- Selection and marking ----------------------------------------------------

void F_Calendar::Picture2_MouseDown(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y)
{
    const AnnounceWhenDone announce(*Picture2);
    const std::optional<GridCell> selected = Picture2->press(x, y);
    showMarker(Marker::None);
    // The frame, and the marker of the selection's status.
    RedrawMonthView();
    if (!selected)
        return;
    if (selected->row == MonthGridGeometry::kHeaderRow) {
        setCalculatorTexts(QString(), NoWorkingDaysText(), QString());
        return;
    }
    const CalendarDate d = Picture2->grid().dateAt(*selected);
    if (d.isNull())
        return;
    // The answer for the count of 0, as Enter would give it: the date itself
    // when it is a working day, else the next working day.
    setCalculatorTexts(ShortDateText(d), NoWorkingDaysText(), ShortDateText(settings_->calendar().nextWorkingDay(d)));
}

void F_Calendar::Label2_Click(std::int16_t index)
{
    const AnnounceWhenDone announce(*Picture2);
    // Nothing has been selected since start-up.
    if (state_->SelectedRow < 1 || state_->SelectedRow > 7 || state_->SelectedColumn < 1 || state_->SelectedColumn > 7)
        return;
    const std::int16_t column = state_->SelectedColumn;
    const bool weekdaySelected = state_->SelectedRow == 1;
    const CalendarDate date = Picture2->grid().dateAt({column, state_->SelectedRow});
    // What Undo and Redo call the mark.
    const auto markName = [&](bool working) {
        if (weekdaySelected) {
            const QString weekday = QLocale().standaloneDayName(column == 1 ? 7 : column - 1);
            return working
                //: Undo's and Redo's name for making a weekday a working day:
                //: "Mark Every Saturday Working".
                ? tr("Mark Every %1 Working").arg(weekday)
                //: Undo's and Redo's name for making a weekday a weekend day:
                //: "Mark Every Saturday Non-Working".
                : tr("Mark Every %1 Non-Working").arg(weekday);
        }
        const QString day = Isolated(ShortDateText(date));
        //: Undo's and Redo's name for a date made a working day:
        //: "Mark 14/02/2026 Working".
        return working ? tr("Mark %1 Working").arg(day)
                       //: Undo's and Redo's name for a date made a non-working
                       //: day: "Mark 14/02/2026 Non-Working".
                       : tr("Mark %1 Non-Working").arg(day);
    };

    // The marker then follows the status the selection has.
    const auto showStatus = [&] {
        showSelectionStatus(true);
        // The frame stays on what was marked.
        Picture2->setSelectionShown(state_->SelectionActive == Flag::kTrue);
        RedrawMonthView();
        Announcer::Announce(*this, MonthViewAccessible::Spoken(*Picture2, column, state_->SelectedRow));
    };
    if (index == 0) {
        if (!Label6[0]->isHidden())
            return;
        DateMarking marking = DateMarking::Done;
        settings_->change(markName(true), [&](CalendarState& state) {
            if (weekdaySelected)
                state.WeekendDays[column] = Flag::kFalse;
            else
                marking = MarkDateWorking(state, date);
        });
        if (marking == DateMarking::WorkingDateListFull) {
            //: The list of working dates is full (it holds at most 100 dates).
            const QString text = tr("Cannot Add More Working Days");
            //: Title of the box that says the list of working dates is full.
            ShowMessageBox(*this, QMessageBox::NoIcon, tr("Warning"), text);
            return;
        }
        showStatus();
    } else if (index == 1) {
        if (!Label6[1]->isHidden())
            return;
        if (weekdaySelected && !MayAddWeekendDay(*state_))
            return;
        DateMarking marking = DateMarking::Done;
        settings_->change(markName(false), [&](CalendarState& state) {
            if (weekdaySelected)
                state.WeekendDays[column] = Flag::kTrue;
            else
                marking = MarkDateNonWorking(state, date);
        });
        if (marking == DateMarking::HolidayListFull) {
            //: The holiday list is full (it holds at most 100 dates).
            const QString text = tr("Cannot Add More Holidays");
            //: Title of the box that says the holiday list is full.
            ShowMessageBox(*this, QMessageBox::NoIcon, tr("Warning"), text);
            return;
        }
        if (!weekdaySelected && date.isNull())
            return;
        showStatus();
    }
}

void F_Calendar::showMarker(Marker marker)
{
    QLabel* const shown = marker == Marker::WorkingDay      ? Label6[0]
                          : marker == Marker::NonWorkingDay ? Label6[1]
                                                            : nullptr;
    // The other one is hidden first, so at most one is ever on show.
    for (QLabel* label : Label6)
        if (label != shown)
            label->hide();
    if (shown != nullptr)
        shown->show();
    // A screen reader hears the arrow's meaning on the choice it points at.
    for (std::size_t i = 0; i < Label6.size(); ++i)
        Label2[i]->setAccessibleDescription(Label6[i] == shown ? tr("Current status of the selection") : QString());
}

// --- The calculator -------------------------------------------------------------

void F_Calendar::setCalculatorTexts(const QString& start, const QString& count, const QString& answer)
{
    Text1->setText(start);
    Text2->setText(count);
    Text3->setText(answer);
}

void F_Calendar::CalculateWorkDays()
{
    // A start that names no date, or a count outside -32768..32767, leaves
    // the answer box as it is and marks its box.  No answer (no working day
    // at all, or an answer past the last supported date) empties the answer
    // box rather than leaving the answer to an earlier question.
    if (!calculatorAnswer_->answer(state_->CurrentMonth))
        return;
    // The start's month comes into view, as the month buttons would show it,
    // but with the calculator's boxes kept.
    const CalendarDate start = ParseDateText(Text1->text());
    if (start.year() == state_->CurrentMonth.year() && start.month() == state_->CurrentMonth.month())
        return;
    const AnnounceWhenDone announce(*Picture2);
    state_->CurrentMonth = start;
    BuildMonthGrid(*state_, start);
    Picture2->setSelectionShown(false);
    RedrawMonthView();
}

void F_Calendar::followSettings()
{
    if (Picture2->selectionShown())
        showSelectionStatus(false);
}

void F_Calendar::showSelectionStatus(bool blankWorks)
{
    const GridCell selected{state_->SelectedColumn, state_->SelectedRow};
    const bool weekday = selected.row == MonthGridGeometry::kHeaderRow;
    const CalendarDate date = weekday ? CalendarDate() : Picture2->grid().dateAt(selected);
    if (!weekday && date.isNull() && !blankWorks)
        return;
    const WorkingCalendar& calendar = settings_->calendar();
    const bool working = weekday ? calendar.weekdayStatus(selected.column).working()
                                 : date.isNull() || calendar.isWorkingDay(date);
    showMarker(working ? Marker::WorkingDay : Marker::NonWorkingDay);
}

// --- Command buttons ------------------------------------------------------------

void F_Calendar::Command2_Click(std::int16_t index)
{
    switch (index) {
    case 0:
        if (close())
            QCoreApplication::quit();
        break;
    case 1:
        // A Save that fails has told the user so; the button does nothing more.
        static_cast<void>(fileActions_->save());
        break;
    case 2:
        fileActions_->read();
        break;
    default:
        break;
    }
}

bool F_Calendar::hasUnsavedChanges() const
{
    return fileActions_->hasUnsavedChanges();
}

const CalendarSettings& F_Calendar::lastSeenSettings() const
{
    return fileActions_->lastSeen();
}

void F_Calendar::closeEvent(QCloseEvent* event)
{
    if (fileActions_->mayClose())
        event->accept();
    else
        event->ignore();
}

SettingsFileFolders F_Calendar::fileFolders() const
{
    return fileActions_->folders();
}

void F_Calendar::setFileFolders(const SettingsFileFolders& folders)
{
    fileActions_->setFolders(folders);
}

} // namespace daytab
