// The window as it opens: its controls, their places and captions, and the
// month view drawn cell by cell.  Divisions:
//   The window and its controls
//   The month view              the header, the days' shades and digits
#include "gui_helpers.h"

#include "caption_frame.h"
#include "date_text.h"
#include "icons/daytab_icons.h"
#include "test_printers.h"

#include <QFontMetrics>
#include <QIcon>

#include <ostream>
#include <vector>

namespace daytab {

namespace {

// The three constants below are expected pixel values, and pixelColor() results are compared with
// them exactly. A shade that is off by one therefore fails a test.
const QColor kBlack(0, 0, 0);
const QColor kDarkGrey(128, 128, 128);
const QColor kMark(0, 255, 0);   // a colour the month view never uses

// The usual day for these tests. Its month fills the whole grid: 5 days of February, 31 of March
// and 6 of April make 42, which is 6 rows of 7 days, so no week row is blank.
constexpr CalendarDate kMarch2024 = CalendarDate::fromYmd(2024, 3, 15);

} // namespace

// --- The window and its controls ------------------------------------------------

TEST_F(WindowTest, OpensOnTheMonthOfToday)
{
    open(CalendarDate::fromYmd(2024, 3, 15));
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Mar 2024"));
}

TEST_F(WindowTest, HasTheFixedClientSizeAndTheTitle)
{
    open(kMarch2024);
    // The title is read from the native window, which is what the desktop sees, and not from the
    // widget. windowHandle() is null until the widget has a native window, so open() must have
    // made one by now.
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("DAYTAB"));
    EXPECT_EQ(window->size(), QSize(446, 276));
    // Equal minimum and maximum sizes are what stop the user from resizing the window. The size
    // check above would pass for a resizable window too.
    EXPECT_EQ(window->minimumSize(), QSize(446, 276));
    EXPECT_EQ(window->maximumSize(), QSize(446, 276));
}

TEST_F(WindowTest, IconHoldsA16And32PixelImageInColour)
{
    open(kMarch2024);
    const QIcon icon = window->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    // Of the two 32-pixel images the 16-colour one is used, not the black and
    // white one.
    const QImage image = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    // One opaque pixel with unequal channels is proof enough, so both loops stop at the first.
    // (128, 0, 0) counts as coloured, (128, 128, 128) does not, and pixels that are not fully
    // opaque are passed over.
    bool coloured = false;
    for (int y = 0; y < image.height() && !coloured; ++y)
        for (int x = 0; x < image.width() && !coloured; ++x) {
            const QColor c = image.pixelColor(x, y);
            coloured = c.alpha() == 255 && !(c.red() == c.green() && c.green() == c.blue());
        }
    EXPECT_TRUE(coloured);
}

// The window's icon is built from images compiled into the program; the
// desktop gets the PNG files.  Both come from make_icons.py and must show the
// same pixels.
TEST(WindowIcon, BuiltInImagesMatchTheInstalledFiles)
{
    // Each file is paired with the XPM array that must equal it. An icon added to one side needs a
    // row here, or nothing compares the two.
    const struct {
        const char* file;
        const char* const* image;
    } kImages[] = {{"daytab-32-2.png", icons::kIcon32TwoColours},
                   {"daytab-32.png", icons::kIcon32},
                   {"daytab-16.png", icons::kIcon16}};
    for (const auto& [file, xpm] : kImages) {
        SCOPED_TRACE(file);
        const QImage installed(QStringLiteral(DAYTAB_ICON_DIR "/") + QString::fromLatin1(file));
        const QImage builtIn(xpm);
        // These checks must come before the comparisons. Two null images both have a colour count
        // of 0 and compare equal, so a pair that failed to load would otherwise pass.
        ASSERT_FALSE(installed.isNull());
        ASSERT_FALSE(builtIn.isNull());
        // The colour tables are compared before the conversion below, because an ARGB32 image has
        // none.
        EXPECT_EQ(builtIn.colorCount(), installed.colorCount());
        // Converting both to one format makes this a comparison of visible pixels. The order of
        // the palette and the way the pixels are stored then make no difference.
        EXPECT_EQ(builtIn.convertToFormat(QImage::Format_ARGB32), installed.convertToFormat(QImage::Format_ARGB32));
    }
}

