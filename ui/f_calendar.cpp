#include "f_calendar.h"

#include "model/calendar.h"
#include "model/day_marking.h"
#include "model/month_turns.h"
#include "model/working_calendar.h"
#include "storage/calendar_file.h"
#include "storage/calendar_save.h"
#include "text/date_text.h"
#include "ui/subscription_actions.h"
#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/button_keys.h"
#include "ui/calculator_answer.h"
#include "ui/caption_frame.h"
#include "ui/choice_label_accessible.h"
#include "ui/click_label.h"
#include "ui/file_questions.h"
#include "ui/holiday_calendar_actions.h"
#include "ui/holiday_list_dialog.h"
#include "ui/holiday_tooltips.h"
#include "ui/icons/daytab_icons.h"
#include "ui/month_grid_geometry.h"
#include "ui/month_view_accessible.h"
#include "ui/month_view_keys.h"
#include "ui/picture_box.h"
#include "ui/selection_frame.h"
#include "ui/settings_file_actions.h"
#include "ui/window_announcements.h"
#include "ui/window_cascade.h"
#include "ui/working_date_mark.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace daytab {

namespace {

// The layout is given in twips; 15 twips are one pixel at 96 dpi.
constexpr int Px(int twips) { return twips / 15; }

// Places a control at a position given in twips, measured from the top-left
// corner of `inside`, the inside of its container.  Laid out right to left,
// the left edge is measured from the right-hand side instead: the control
// takes the mirror image of its place.
void Place(QWidget* control, QRect inside, int left, int top, int width, int height)
{
    const int x = control->isRightToLeft() ? inside.width() - Px(left) - Px(width) : Px(left);
    control->setGeometry(inside.x() + x, inside.y() + Px(top), Px(width), Px(height));
}

// One family: fontconfig itself stands in a metric-compatible one (Arimo)
// or the sans-serif default when it is missing.  A list of families would
// have each looked up, and their fallbacks too, when the first text is laid out.
QFont WindowFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// The count box's 0 in the locale's digits, as the month view's numbers are.
QString NoWorkingDaysText()
{
    return QLocale().toString(0);
}

constexpr PaletteIndex kBlack = 0, kBlue = 1, kLightGrey = 7, kDarkGrey = 8, kWhite = 15;

} // namespace

F_Calendar::F_Calendar(QWidget* parent)
    : QWidget(parent), state_(std::make_unique<CalendarState>())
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

    createCommandButtons();
    createCalendarPanel();
    // Save and Read, and what the window last saw of the settings file.
    fileActions_ = std::make_unique<SettingsFileActions>(*this, *Picture2);
    createMakeFrame();
    createCalculatorFrame();
    setTabOrderOfControls();
    new ButtonKeys(this, {Command1[0], Command1[1], Command1[2], Command1[3], Command2[0], Command2[1], Command2[2]});
    // Calendar files: the month view's context menu, and drops on the window
    // and on every control in it.
    holidayActions_ = new HolidayCalendarActions(*this, *Picture2);
    subscriptionActions_ = new SubscriptionActions(*this);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this,
            &F_Calendar::OpenHolidayList);
    // The cells' tooltips: listed holidays' names, the region's public holidays.
    new HolidayToolTips(*Picture2, *state_);
    // The window opens with the focus on its first tab stop, "<<", so that a
    // key pressed straight after start-up neither saves nor ends anything.
    Command1[0]->setFocus(Qt::OtherFocusReason);
}

QString F_Calendar::ProgramName()
{
    //: The program's name in the window's title bar and the message boxes'.
    return tr("DAYTAB");
}

// The keys go first: through them the month view's accessible interface
// reads the calendar state, which goes before the controls do.
F_Calendar::~F_Calendar()
{
    delete monthViewKeys_;
}

