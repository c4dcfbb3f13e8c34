#pragma once

// Shared fixture of the window tests: a real F_Calendar opened on a known
// month, with helpers to find its controls and to press and read cells of the
// month view.  Divisions:
//   menus                  MenuEntry, ClickMenuEntry
//   pixels                 the month view's colours, InkBounds, PlainText
//   dialogs                SeenBox and DialogsDuring; DialogStep,
//                          PlayDialogs and ActiveDialog; ExpectFont; DayLine
//   WindowTest             the fixture: open, the controls and captions,
//                          the cells pressed and their shades and tooltips;
//                          then reading the drawn month view (cellInside,
//                          the ink of a cell, colours in an area)

#include "calendar.h"
#include "caption_frame.h"
#include "f_calendar.h"
#include "month_grid_geometry.h"
#include "month_view.h"
#include "today_clock.h"
#include "text/date_text.h"
#include "picture_box.h"
#include "settings_owner.h"
#include "storage/settings_file.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>
#include <functional>
#include <ostream>
#include <string>

namespace daytab {

constexpr CalendarDate Ymd(int y, int m, int d) { return CalendarDate::fromYmd(y, m, d); }

// The entry of `menu` named `name` (its objectName), or nullptr.
inline QAction* MenuEntry(const QMenu& menu, const QString& name)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Clicks `entry` of the open `menu` once the caller has returned to the event
// loop.  An entry runs while the menu handles the click, and one that opens
// a dialog runs it there: clicked from a step of PlayDialogs (a timer's
// slot), the dialog would wait for steps that cannot come while that slot
// runs.
inline void ClickMenuEntry(QMenu& menu, QAction& entry)
{
    QTimer::singleShot(0, &menu, [&menu, &entry] {
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(&entry).center());
    });
}

// The month view's colours: a working day's cell, a non-working day's (and
// the weekday header's), and the selection's frame.
inline const QColor kWhite(255, 255, 255);
inline const QColor kLightGrey(192, 192, 192);
inline const QColor kRed(128, 0, 0);

// The bounding box of the pixels of `area` that stand out from `background`.
inline QRect InkBounds(const QImage& image, QRect area, QColor background)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int difference = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                                   std::abs(c.blue() - background.blue());
            if (difference > 60)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// `text` printed with a plain QPainter in `font`, its pen starting 5 pixels
// in and its top 3 pixels down, for comparison with what the month view
// prints.
// The text's top-left corner lies kPlainTextMargin pixels in from the
// image's left and top edges, so that ink reaching past the advance or the
// line height stays in the image.
inline constexpr QPoint kPlainTextMargin(5, 3);
inline QImage PlainText(const QString& text, const QFont& font, QColor ink, QColor background)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 2 * kPlainTextMargin.x(), metrics.height() + 2 * kPlainTextMargin.y(),
                 QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(kPlainTextMargin + QPoint(0, metrics.ascent()), text);
    return image;
}

// A message box shown while an action ran, as the user saw it.
struct SeenBox {
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttonCount = 0;
    bool modal = false;
    // The fonts of the box, of its text and of its buttons.
    QFont font, textFont;
    std::vector<QFont> buttonFonts;
    QStringList buttonTexts;
};

// Runs `action` and closes every modal dialog that opens meanwhile with its
// OK button, or else with `answer` when given (it gets the box to answer), or
// failing that rejects it, so that a test never hangs on a dialog.  Returns
// what was shown.
inline std::vector<SeenBox> DialogsDuring(const std::function<void()>& action,
                                          const std::function<void(QMessageBox&)>& answer = {})
{
    std::vector<SeenBox> seen;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&seen, &answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        SeenBox box;
        box.modal = modal->isModal();
        box.title = modal->windowTitle();
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            box.text = message->text();
            box.informativeText = message->informativeText();
            box.icon = message->icon();
            box.standardButtons = message->standardButtons();
            box.buttonCount = message->buttons().size();
            box.font = message->font();
            if (auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                box.textFont = label->font();
            for (QAbstractButton* button : message->buttons()) {
                box.buttonFonts.push_back(button->font());
                box.buttonTexts.append(button->text());
            }
            seen.push_back(box);
            if (QAbstractButton* ok = message->button(QMessageBox::Ok))
                ok->click();
            else if (answer)
                answer(*message);
            else
                message->reject();
        } else {
            seen.push_back(box);
            modal->close();
        }
    });
    watcher.start();
    action();
    QCoreApplication::processEvents();
    watcher.stop();
    return seen;
}