// A screen reader has only the accessible name to tell these controls apart. Label6_0 and Label6_1
// are in the list although they have a text, because both show the same "-->".
TEST_F(WindowTest, ControlsWithoutACaptionHaveDistinctAccessibleNames)
{
    open(kMarch2024);
    QStringList names;
    for (const char* name : {"Text1", "Text2", "Text3", "Picture2", "Label6_0", "Label6_1"}) {
        SCOPED_TRACE(name);
        const QString accessible = control<QWidget>(name)->accessibleName();
        EXPECT_FALSE(accessible.isEmpty());
        // Each name is looked up among those already gathered, so by the end of the loop every
        // pair has been compared.
        EXPECT_FALSE(names.contains(accessible)) << accessible.toStdString();
        names.append(accessible);
    }
}

TEST_F(WindowTest, ControlsSitAtTheirDesignPlaces)
{
    open(kMarch2024);
    // The places are given relative to the window and not to the container, so a container that
    // moves fails together with everything in it. Label6_0, for example, is expected at (316, 80),
    // which is (12, 16) from the corner of Frame1 at (304, 64).
    struct Place {
        const char* name;
        const char* container;
        QRect inWindow;   // pixels, relative to the window's client area
    };
    const Place places[] = {
        {"Command2_2", "F_Calendar", {100, 20, 57, 25}},
        {"Command2_1", "F_Calendar", {164, 20, 57, 25}},
        {"Command2_0", "F_Calendar", {232, 20, 57, 25}},
        {"Picture1", "F_Calendar", {24, 64, 265, 201}},
        {"Frame1", "F_Calendar", {304, 64, 133, 57}},
        {"Frame2", "F_Calendar", {304, 132, 129, 133}},
        // Inside the 2-pixel frame of Picture1, whose inside starts at (26, 66).
        {"Command1_0", "Picture1", {30, 70, 21, 21}},
        {"Command1_1", "Picture1", {50, 70, 21, 21}},
        {"Label1", "Picture1", {70, 70, 173, 21}},
        {"Command1_2", "Picture1", {242, 70, 21, 21}},
        {"Command1_3", "Picture1", {262, 70, 21, 21}},
        {"Picture2", "Picture1", {30, 94, 253, 165}},
        {"Label6_0", "Frame1", {316, 80, 17, 17}},
        {"Label2_0", "Frame1", {336, 80, 89, 17}},
        {"Label6_1", "Frame1", {316, 100, 17, 17}},
        {"Label2_1", "Frame1", {336, 100, 89, 17}},
        {"Text1", "Frame2", {336, 156, 69, 21}},
        {"Label3", "Frame2", {344, 180, 41, 17}},
        {"Text2", "Frame2", {324, 200, 37, 21}},
        {"Label4", "Frame2", {368, 204, 57, 17}},
        {"Label5", "Frame2", {320, 240, 21, 17}},
        {"Text3", "Frame2", {344, 236, 73, 21}},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        QWidget* w = control(place.name);
        // The asserts guard the pointers used below. A failing one ends the whole test, so the
        // controls after it in the table are not checked in that run.
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(place.container));
        // mapTo() adds up the offsets of all the parents between the control and the window, so
        // the nesting drops out of the comparison. The container is checked separately just above.
        EXPECT_EQ(QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()), place.inWindow);
    }
}