void F_Calendar::createCommandButtons()
{
    static const char* const kCaptions[] = {
        //: Button: ends the program.  Short: the button is about 57 pixels wide.
        QT_TR_NOOP("Done"),
        //: Button: writes the weekend days and holidays to the settings file.
        //: Short: the button is about 57 pixels wide.
        QT_TR_NOOP("Save"),
        //: Button: loads the weekend days and holidays from the settings file,
        //: in place of those the window shows.  Short: the button is about 57
        //: pixels wide.
        QT_TR_NOOP("Read"),
    };
    static constexpr int kLeft[] = {3480, 2460, 1500};
    for (std::int16_t i = 0; i < 3; ++i) {
        Command2[i] = new QPushButton(tr(kCaptions[i]), this);
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        Place(Command2[i], rect(), kLeft[i], 300, 855, 375);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
}

void F_Calendar::createCalendarPanel()
{
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Place(Picture1, rect(), 360, 960, 3975, 3015);
    QPalette cyan = Picture1->palette();
    cyan.setColor(QPalette::Window, QColor(0, 255, 255));
    Picture1->setPalette(cyan);
    Picture1->setAutoFillBackground(true);
    const QRect inside = Picture1->contentsRect();

    static const char* const kCaptions[] = {"<<", "<", ">", ">>"};
    static constexpr int kLeft[] = {60, 360, 3240, 3540};
    for (std::int16_t i = 0; i < 4; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(kCaptions[i]), Picture1);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Place(Command1[i], inside, kLeft[i], 60, 315, 315);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    //: What a screen reader says for the buttons "<<", "<", ">" and ">>".
    static const char* const kNavigationNames[] = {QT_TR_NOOP("Previous year"), QT_TR_NOOP("Previous month"),
                                                   QT_TR_NOOP("Next month"), QT_TR_NOOP("Next year")};
    for (int i = 0; i < 4; ++i)
        Command1[i]->setAccessibleName(tr(kNavigationNames[i]));

    //: Stands in the month title only until the first month is shown.
    Label1 = new QLabel(tr("Month/Year"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The title keeps the ordinary label background, not the panel's cyan.
    QPalette plain = Label1->palette();
    plain.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    Label1->setPalette(plain);
    Label1->setAutoFillBackground(true);
    Place(Label1, inside, 660, 60, 2595, 315);

    Picture2 = new PictureBox(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    QPalette blue = Picture2->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Picture2->setPalette(blue);
    Place(Picture2, inside, 60, 420, 3795, 2475);
    const auto mouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y) {
        const auto shift = static_cast<std::int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                                     (modifiers & Qt::ControlModifier ? 2 : 0) |
                                                     (modifiers & Qt::AltModifier ? 4 : 0));
        Picture2_MouseDown(static_cast<std::int16_t>(button), shift, x, y);
    };
    connect(Picture2, &PictureBox::mouseDown, this, mouseDown);
    // The second press of a double-click belongs to the first when it lands in
    // the same cell (every press leaves its cell in SelectedColumn and
    // SelectedRow); in another cell it is a press on that cell.
    connect(Picture2, &PictureBox::mouseDoubleClick, this,
            [this, mouseDown](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y) {
                const GridCell cell = geometry().cellAt(x, y);
                if (cell.column != state_->SelectedColumn || cell.row != state_->SelectedRow)
                    mouseDown(button, modifiers, x, y);
            });

    // Space and Enter on the focus cell are a left press at its centre.
    MonthViewKeys::Actions keyActions;
    keyActions.press = [this](float x, float y) { Picture2_MouseDown(Qt::LeftButton, 0, x, y); };
    keyActions.navigate = [this](MonthTurn turn) { Command1_Click(static_cast<std::int16_t>(turn)); };
    monthViewKeys_ = new MonthViewKeys(*Picture2, *state_, std::move(keyActions));
    MonthViewAccessible::Install(*Picture2, *monthViewKeys_);
    // Queued: when the view gains the focus, Qt announces the view itself
    // after its focus-in event, and the focus cell must come after that.
    connect(monthViewKeys_, &MonthViewKeys::focusCellChanged, this,
            [this] { MonthViewAccessible::Announce(*Picture2, true); }, Qt::QueuedConnection);
    Picture2->setAccessibleName(tr("Month view"));
}

void F_Calendar::createMakeFrame()
{
    //: Caption of the frame that holds the two choices "Working Day" and
    //: "Non-Working Day": a click on one makes the selected day or weekday
    //: that (as in "Make it a working day").  One short word or two.
    Frame1 = new CaptionFrame(tr("Make"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Place(Frame1, rect(), 4560, 960, 1995, 855);

    static const char* const kChoices[] = {
        //: A choice that makes the selected date, or every such weekday, a
        //: working day.  At most about 89 pixels wide.
        QT_TR_NOOP("Working Day"),
        //: A choice that makes the selected date a holiday, or every such
        //: weekday a weekend day.  At most about 89 pixels wide.
        QT_TR_NOOP("Non-Working Day"),
    };
    //: What a screen reader says for the arrow that marks the status of the
    //: selection.
    static const char* const kMarkerNames[] = {QT_TR_NOOP("Shown as working day"),
                                               QT_TR_NOOP("Shown as non-working day")};
    static constexpr int kTop[] = {240, 540};
    for (std::int16_t i = 0; i < 2; ++i) {
        // The arrow points at its choice label, which stands to its left in
        // a window laid out right to left.
        Label6[i] = new QLabel(isRightToLeft() ? QStringLiteral("<--") : QStringLiteral("-->"), Frame1);
        Label6[i]->setObjectName(QStringLiteral("Label6_%1").arg(i));
        Label6[i]->setFont(WindowFont(true));
        Label6[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label6[i]->setAccessibleName(tr(kMarkerNames[i]));
        Place(Label6[i], Frame1->rect(), 180, kTop[i], 255, 255);
        Label6[i]->hide();

        Label2[i] = new ClickLabel(tr(kChoices[i]), Frame1);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Label2[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // No border: a border would leave "Non-Working Day" too little room.
        Place(Label2[i], Frame1->rect(), 480, kTop[i], 1335, 255);
        connect(Label2[i], &ClickLabel::clicked, this, [this, i] { Label2_Click(i); });
    }
    // The choices' keys, wherever the focus is in the window.
    static const char* const kChoiceKeys[] = {
        //: The key of the choice "Working Day": Alt and a letter of its
        //: translated caption, not one of the other choice's key.  Where the
        //: caption has no letter the keyboard types (Japanese, Chinese), the
        //: caption shows the letter in brackets, as in "営業日(W)".
        //~ caption Working Day
        QT_TR_NOOP("Alt+W"),
        //: The key of the choice "Non-Working Day": Alt and a letter of its
        //: translated caption, not one of the other choice's key.  Where the
        //: caption has no letter the keyboard types (Japanese, Chinese), the
        //: caption shows the letter in brackets, as in "休業日(N)".
        //~ caption Non-Working Day
        QT_TR_NOOP("Alt+N"),
    };
    for (std::int16_t i = 0; i < 2; ++i) {
        const QKeySequence keys(tr(kChoiceKeys[i]));
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, i] { Label2_Click(i); });
        ChoiceLabelAccessible::Install(*Label2[i], keys);
    }
}

void F_Calendar::createCalculatorFrame()
{
    //: Caption of the frame of the calculator: a start date plus a number
    //: of working days gives the resulting date.  At most about 110 pixels.
    Frame2 = new CaptionFrame(tr("WorkDay Calculator"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Place(Frame2, rect(), 4560, 1980, 1935, 1995);

    const auto addText = [this](const char* name, const QString& accessibleName, int left, int top, int width) {
        auto* box = new QLineEdit(Frame2);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(accessibleName);
        Place(box, Frame2->rect(), left, top, width, 315);
        return box;
    };
    const auto addLabel = [this](const char* name, const QString& caption, Qt::Alignment alignment, int left, int top,
                                 int width) {
        auto* label = new QLabel(caption, Frame2);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(alignment | Qt::AlignVCenter);
        Place(label, Frame2->rect(), left, top, width, 255);
        return label;
    };
    Text1 = addText("Text1", tr("Start date"), 480, 360, 1035);
    //: Between the start date above it and the number of working days below
    //: it: the start date plus that many working days.  About 41 pixels.
    Label3 = addLabel("Label3", tr("Plus"), Qt::AlignHCenter, 600, 720, 615);
    Text2 = addText("Text2", tr("Number of working days"), 300, 1020, 555);
    //: Stands after the box with the number of working days, as the unit of
    //: that number ("5 working days").  About 57 pixels.
    Label4 = addLabel("Label4", tr("WorkDays"), Qt::AlignLeft, 960, 1080, 855);
    Label5 = addLabel("Label5", QStringLiteral("="), Qt::AlignHCenter, 240, 1620, 315);
    Text3 = addText("Text3", tr("Resulting date"), 600, 1560, 1095);

    // Enter in either box computes; the key still reaches the box.
    connect(Text1, &QLineEdit::returnPressed, this, &F_Calendar::CalculateWorkDays);
    connect(Text2, &QLineEdit::returnPressed, this, &F_Calendar::CalculateWorkDays);
    calculatorAnswer_ = new CalculatorAnswer(*state_, *Text1, *Text2, *Text3);
    // The answer box shows answers; the user types into the other two.
    Text3->setReadOnly(true);
    ReadAnswerBoxAsReadOnly(*Text3);
    new WindowAnnouncements(*this, *Text3);
}

void F_Calendar::setTabOrderOfControls()
{
    QWidget* const order[] = {Picture2, Command1[0], Command1[1], Command1[2], Command1[3], Command2[0],
                              Text1,    Text2,       Text3,       Command2[1], Command2[2]};
    for (std::size_t i = 0; i < std::size(order); ++i)
        setTabOrder(order[i], order[(i + 1) % std::size(order)]);
}

void F_Calendar::InitCalendar(CalendarDate today)
{
    const AnnounceWhenDone announce(*Picture2);
    monthViewKeys_->setToday(today);
    show();
    // The focus shows on "<<" from the start, as it would after a Tab: the
    // style draws it only once the keyboard has moved it in the window, and
    // showing the window forgets that.
    setAttribute(Qt::WA_KeyboardFocusChange);
    Picture2->setScale(700, 700);
    SetStartupDefaults(*state_, today);
    // The settings file as Read reads it, without a question or a box.
    fileActions_->readAtStart();
    BuildMonthGrid(*state_, state_->CurrentMonth);
    RedrawMonthView();
}

void F_Calendar::OpenHolidayList()
{
    HolidayListDialog::Open(*this, monthViewKeys_->today());
}

void F_Calendar::ShowDate(CalendarDate d)
{
    state_->CurrentMonth = d;
    BuildMonthGrid(*state_, d);
    selectionShown_ = false;
    RedrawMonthView();
    setCalculatorTexts(QString(), QString(), QString());
    const std::optional<GridCell> cell = geometry().cellOf(d);
    if (!cell)
        return;
    state_->SelectionActive = Flag::kFalse;   // a press on the selected cell would clear it
    const QPointF centre = geometry().cellArea(*cell).center();
    Picture2_MouseDown(Qt::LeftButton, 0, static_cast<float>(centre.x()), static_cast<float>(centre.y()));
}

void F_Calendar::FocusMonthView(CalendarDate d)
{
    if (d.isNull())
        Picture2->setFocus(Qt::OtherFocusReason);
    else
        monthViewKeys_->focusOn(d);
}

void F_Calendar::ImportAtStart(const QString& path)
{
    QMetaObject::invokeMethod(
        this, [this, path] { holidayActions_->importFile(path); }, Qt::QueuedConnection);
}

// --- The month view ---------------------------------------------------------

void F_Calendar::RedrawMonthView()
{
    {
        const PictureBox::Batch batch(*Picture2);
        DrawWeekdayHeader();
        DrawMonth(state_->CurrentMonth);
        if (selectionShown_)
            DrawSelectionFrame(*Picture2, geometry(), {state_->SelectedColumn, state_->SelectedRow});
    }
    MonthViewAccessible::Announce(*Picture2);
    // Every change of the weekend days or holidays comes this way.
    setWindowModified(hasUnsavedChanges());
    followSettings();
}

void F_Calendar::DrawCell(std::int16_t column, std::int16_t row, const QString& text, PaletteIndex backIndex,
                          PaletteIndex borderIndex, PaletteIndex textIndex)
{
    const double x = geometry().cellLeft(column), y = (row - 1) * MonthGridGeometry::kCellSize;
    Picture2->fillRect(x, y, x + 100, y + 100, PaletteColor(backIndex));
    Picture2->drawOutline(x, y, x + 100, y + 100, PaletteColor(borderIndex));
    Picture2->setTextColor(PaletteColor(textIndex));
    // 20 units in from the edge the text starts at: the right one when the
    // box prints right to left.
    Picture2->setTextPosition(Picture2->isRightToLeft() ? x + 80 : x + 20, y);
    Picture2->print(text);
}

MonthGridGeometry F_Calendar::geometry() const
{
    return MonthGridGeometry(*Picture2, *state_);
}

void F_Calendar::DrawWeekdayHeader()
{
    //: A weekday's name in the month view's header, in three or four letters
    //: at most (the cell is narrow).
    static const char* const kNames[] = {QT_TR_NOOP("Sun"), QT_TR_NOOP("Mon"), QT_TR_NOOP("Tue"), QT_TR_NOOP("Wed"),
                                         QT_TR_NOOP("Thu"), QT_TR_NOOP("Fri"), QT_TR_NOOP("Sat")};
    const PictureBox::Batch batch(*Picture2);
    for (std::int16_t column = 1; column <= 7; ++column)
        DrawCell(column, 1, tr(kNames[column - 1]), kLightGrey, kBlack, kBlue);
}

void F_Calendar::DrawMonth(CalendarDate month)
{
    Label1->setText(MonthTitle(month));
    // The day numbers in the locale's digits, like the title and the dates
    // in the calculator.
    const QLocale locale;
    const WorkingCalendar calendar(*state_);
    const MonthGridGeometry grid = geometry();
    const PictureBox::Batch batch(*Picture2);
    for (std::int16_t c = 1; c <= MonthGridGeometry::kColumns; ++c) {
        for (std::int16_t r = MonthGridGeometry::kFirstWeekRow; r <= MonthGridGeometry::kLastRow; ++r) {
            const CalendarDate cell = grid.dateAt({c, r});
            const QString text = cell.isNull() ? QString() : locale.toString(cell.day());
            const PaletteIndex textIndex = !cell.isNull() && cell.month() == month.month() ? kBlack : kDarkGrey;
            // A blank cell takes the shade of its weekday column.
            const DayStatus status = cell.isNull() ? calendar.weekdayStatus(c) : calendar.status(cell);
            const PaletteIndex back = status.working() ? kWhite : kLightGrey;
            DrawCell(c, r, text, back, kBlack, textIndex);
            if (status.worked())
                DrawWorkingDateMark(*Picture2, grid.cellLeft(c), (r - 1) * MonthGridGeometry::kCellSize);
        }
    }
}

// --- Month navigation ---------------------------------------------------------

void F_Calendar::Command1_Click(std::int16_t index)
{
    const AnnounceWhenDone announce(*Picture2);
    CalendarDate& month = state_->CurrentMonth;
    if (index >= 0 && index < static_cast<std::int16_t>(Command1.size()))
        month = TurnMonth(month, static_cast<MonthTurn>(index));

    BuildMonthGrid(*state_, month);
    selectionShown_ = false;
    RedrawMonthView();
    setCalculatorTexts(QString(), QString(), QString());
}

// --- Selection and marking ----------------------------------------------------

void F_Calendar::Picture2_MouseDown(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y)
{
    const AnnounceWhenDone announce(*Picture2);
    const MonthGridGeometry grid = geometry();
    const auto [column, row] = grid.cellAt(x, y);

    if (state_->SelectionActive == Flag::kTrue && state_->SelectedColumn == column && state_->SelectedRow == row) {
        state_->SelectionActive = Flag::kFalse;
        selectionShown_ = false;
        RedrawMonthView();
        showMarker(Marker::None);
        return;
    }
    state_->SelectedColumn = column;
    state_->SelectedRow = row;
    state_->SelectionActive = Flag::kTrue;
    selectionShown_ = true;
    showMarker(Marker::None);
    // The frame, and the marker of the selection's status.
    RedrawMonthView();

    if (row == MonthGridGeometry::kHeaderRow) {
        setCalculatorTexts(QString(), NoWorkingDaysText(), QString());
        return;
    }
    const CalendarDate d = grid.dateAt({column, row});
    if (d.isNull())
        return;
    // The answer for the count of 0, as Enter would give it: the date itself
    // when it is a working day, else the next working day.
    setCalculatorTexts(ShortDateText(d), NoWorkingDaysText(), ShortDateText(NextWorkingDay(*state_, d)));
}

void F_Calendar::Label2_Click(std::int16_t index)
{
    const AnnounceWhenDone announce(*Picture2);
    // Nothing has been selected since start-up.
    if (state_->SelectedRow < 1 || state_->SelectedRow > 7 || state_->SelectedColumn < 1 || state_->SelectedColumn > 7)
        return;
    const std::int16_t column = state_->SelectedColumn;
    const bool weekdaySelected = state_->SelectedRow == 1;
    const CalendarDate date = geometry().dateAt({column, state_->SelectedRow});

    // The marker then follows the status the selection has.
    const auto showStatus = [&] {
        showSelectionStatus(true);
        // The frame stays on what was marked.
        selectionShown_ = state_->SelectionActive == Flag::kTrue;
        RedrawMonthView();
        Announcer::Announce(*this, MonthViewAccessible::Spoken(*Picture2, column, state_->SelectedRow));
    };
    if (index == 0) {
        if (!Label6[0]->isHidden())
            return;
        if (weekdaySelected) {
            state_->WeekendDays[column] = Flag::kFalse;
        } else if (MarkDateWorking(*state_, date) == DateMarking::WorkingDateListFull) {
            //: The list of working dates is full (it holds at most 100 dates).
            const QString text = tr("Cannot Add More Working Days");
            //: Title of the box that says the list of working dates is full.
            showMessage(QMessageBox::NoIcon, tr("Warning"), text);
            return;
        }
        showStatus();
    } else if (index == 1) {
        if (!Label6[1]->isHidden())
            return;
        if (weekdaySelected) {
            if (!MayAddWeekendDay(*state_))
                return;
            state_->WeekendDays[column] = Flag::kTrue;
        } else if (MarkDateNonWorking(*state_, date) == DateMarking::HolidayListFull) {
            //: The holiday list is full (it holds at most 100 dates).
            const QString text = tr("Cannot Add More Holidays");
            //: Title of the box that says the holiday list is full.
            showMessage(QMessageBox::NoIcon, tr("Warning"), text);
            return;
        } else if (date.isNull()) {
            return;
        }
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
    selectionShown_ = false;
    RedrawMonthView();
}

void F_Calendar::followSettings()
{
    if (selectionShown_)
        showSelectionStatus(false);
    calculatorAnswer_->follow();
}

void F_Calendar::showSelectionStatus(bool blankWorks)
{
    const GridCell selected{state_->SelectedColumn, state_->SelectedRow};
    const bool weekday = selected.row == MonthGridGeometry::kHeaderRow;
    const CalendarDate date = weekday ? CalendarDate() : geometry().dateAt(selected);
    if (!weekday && date.isNull() && !blankWorks)
        return;
    const WorkingCalendar calendar(*state_);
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
        fileActions_->save();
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

CalendarFileFolders F_Calendar::fileFolders() const
{
    return fileActions_->folders();
}

void F_Calendar::setFileFolders(const CalendarFileFolders& folders)
{
    fileActions_->setFolders(folders);
}

void F_Calendar::showFileError(const QString& message)
{
    showMessage(QMessageBox::Warning, ProgramName(), message);
}

void F_Calendar::showMessage(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    // A dialog is a window of its own and takes the application's font, not
    // its parent's; its text and button take the box's.
    box.setFont(font());
    box.exec();
}

void F_Calendar::TakeStoredSubscriptions(const std::vector<Subscription>& subscriptions)
{
    fileActions_->takeStoredSubscriptions(subscriptions);
    RedrawMonthView();
}

} // namespace daytab
