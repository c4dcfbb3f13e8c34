// The window's controls, laid out as the window has always had them: the
// command buttons, the month panel with its navigation and month view, the
// "Make" frame with its two choices, and the calculator.
#include "f_calendar.h"

#include "ui/accessible_roles.h"
#include "ui/calculator_answer.h"
#include "ui/caption_frame.h"
#include "ui/choice_label_accessible.h"
#include "ui/click_label.h"
#include "ui/key_help.h"
#include "ui/month_grid_geometry.h"
#include "ui/month_view.h"
#include "ui/settings_owner.h"
#include "ui/window_announcements.h"
#include "ui/window_layout.h"

#include "model/calendar_state.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace daytab {

namespace {

// Places a control at a position given in twips, measured from the top-left
// corner of `inside`, the inside of its container.  Laid out right to left,
// the left edge is measured from the right-hand side instead: the control
// takes the mirror image of its place.
void Place(QWidget* control, QRect inside, int left, int top, int width, int height)
{
    const int x = control->isRightToLeft() ? inside.width() - Px(left) - Px(width) : Px(left);
    control->setGeometry(inside.x() + x, inside.y() + Px(top), Px(width), Px(height));
}

} // namespace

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
    // Each button's key, anywhere in the window, as the platform has it:
    // Ctrl+Q, Ctrl+S and Ctrl+O here.  A platform that names no key to quit
    // (Windows, Qt's offscreen one) gets Ctrl+Q.
    static constexpr QKeySequence::StandardKey kKeys[] = {QKeySequence::Quit, QKeySequence::Save, QKeySequence::Open};
    for (std::int16_t i = 0; i < 3; ++i) {
        Command2[i] = new QPushButton(tr(kCaptions[i]), this);
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        Place(Command2[i], rect(), kLeft[i], 300, 855, 375);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        auto* key = new QAction(Command2[i]->text(), Command2[i]);
        key->setShortcuts(kKeys[i]);
        if (kKeys[i] == QKeySequence::Quit && key->shortcuts().isEmpty())
            key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        connect(key, &QAction::triggered, Command2[i], &QPushButton::click);
        addAction(key);
        Command2[i]->setToolTip(KeyNames(key->shortcuts()));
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

    Picture2 = new MonthView(*state_, settings_->calendar(), Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    QPalette blue = Picture2->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Picture2->setPalette(blue);
    Place(Picture2, inside, 60, 420, 3795, 2475);
    connect(Picture2, &MonthView::pressed, this, &F_Calendar::Picture2_MouseDown);
    connect(Picture2, &MonthView::turnRequested, this,
            [this](MonthTurn turn) { Command1_Click(static_cast<std::int16_t>(turn)); });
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
        auto* key = new QAction(Label2[i]->text(), Label2[i]);
        key->setShortcut(keys);
        connect(key, &QAction::triggered, this, [this, i] { Label2_Click(i); });
        addAction(key);
        Label2[i]->setKey(keys);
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
    calculatorAnswer_ = new CalculatorAnswer(*settings_, *Text1, *Text2, *Text3);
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

} // namespace daytab