TEST_F(WindowTest, EveryControlLiesInsideTheClientArea)
{
    open(kMarch2024);
    // The search goes through all levels, so controls inside panels and frames are found as well
    // as those directly in the window. A control added later is covered without a change here,
    // provided it has an object name.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    ASSERT_FALSE(children.isEmpty());
    for (const QWidget* w : children) {
        // The inside of a hidden frame (the settings file's notice) is laid
        // out only once it shows.
        if (w->objectName().isEmpty() || w->isWindow() || w->parentWidget()->isHidden())
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        const QRect inWindow(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        // The whole rectangle must lie inside the window, not just its corner. A control starting
        // at x = 430 with a width of 20 would end past the 446 pixels and fail.
        EXPECT_TRUE(window->rect().contains(inWindow)) << inWindow.x() << ',' << inWindow.y() << ' '
                                                       << inWindow.width() << 'x' << inWindow.height();
    }
}

TEST_F(WindowTest, ShowsTheDesignCaptions)
{
    open(kMarch2024);
    struct Caption {
        const char* name;
        const char* text;
    };
    // The table mixes buttons, labels and frames, and captionOf() serves them all. The texts must
    // match exactly, with no spaces around them.
    const Caption captions[] = {
        {"Command1_0", "<<"},          {"Command1_1", "<"},
        {"Command1_2", ">"},           {"Command1_3", ">>"},
        {"Command2_0", "Done"},        {"Command2_1", "Save"},
        {"Command2_2", "Read"},        {"Frame1", "Make"},
        {"Frame2", "WorkDay Calculator"}, {"Label2_0", "Working Day"},
        {"Label2_1", "Non-Working Day"}, {"Label3", "Plus"},
        {"Label4", "WorkDays"},        {"Label5", "="},
        {"Label6_0", "-->"},           {"Label6_1", "-->"},
    };
    for (const Caption& caption : captions) {
        SCOPED_TRACE(caption.name);
        EXPECT_EQ(captionOf(caption.name), QString::fromLatin1(caption.text));
    }
}

TEST_F(WindowTest, AlignsTheLabelTexts)
{
    open(kMarch2024);
    struct Alignment {
        const char* name;
        Qt::Alignment horizontal;
    };
    // The markers Label6_0 and Label6_1 are right-aligned so that their arrows end close to the
    // choice they point at: their boxes cover x = 316 to 332, and the choice labels start at 336.
    const Alignment alignments[] = {
        {"Label1", Qt::AlignHCenter}, {"Label3", Qt::AlignHCenter}, {"Label5", Qt::AlignHCenter},
        {"Label6_0", Qt::AlignRight}, {"Label6_1", Qt::AlignRight}, {"Label2_0", Qt::AlignLeft},
        {"Label2_1", Qt::AlignLeft},  {"Label4", Qt::AlignLeft},
    };
    for (const Alignment& a : alignments) {
        SCOPED_TRACE(a.name);
        const QLabel* label = control<QLabel>(a.name);
        ASSERT_NE(label, nullptr);
        // The mask drops the vertical bits, so a label may be centred vertically or set at the top
        // without failing here.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, a.horizontal);
    }
}

TEST_F(WindowTest, StartsWithHiddenMarkersAndEmptyBoxes)
{
    open(kMarch2024);
    EXPECT_FALSE(markerShown(0));
    EXPECT_FALSE(markerShown(1));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(text(n)->text().isEmpty());
        EXPECT_TRUE(text(n)->isVisible());
    }
    // Every control but the two markers, the settings file's notice (there
    // is no file) and the count of a range of days (there is none) is on
    // screen; the month view's menu is a window of its own, shown when asked
    // for.
    QWidget* notice = control("SettingsFileNotice");
    // isHidden() tells whether the control itself is hidden, whereas isVisible() is also false
    // when only a parent is hidden. This makes sure that the notice itself is what is hidden.
    EXPECT_TRUE(notice->isHidden());
    QWidget* rangeCount = control("RangeCount");
    EXPECT_TRUE(rangeCount->isHidden());
    // This catches a control that was made but never shown. isVisible() needs every parent to be
    // visible too, which is why the children of the hidden notice have to be left out along with
    // the notice.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->isWindow() || w == marker(0) || w == marker(1) ||
            notice->isAncestorOf(w) || w == notice || w == rangeCount)
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(WindowTest, MarkersAloneHaveTheBoldFont)
{
    open(kMarch2024);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(marker(i)->font().bold());
        EXPECT_FALSE(marker(i)->font().italic());
        // bold() is already true for a weight just under Bold, such as DemiBold. This line demands
        // the full weight and still accepts a heavier face.
        EXPECT_GE(marker(i)->font().weight(), QFont::Bold);
    }
    for (const char* name : {"Label1", "Label2_0", "Label2_1", "Label3", "Label4", "Label5"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(control(name)->font().bold());
    }
}

// A caption that does not fit is cut off or runs over the box's border.
TEST_F(WindowTest, EveryCaptionFitsInItsBox)
{
    open(kMarch2024);
    expectCaptionsFit();
    // The month title in its longest English form.
    const QLabel* title = control<QLabel>("Label1");
    // The title is measured separately because the label shows "Mar 2024" here, so the check above
    // never sees a wider month. The width is taken in the label's own font and must not exceed the
    // room the label leaves for text.
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(QStringLiteral("May 2050")), labelRoom(title).width());
}