// One step of a dialog script: acts on the popup or modal window that is on
// top and returns true once it has.
using DialogStep = std::function<bool(QWidget* top)>;

// Runs `action` while the steps are played one after the other against what
// it opens; anything still open after the last step, or after ten seconds,
// is closed (its class noted in `unexpected`) so that a test never hangs.
// Returns how many steps were played.
inline std::size_t PlayDialogs(const std::function<void()>& action, const std::vector<DialogStep>& steps,
                               std::vector<std::string>& unexpected)
{
    std::size_t done = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activePopupWidget();
        if (top == nullptr)
            top = QApplication::activeModalWidget();
        if (top == nullptr)
            return;
        if (done < steps.size() && clock.elapsed() < 10000) {
            if (steps[done](top))
                ++done;
            return;
        }
        unexpected.push_back(top->metaObject()->className());
        top->close();
    });
    timer.start();
    action();
    QCoreApplication::processEvents();
    timer.stop();
    return done;
}

// The dialog of type T on top, once it is the active window, so that keys
// go to it: while it is not yet, it is made so and null returned, for the
// step to be played again.  Null too when the top is no T.
template <typename T>
T* ActiveDialog(QWidget* top)
{
    auto* dialog = qobject_cast<T*>(top);
    if (dialog != nullptr && !dialog->isActiveWindow()) {
        dialog->activateWindow();
        return nullptr;
    }
    return dialog;
}

// The box, its text and its buttons use `font`, the window's own.
inline void ExpectFont(const SeenBox& box, const QFont& font)
{
    EXPECT_EQ(box.font.toString(), font.toString()) << "the box";
    EXPECT_EQ(box.textFont.toString(), font.toString()) << "the box's text";
    for (const QFont& f : box.buttonFonts)
        EXPECT_EQ(f.toString(), font.toString()) << "a button";
}

// What a month view cell's tooltip says of its day: the tooltip without its
// last line, the date's week, which every date's tooltip ends with.
inline QString DayLine(const QString& tip)
{
    const qsizetype end = tip.lastIndexOf(QLatin1Char('\n'));
    EXPECT_TRUE(tip.isEmpty() || tip.mid(end + 1).startsWith(QStringLiteral("Week ")))
        << "no week on the tooltip's last line: " << tip.toStdString();
    return end < 0 ? QString() : tip.left(end);
}

class WindowTest : public testing::Test {
protected:
    // Opens the window on the month of `today`.  The settings file it reads
    // at start-up is the one of `folders`, or by default none: the folders
    // are an empty temporary one, which later Saves and Reads use too unless
    // the test sets others.
    void open(CalendarDate today, const std::optional<SettingsFileFolders>& folders = std::nullopt)
    {
        window = std::make_unique<F_Calendar>();
        window->setFileFolders(folders ? *folders
                                       : SettingsFileFolders{startFolder_.path(),
                                                             QDir(startFolder_.path()).filePath(QStringLiteral("user"))});
        // The clock stands at noon of that day, so that no midnight passes
        // while the test runs.
        window->findChild<MonthView*>(QStringLiteral("Picture2"))->clock().setNow(
            [today] { return QDateTime(ToQDate(today), QTime(12, 0)); });
        window->InitCalendar(today);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        window.reset();
        QLocale::setDefault(QLocale::system());
    }

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    // The room a label leaves for its text: inside the frame and the margin,
    // less the indent that a left or right alignment adds.
    static QSize labelRoom(const QLabel* label)
    {
        const QFontMetrics metrics(label->font());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
        const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
        const bool indented = indent > 0 && (horizontal & (Qt::AlignLeft | Qt::AlignRight));
        const QRect inside = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        return QSize(inside.width() - (indented ? indent : 0), inside.height());
    }