// The frames' captions sit on the frame's top line, as on the desktop, and
// the controls inside keep clear of the caption and of the line.
TEST_F(WindowTest, FrameCaptionsSitOnTheTopLine)
{
    open(kMarch2024);
    for (const char* name : {"Frame1", "Frame2"}) {
        SCOPED_TRACE(name);
        CaptionFrame* frame = control<CaptionFrame>(name);
        ASSERT_NE(frame, nullptr);
        const QRect caption = frame->captionRect();
        const int line = frame->topLine();
        // The line must run strictly between the caption's top and bottom, so that the text stands
        // partly above and partly below it.
        EXPECT_GT(line, caption.top());
        EXPECT_LT(line, caption.bottom());

        const QImage image = frame->grab().toImage();
        const QColor background = frame->palette().color(QPalette::Window);
        // Right of the caption the first ink from the top is the top line;
        // behind the caption the line is broken and the ink is the text.
        const QRect rightOfCaption(caption.right() + 4, 0, 1, image.height() / 2);
        // The strip is one pixel wide, starts 4 pixels past the caption and covers only the upper
        // half of the frame. That keeps the caption's text and the frame's bottom line out of the
        // result, so the first ink found is the top line.
        const QRect ink = InkBounds(image, rightOfCaption, background);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.top(), line - 1);
        EXPECT_LE(ink.top(), line + 1);
        const QRect textInk = InkBounds(image, caption, background);
        ASSERT_FALSE(textInk.isEmpty());
        // Ink on both sides of the line shows that the text was really painted across it.
        // captionRect() alone would only show where the text was meant to go.
        EXPECT_LT(textInk.top(), line);
        EXPECT_GT(textInk.bottom(), line);
        // The gaps either side of the text stay clear of the line.
        for (const int x : {caption.left() + 1, caption.right() - 1})
            for (int y = line - 1; y <= line + 1; ++y)
                EXPECT_TRUE(InkBounds(image, QRect(x, y, 1, 1), background).isEmpty()) << x << ',' << y;

        // Only direct children are taken, because geometry() is relative to the parent and can be
        // compared with captionRect() only when that parent is the frame. In Frame1 the first row
        // lies 80 - 64 = 16 pixels down, so the caption has to end above that.
        for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(child->objectName().toStdString());
            EXPECT_GT(child->geometry().top(), caption.bottom());
        }
    }
}

TEST_F(WindowTest, TabKeyGoesThroughButtonsAndBoxesInDesignOrder)
{
    open(kMarch2024);
    window->activateWindow();
    // The window must be active before the keys are sent. Without an active window focusWidget()
    // is null, and there would be no widget to send them to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const std::vector<const char*> order = {"Picture2", "Command1_0", "Command1_1", "Command1_2",
                                            "Command1_3", "Command2_0", "Text1",      "Text2",
                                            "Text3",      "Command2_1", "Command2_2"};
    control(order.front())->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control(order.front()));

    // The count runs to order.size() inclusive and the remainder wraps it. With 11 entries, i = 11
    // gives order[0], so the last Tab must lead from Command2_2 back to Picture2 and close the
    // ring.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        const char* expected = order[i % order.size()];
        SCOPED_TRACE(expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(expected));
    }
    // Shift+Tab walks the same ring backwards.
    for (std::size_t i = order.size(); i-- > 0;) {
        // The walk starts on Picture2, where the loop above ended. The first Shift+Tab must
        // therefore reach the last entry, order[10], and the eleventh must return to order[0].
        const char* expected = order[i];
        SCOPED_TRACE(expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(expected));
    }
}

TEST_F(WindowTest, LabelsAndFramesTakeNoFocusAndTheMonthViewTakesItOnlyByTab)
{
    open(kMarch2024);
    for (const char* name : {"Picture1", "Frame1", "Frame2", "Label1", "Label2_0", "Label2_1", "Label3", "Label4",
                             "Label5", "Label6_0", "Label6_1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control(name)->focusPolicy(), Qt::NoFocus);
    }
    // Qt::TabFocus leaves out focus by click. With Qt::StrongFocus the presses below would take
    // the cursor out of the text box the user was filling in.
    EXPECT_EQ(picture()->focusPolicy(), Qt::TabFocus);
    // A press on the month view or a choice label leaves the focus where it was.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The text box is the witness: it has the focus before either press and must still have it
    // after both.
    text(2)->setFocus(Qt::OtherFocusReason);
    pressCell(3, 3);
    EXPECT_EQ(QApplication::focusWidget(), text(2));
    clickChoice(1);
    EXPECT_EQ(QApplication::focusWidget(), text(2));
}

TEST_F(WindowTest, TitlesTheMonthInTheUsersLocale)
{
    struct Title {
        const char* name;
        QLocale locale;
        CalendarDate day;
        const char* title;
    };
    const Title titles[] = {
        {"English March", QLocale(QLocale::English, QLocale::UnitedStates), kMarch2024, "Mar 2024"},
        {"English December", QLocale(QLocale::English, QLocale::UnitedStates), CalendarDate::fromYmd(1990, 12, 31),
         "Dec 1990"},
        // The standalone abbreviation, not the "März" of a date.
        {"German March", QLocale(QLocale::German, QLocale::Germany), CalendarDate::fromYmd(2024, 3, 1), "Mär 2024"},
        // The nominative, not the "мая" of a date.
        {"Russian May", QLocale(QLocale::Russian, QLocale::Russia), CalendarDate::fromYmd(2026, 5, 1), "май 2026"},
    };
    for (const Title& t : titles) {
        SCOPED_TRACE(t.name);
        // The locale is set before open(), so that the title already follows it when open()
        // returns. The setting is global to the application and not tied to the window.
        QLocale::setDefault(t.locale);
        open(t.day);
        // The expected titles hold letters outside ASCII. fromLatin1() would turn each of the two
        // UTF-8 bytes of "ä" into a letter of its own, and the comparison would fail.
        EXPECT_EQ(control<QLabel>("Label1")->text(), QString::fromUtf8(t.title));
    }
}

// --- The month view ---------------------------------------------------------------

TEST_F(WindowTest, MonthViewShowsHeaderAndDefaultWeekend)
{
    open(kMarch2024);
    const QImage image = shown();
    for (int c = 1; c <= 7; ++c) {
        SCOPED_TRACE(testing::Message() << "column " << c);
        // The text stands at the top left of a cell, so the pixel at the centre shows the cell's
        // shade and not its ink. Row 1 is the header, rows 2 to 7 are the weeks, and columns 1 and
        // 7 are Sunday and Saturday.
        EXPECT_EQ(image.pixelColor(cellCentre(c, 1)), kLightGrey);
        EXPECT_EQ(inkOfCell(image, c, 1), Ink::Blue);
        const QColor back = (c == 1 || c == 7) ? kLightGrey : kWhite;
        for (int r = 2; r <= 7; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            EXPECT_EQ(image.pixelColor(cellCentre(c, r)), back);
        }
    }
}

TEST_F(WindowTest, CellsHaveBlackOutlines)
{
    open(kMarch2024);
    const QImage image = shown();
    const PictureBox* box = picture();
    // Somewhere within a pixel of each grid line, across every row and column.
    const auto blackNear = [&](QPoint p, QPoint step) {
        // The step runs across the line being looked for, so rounding to whole pixels may shift
        // the line by one either way. At the outer edges one of the three points can fall outside
        // the image and is skipped.
        for (int k = -1; k <= 1; ++k) {
            const QPoint q = p + k * step;
            if (image.rect().contains(q) && image.pixelColor(q) == kBlack)
                return true;
        }
        return false;
    };
    // Seven cells need eight lines, 0 to 7, in each direction. Every line is probed once in each
    // of the cells it passes, so a gap in a single cell is found.
    for (int line = 0; line <= 7; ++line) {
        for (int cell = 1; cell <= 7; ++cell) {
            SCOPED_TRACE(testing::Message() << "line " << line << ", cell " << cell);
            const double middle = (cell - 1) * 100 + 70;   // clear of the text
            const QPoint vertical = box->toPixel(std::min(line * 100.0, 699.9), middle);
            const QPoint horizontal = box->toPixel(middle, std::min(line * 100.0, 699.9));
            EXPECT_TRUE(blackNear(vertical, {1, 0}));
            EXPECT_TRUE(blackNear(horizontal, {0, 1}));
        }
    }
    // Inside the cells no outline shows; the lower half of each cell is
    // clear of its day number, which is black too.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r)
            EXPECT_FALSE(containsColour(image, cellInside(c, r).adjusted(0, image.height() / 14, 0, 0), kBlack))
                << c << ',' << r;
}

// March 2024 starts on a Friday and ends on a Sunday: the first row holds
// 25..29 February, the last row 31 March and 1..6 April.
TEST_F(WindowTest, DayNumbersOfTheShownMonthAreBlackOthersDarkGrey)
{
    open(kMarch2024);
    const QImage image = shown();
    struct Cell {
        const char* name;
        int column, row;
        Ink ink;
    };
    // The cells are chosen on both sides of each change of month. A place follows from counting on
    // from 1 March in column 6, row 2: 13 March is 5 + 12 = 17 cells after the first day cell,
    // which is two full rows and three columns, so column 4, row 4.
    const Cell cells[] = {
        {"25 February, a Sunday", 1, 2, Ink::DarkGrey},
        {"29 February", 5, 2, Ink::DarkGrey},
        {"1 March", 6, 2, Ink::Black},
        {"2 March, a Saturday", 7, 2, Ink::Black},
        {"13 March", 4, 4, Ink::Black},
        {"31 March, a Sunday", 1, 7, Ink::Black},
        {"1 April", 2, 7, Ink::DarkGrey},
        {"6 April, a Saturday", 7, 7, Ink::DarkGrey},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.name);
        EXPECT_EQ(inkOfCell(image, cell.column, cell.row), cell.ink);
    }
}