    // Every caption of the window fits in its box: one that does not is cut
    // off or runs over the box's border.
    void expectCaptionsFit() const
    {
        for (const char* name :
             {"Label1", "Label2_0", "Label2_1", "Label3", "Label4", "Label5", "Label6_0", "Label6_1"}) {
            SCOPED_TRACE(name);
            const QLabel* label = control<QLabel>(name);
            ASSERT_NE(label, nullptr);
            const QFontMetrics metrics(label->font());
            const QSize room = labelRoom(label);
            EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width()) << label->text().toStdString();
            EXPECT_LE(metrics.height(), room.height());
        }
        for (const char* name : {"Command1_0", "Command1_1", "Command1_2", "Command1_3", "Command2_0", "Command2_1",
                                 "Command2_2"}) {
            SCOPED_TRACE(name);
            const QPushButton* button = control<QPushButton>(name);
            ASSERT_NE(button, nullptr);
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QFontMetrics metrics(button->font());
            EXPECT_LE(metrics.horizontalAdvance(button->text()), inside.width()) << button->text().toStdString();
            EXPECT_LE(metrics.height(), inside.height());
        }
        for (const char* name : {"Frame1", "Frame2"}) {
            SCOPED_TRACE(name);
            const CaptionFrame* frame = control<CaptionFrame>(name);
            ASSERT_NE(frame, nullptr);
            const QRect caption = frame->captionRect();
            EXPECT_GE(caption.width(), QFontMetrics(frame->font()).horizontalAdvance(frame->title()));
            EXPECT_TRUE(frame->rect().contains(caption))
                << frame->title().toStdString() << ": " << caption.x() << ',' << caption.y() << ' '
                << caption.width() << 'x' << caption.height();
        }
    }

    // The caption of a button, a label or a frame.
    QString captionOf(const char* name) const
    {
        QWidget* w = control(name);
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            return frame->title();
        ADD_FAILURE() << name << " is not a button, label or frame";
        return {};
    }

    PictureBox* picture() const { return control<PictureBox>("Picture2"); }
    QLineEdit* text(int n) const { return control<QLineEdit>(n == 1 ? "Text1" : n == 2 ? "Text2" : "Text3"); }
    QLabel* marker(int index) const { return control<QLabel>(index == 0 ? "Label6_0" : "Label6_1"); }
    bool markerShown(int index) const { return !marker(index)->isHidden(); }
    CalendarState& state() const { return window->calendarState(); }
    // Changes the settings in state() as the window's own controls do: in
    // one change of their owner, which the window then shows (a test's
    // setting up, no step of Undo).
    void changeSettings(const std::function<void()>& edit) const
    {
        const SettingsOwner::Change change(window->settingsOwner(), SettingsOwner::NotUndone{});
        edit();
    }

    // The pixel at user position (x, y) of the month view.
    QPoint pixelAt(double x, double y) const { return picture()->toPixel(x, y); }
    // The centre pixel of the cell in column c, row r (both 1..7).
    QPoint cellCentre(int column, int row) const { return pixelAt((column - 1) * 100 + 50, (row - 1) * 100 + 50); }

    // What the month view shows now, one image pixel per widget pixel.
    QImage shown() const
    {
        QImage image = picture()->grab().toImage();
        image.setDevicePixelRatio(1);
        return image.scaled(picture()->size());
    }
    QColor colourAt(QPoint p) const { return shown().pixelColor(p); }
    // The shade of d's cell in the month on show, read inside its outline
    // and a selection's frame, away from its text and a working date's mark.
    QColor shadeOf(CalendarDate d) const
    {
        const MonthGridGeometry grid(*picture(), state());
        const std::optional<GridCell> cell = grid.cellOf(d);
        EXPECT_TRUE(cell.has_value()) << "the month on show has no cell for the date";
        return cell ? colourAt(grid.cellPixels(*cell).topLeft() + QPoint(3, 3)) : QColor();
    }

    // The tooltip the month view shows over d's cell in the month on show,
    // "" for none.
    QString toolTipOf(CalendarDate d) const
    {
        const MonthGridGeometry grid(*picture(), state());
        const std::optional<GridCell> cell = grid.cellOf(d);
        EXPECT_TRUE(cell.has_value()) << "the month on show has no cell for the date";
        if (!cell)
            return {};
        const QPoint at = grid.cellPixels(*cell).center();
        QHelpEvent help(QEvent::ToolTip, at, picture()->mapToGlobal(at));
        QCoreApplication::sendEvent(picture(), &help);
        // A cell without a tooltip leaves the event unaccepted (the last
        // tooltip may still be fading out).
        const QString text = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }

    void pressCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(picture(), button, Qt::NoModifier, cellCentre(column, row));
    }
    void clickChoice(int index) const
    {
        QTest::mouseClick(control<QLabel>(index == 0 ? "Label2_0" : "Label2_1"), Qt::LeftButton);
    }

    // --- Reading the drawn month view ---------------------------------------

    // The pixels of the cell in column c, row r (both 1..7) that lie inside
    // its outline and inside a selection frame drawn over it.
    QRect cellInside(int column, int row) const
    {
        const QPoint topLeft = pixelAt((column - 1) * 100, (row - 1) * 100);
        const QPoint bottomRight = pixelAt(column * 100, row * 100);
        return QRect(topLeft + QPoint(3, 3), bottomRight - QPoint(2, 2));
    }

    // The colour a cell's text was printed in, told from the pixel that is
    // darkest: antialiasing blends the edges of a glyph into the background,
    // but the core of a stroke stays close to the pure text colour.
    enum class Ink { None, Black, DarkGrey, Blue, Other };
    friend void PrintTo(Ink ink, std::ostream* os)
    {
        static const char* const kNames[] = {"no text", "black", "dark grey", "blue", "another colour"};
        *os << kNames[static_cast<int>(ink)];
    }
    static Ink inkIn(const QImage& image, QRect area, QColor background)
    {
        QColor darkest = background;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c != background && c.red() + c.green() + c.blue() < darkest.red() + darkest.green() + darkest.blue())
                    darkest = c;
            }
        if (darkest == background)
            return Ink::None;
        const int r = darkest.red(), g = darkest.green(), b = darkest.blue();
        const bool neutral = std::max({r, g, b}) - std::min({r, g, b}) <= 12;
        if (neutral && r < 64)
            return Ink::Black;
        if (neutral && r >= 100 && r <= 160)
            return Ink::DarkGrey;
        if (std::abs(r - g) <= 12 && b - std::max(r, g) >= 48)
            return Ink::Blue;
        return Ink::Other;
    }
    Ink inkOfCell(const QImage& image, int column, int row) const
    {
        return inkIn(image, cellInside(column, row), image.pixelColor(cellCentre(column, row)));
    }

    // Whether any pixel of `area` has exactly the colour `colour`.
    static bool containsColour(const QImage& image, QRect area, QColor colour)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
    // Whether every pixel of `area` has exactly the colour `colour`.
    static bool allOfColour(const QImage& image, QRect area, QColor colour)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) != colour)
                    return false;
        return true;
    }

    std::unique_ptr<F_Calendar> window;

private:
    QTemporaryDir startFolder_;
};

} // namespace daytab