TEST_F(WindowTest, CellTextLooksLikePlainTextAtTheTopLeftOfTheCell)
{
    open(kMarch2024);
    const QImage image = shown();
    const QFont font = picture()->font();
    struct Cell {
        const char* name;
        int column, row;
        QString text;
        QColor ink, back;
    };
    const Cell cells[] = {
        {"header Sun", 1, 1, QStringLiteral("Sun"), QColor(0, 0, 128), kLightGrey},
        {"header Mon", 2, 1, QStringLiteral("Mon"), QColor(0, 0, 128), kLightGrey},
        {"header Wed", 4, 1, QStringLiteral("Wed"), QColor(0, 0, 128), kLightGrey},
        {"header Fri", 6, 1, QStringLiteral("Fri"), QColor(0, 0, 128), kLightGrey},
        {"header Sat", 7, 1, QStringLiteral("Sat"), QColor(0, 0, 128), kLightGrey},
        {"29 February", 5, 2, QStringLiteral("29"), kDarkGrey, kWhite},
        {"13 March", 4, 4, QStringLiteral("13"), kBlack, kWhite},
        {"31 March", 1, 7, QStringLiteral("31"), kBlack, kLightGrey},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.name);
        const QRect drawn = InkBounds(image, cellInside(cell.column, cell.row), cell.back);
        // The same text is drawn on its own in the same font and colours to serve as the measure.
        // No sizes are written into the test, so it holds whatever font the machine supplies.
        const QImage plain = PlainText(cell.text, font, cell.ink, cell.back);
        const QRect expected = InkBounds(plain, plain.rect(), cell.back);
        // Without these checks a cell with no text and an empty reference would agree in width and
        // height.
        ASSERT_FALSE(drawn.isEmpty());
        ASSERT_FALSE(expected.isEmpty());
        // Not stretched to the cell's unequal scale: the same size as plain text.
        EXPECT_NEAR(drawn.width(), expected.width(), 1);
        EXPECT_NEAR(drawn.height(), expected.height(), 1);
        // 20 units in from the cell's left edge, starting at its top edge.
        const QPoint origin = picture()->toPixel((cell.column - 1) * 100 + 20, (cell.row - 1) * 100);
        // Both sides are distances from the point where the text was placed to its first ink, so
        // the blank space a glyph has at its own left and top cancels out. For 13 March that point
        // is (320, 300) in units.
        EXPECT_NEAR(drawn.left() - origin.x(), expected.left() - kPlainTextMargin.x(), 1);
        EXPECT_NEAR(drawn.top() - origin.y(), expected.top() - kPlainTextMargin.y(), 1);
    }
}

TEST_F(WindowTest, HolidaysAreShadedWhateverMonthTheyBelongTo)
{
    struct Holiday {
        const char* name;
        CalendarDate date;
        int column, row;
        Ink ink;
    };
    // The cases cover a day of the shown month, days of both neighbouring months, and a Saturday.
    // The Saturday is grey already as part of the weekend, and being a holiday as well must not
    // change that.
    const Holiday holidays[] = {
        {"a Wednesday of the month", CalendarDate::fromYmd(2024, 3, 13), 4, 4, Ink::Black},
        {"a Tuesday of the previous month", CalendarDate::fromYmd(2024, 2, 27), 3, 2, Ink::DarkGrey},
        {"a Tuesday of the next month", CalendarDate::fromYmd(2024, 4, 2), 3, 7, Ink::DarkGrey},
        {"a Saturday of the month", CalendarDate::fromYmd(2024, 3, 16), 7, 4, Ink::Black},
    };
    for (const Holiday& h : holidays) {
        SCOPED_TRACE(h.name);
        open(kMarch2024);
        AddHoliday(state(), h.date);
        // AddHoliday() is given only the state, so the month is drawn again before the picture is
        // read.
        window->DrawMonth(state().CurrentMonth);
        const QImage image = shown();
        EXPECT_EQ(image.pixelColor(cellCentre(h.column, h.row)), kLightGrey);
        EXPECT_EQ(inkOfCell(image, h.column, h.row), h.ink);
        // The same weekday a week earlier or later stays as it was.
        const int other = h.row == 2 ? 3 : h.row - 1;
        // The row above is compared, except for row 2, where the row above is the header and row 3
        // is taken instead. For 2 April in row 7 this is 26 March in row 6, which must stay white.
        EXPECT_EQ(image.pixelColor(cellCentre(h.column, other)), h.column == 7 ? kLightGrey : kWhite);
    }
}

TEST_F(WindowTest, RowsAfterTheLastWeekAreBlank)
{
    struct Month {
        const char* name;
        CalendarDate day;
        int firstBlankRow;   // 8: no blank row
    };
    // The first blank row depends on the weekday the month starts on as well as on its length.
    // February 2015 starts on a Sunday, so its 28 days fill rows 2 to 5 exactly. April 2024 starts
    // on a Monday, so 1 + 30 = 31 cells need five rows, 2 to 6.
    const Month months[] = {
        {"February 2015, four weeks", CalendarDate::fromYmd(2015, 2, 10), 6},
        {"April 2024, five weeks", CalendarDate::fromYmd(2024, 4, 30), 7},
        {"March 2024, six weeks", kMarch2024, 8},
    };
    for (const Month& m : months) {
        SCOPED_TRACE(m.name);
        open(m.day);
        const QImage image = shown();
        for (int c = 1; c <= 7; ++c) {
            const QColor back = (c == 1 || c == 7) ? kLightGrey : kWhite;
            for (int r = 2; r <= 7; ++r) {
                SCOPED_TRACE(testing::Message() << "column " << c << ", row " << r);
                if (r < m.firstBlankRow) {
                    // Days of the neighbouring months count as ink too, so no cell may be empty in
                    // a week that holds at least one day of the month.
                    EXPECT_NE(inkOfCell(image, c, r), Ink::None);
                } else {
                    // A blank row still carries the shade of its column, so the weekend columns
                    // stay grey down to the bottom edge. The whole inside is checked, since a
                    // number left behind would miss the centre pixel.
                    EXPECT_TRUE(allOfColour(image, cellInside(c, r), back));
                }
            }
        }
    }
}

TEST_F(WindowTest, WednesdayMadeWeekendShadesItsWholeColumnButNotTheHeader)
{
    open(kMarch2024);
    const QImage before = shown();
    // Index 4 is Wednesday, the same number as its column. The flag does nothing to the picture
    // until DrawMonth() is called.
    state().WeekendDays[4] = Flag::kTrue;
    window->DrawMonth(state().CurrentMonth);
    const QImage after = shown();
    for (int r = 2; r <= 7; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        EXPECT_EQ(after.pixelColor(cellCentre(4, r)), kLightGrey);
        EXPECT_EQ(inkOfCell(after, 4, r), inkOfCell(before, 4, r));   // day numbers keep their colours
        EXPECT_EQ(after.pixelColor(cellCentre(3, r)), kWhite);
        EXPECT_EQ(after.pixelColor(cellCentre(5, r)), kWhite);
    }
    // The rectangle ends at 99 units, just short of the boundary with the first week at 100, so
    // that only the header is compared.
    const QRect header(picture()->toPixel(0, 0), picture()->toPixel(700, 99));
    EXPECT_EQ(after.copy(header), before.copy(header));
    EXPECT_EQ(inkOfCell(after, 4, 1), Ink::Blue);
}

TEST_F(WindowTest, DrawMonthLeavesTheHeaderRowAlone)
{
    open(kMarch2024);
    // The header is painted over with a colour no drawing routine uses. If DrawMonth() touched the
    // row at all, even to draw the same header again, the mark would be damaged.
    picture()->fillRect(0, 0, 700, 100, kMark);
    window->DrawMonth(state().CurrentMonth);
    const QImage image = shown();
    for (int c = 1; c <= 7; ++c) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(allOfColour(image, cellInside(c, 1), kMark));
        for (int r = 2; r <= 7; ++r)
            EXPECT_FALSE(containsColour(image, cellInside(c, r), kMark)) << "row " << r;
    }
}

TEST_F(WindowTest, DrawWeekdayHeaderLeavesTheWeeksAndTheTitleAlone)
{
    open(kMarch2024);
    picture()->fillRect(0, 100, 700, 700, kMark);
    // The header is wiped to white first, so the grey and the blue found below can only come from
    // the call being tested. Otherwise the header drawn by open() would satisfy the checks by
    // itself.
    picture()->fillRect(0, 0, 700, 100, kWhite);
    // The month's real title would hide an unwanted rewrite, since the label would get the same
    // text again. A text no month can have makes it visible.
    control<QLabel>("Label1")->setText(QStringLiteral("unchanged"));
    window->DrawWeekdayHeader();
    const QImage image = shown();
    for (int c = 1; c <= 7; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(image.pixelColor(cellCentre(c, 1)), kLightGrey);
        EXPECT_EQ(inkOfCell(image, c, 1), Ink::Blue);
        for (int r = 2; r <= 7; ++r)
            EXPECT_TRUE(allOfColour(image, cellInside(c, r), kMark)) << "row " << r;
    }
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("unchanged"));
}

TEST_F(WindowTest, MonthViewKeepsItsImageThroughRepaintsAndHiding)
{
    open(kMarch2024);
    // A mark that no drawing routine would leave in place.
    picture()->fillRect(200, 300, 300, 400, kMark);
    control<QLabel>("Label1")->setText(QStringLiteral("unchanged"));
    const QImage marked = shown();
    // The mark must be in the picture before the comparisons mean anything. If it had not been
    // painted, a fresh drawing of the month would equal the saved image as well.
    ASSERT_TRUE(allOfColour(marked, cellInside(3, 4), kMark));

    window->update();
    picture()->update();
    // update() only asks for a repaint, and the painting happens when the events are processed.
    // Without this call the image would be compared before any repaint had taken place.
    QApplication::processEvents();
    EXPECT_EQ(shown(), marked);

    window->hide();
    QApplication::processEvents();
    window->show();
    // The window has to be on screen again before the picture is read, so that the repaint caused
    // by showing it is part of what is tested.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    EXPECT_EQ(shown(), marked);
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("unchanged"));

    // The window itself shows the image where the month view lies.
    QImage whole = window->grab().toImage();
    // On a high-density screen the grab has more pixels than the window has units: at a ratio of 2
    // it is 892 by 552. Dropping the ratio and scaling to 446 by 276 lets window coordinates be
    // used directly as pixel positions.
    whole.setDevicePixelRatio(1);
    whole = whole.scaled(window->size());
    // The centre of the marked cell is taken, because scaling can blend colours along the edges of
    // an area but leaves its middle as it was.
    const QPoint markInWindow = picture()->mapTo(window.get(), cellCentre(3, 4));
    EXPECT_EQ(whole.pixelColor(markInWindow), kMark);
    // The panel's cyan shows between the navigation row and the month view.
    EXPECT_EQ(whole.pixelColor(picture()->mapTo(window.get(), QPoint(120, -2))), QColor(0, 255, 255));
}

} // namespace daytab
