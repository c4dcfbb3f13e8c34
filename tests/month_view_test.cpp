// The month view's own marks and columns: today's mark, the Today command and
// the mark's move at midnight; the ISO weeks' numbers beside the rows, their
// tooltips and the screen reader's rows, kept per user.  Divisions:
//   MonthViewTest               the fixture
//   Today                       today's mark, right to left too, the Today
//                               key, the move at midnight; TodayClock
//   Week numbers                a whole year against Python's, the view
//                               without them, right to left
//   Working days between two    RangeCountTest: Shift+click, Shift and the
//   dates                       arrows, the dialog, against the command line
#include "gui_helpers.h"

#include "month_view.h"
#include "month_view_actions.h"
#include "month_view_keys.h"
#include "announcer.h"
#include "model/day_marking.h"
#include "text/date_text.h"
#include "today_clock.h"
#include "today_mark.h"
#include "user_preferences.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimeZone>
#include <QToolTip>

#include <map>
#include <random>

namespace daytab {
namespace {

class MonthViewTest : public WindowTest {
protected:
    void TearDown() override
    {
        window.reset();
        // Each test starts without the user's choice of week numbers.
        UserPreferences()->clear();
        WindowTest::TearDown();
    }

    MonthView* view() const { return window->findChild<MonthView*>(QStringLiteral("Picture2")); }
    MonthGridGeometry grid() const { return view()->grid(); }

    // Whether the pixels of d's cell show today's mark; d must be shown.
    bool marked(CalendarDate d) const
    {
        const std::optional<GridCell> cell = grid().cellOf(d);
        EXPECT_TRUE(cell.has_value());
        return cell && containsColour(shown(), grid().cellPixels(*cell), kTodayMarkColour);
    }
    // The shown cells that carry the mark.
    std::vector<CalendarDate> markedDates() const
    {
        const QImage image = shown();
        std::vector<CalendarDate> found;
        for (int n = 0; n < MonthGridGeometry::kWeekCells; ++n) {
            const GridCell cell = MonthGridGeometry::WeekCell(n);
            if (containsColour(image, grid().cellPixels(cell), kTodayMarkColour))
                found.push_back(grid().dateAt(cell));
        }
        return found;
    }
    QString descriptionOf(CalendarDate d) const
    {
        const std::optional<GridCell> cell = grid().cellOf(d);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(picture());
        if (!cell || table == nullptr)
            return QStringLiteral("(no cell)");
        return table->child(MonthGridGeometry::WeekCellNumber(*cell))->text(QAccessible::Description);
    }
    // The tooltip over a pixel of the view.
    QString toolTipAt(QPoint at) const
    {
        QHelpEvent help(QEvent::ToolTip, at, picture()->mapToGlobal(at));
        QCoreApplication::sendEvent(picture(), &help);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }
    // Chooses the month view's menu entry `name` with the keyboard's Menu key
    // and a click on the entry.
    void chooseFromMenu(const char* name)
    {
        picture()->setFocus(Qt::OtherFocusReason);
        std::vector<std::string> unexpected;
        const DialogStep choose = [name](QWidget* top) {
            auto* menu = qobject_cast<QMenu*>(top);
            if (menu == nullptr)
                return false;
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String(name)) {
                    ClickMenuEntry(*menu, *action);
                    return true;
                }
            ADD_FAILURE() << "the menu has no " << name;
            menu->close();
            return true;
        };
        EXPECT_EQ(PlayDialogs([&] { QTest::keyClick(picture(), Qt::Key_Menu); }, {choose}, unexpected), 1u);
        EXPECT_TRUE(unexpected.empty());
    }
};

// --- Today ---------------------------------------------------------------------

TEST_F(MonthViewTest, TodaysCellAloneCarriesItsMarkOnWhiteAndGreyCells)
{
    struct Case {
        const char* name;
        CalendarDate today;
        std::function<void(CalendarState&)> setUp;
        QColor shade;
    };
    const Case cases[] = {
        {"a working day", Ymd(2026, 3, 11), {}, kWhite},
        {"a Sunday", Ymd(2026, 3, 15), {}, kLightGrey},
        {"a listed holiday", Ymd(2026, 3, 12), [](CalendarState& s) { AddHoliday(s, Ymd(2026, 3, 12)); }, kLightGrey},
        {"the last day of the month, a Tuesday", Ymd(2026, 3, 31), {}, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.today);
        if (c.setUp) {
            changeSettings([&] { c.setUp(state()); });
            window->RedrawMonthView();
        }
        EXPECT_EQ(shadeOf(c.today), c.shade);
        EXPECT_EQ(markedDates(), std::vector<CalendarDate>{c.today});
        // The mark is neither the selection's red nor the shade: selected,
        // the cell shows both the frame and the mark.
        const std::optional<GridCell> cell = grid().cellOf(c.today);
        ASSERT_TRUE(cell.has_value());
        QTest::mouseClick(picture(), Qt::LeftButton, Qt::NoModifier, grid().cellPixels(*cell).center());
        ASSERT_EQ(state().SelectionActive, Flag::kTrue);
        EXPECT_TRUE(containsColour(shown(), grid().cellPixels(*cell), kRed));
        EXPECT_TRUE(marked(c.today));
        // In another month's grid the day is grey and still marked.
        QTest::mouseClick(control<QPushButton>("Command1_2"), Qt::LeftButton);
        if (const std::optional<GridCell> next = grid().cellOf(c.today))
            EXPECT_EQ(markedDates(), std::vector<CalendarDate>{c.today});
        else
            EXPECT_TRUE(markedDates().empty());
        window.reset();
    }
}

TEST_F(MonthViewTest, TodaysMarkStandsRightToLeftToo)
{
    QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    open(Ymd(2026, 3, 11));
    const std::vector<CalendarDate> found = markedDates();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(found, std::vector<CalendarDate>{Ymd(2026, 3, 11)});
}

TEST_F(MonthViewTest, TodayKeyShowsTodaysMonthAndSelectsToday)
{
    const CalendarDate today = Ymd(2026, 3, 11);
    open(today);
    ASSERT_TRUE(window->isActiveWindow() || QTest::qWaitForWindowActive(window.get()));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(control<QPushButton>("Command1_3"), Qt::LeftButton);   // three years on
    pressCell(3, 3);
    ASSERT_EQ(state().CurrentMonth.year(), 2029);

    QTest::keyClick(text(2), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(state().CurrentMonth.year(), 2026);
    EXPECT_EQ(state().CurrentMonth.month(), 3u);
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);
    EXPECT_EQ(grid().dateAt({state().SelectedColumn, state().SelectedRow}), today);
    EXPECT_EQ(text(1)->text(), ShortDateText(today));
    EXPECT_TRUE(containsColour(shown(), grid().cellPixels(*grid().cellOf(today)), kRed));
    // Again: today stays selected, the press does not clear it.
    QTest::keyClick(text(2), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(state().SelectionActive, Flag::kTrue);

    // From the month view the focus cell goes to today as well; the menu
    // has the same command.
    QTest::mouseClick(control<QPushButton>("Command1_0"), Qt::LeftButton);
    window->FocusMonthView(CalendarDate());
    QTest::keyClick(picture(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(state().CurrentMonth.year(), 2026);
    EXPECT_EQ((GridCell{view()->keys().column(), view()->keys().row()}), *grid().cellOf(today));
    QTest::mouseClick(control<QPushButton>("Command1_1"), Qt::LeftButton);
    chooseFromMenu("Today");
    EXPECT_EQ(state().CurrentMonth.month(), 3u);
    EXPECT_EQ(grid().dateAt({state().SelectedColumn, state().SelectedRow}), today);
}

TEST_F(MonthViewTest, TheMarkMovesAtMidnight)
{
    struct Case {
        const char* name;
        CalendarDate before;
        CalendarDate after;
        bool turnsMonth;
    };
    const Case cases[] = {
        {"within the month", Ymd(2026, 3, 11), Ymd(2026, 3, 12), false},
        {"into the next month, shown grey", Ymd(2026, 3, 31), Ymd(2026, 4, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.before);
        // The clock a moment before midnight, then past it once the timer
        // has been set.
        QDateTime now(ToQDate(c.before), QTime(23, 59, 59, 950));
        view()->clock().setNow([&now] { return now; });
        now = QDateTime(ToQDate(c.after), QTime(0, 0, 0, 10));
        QTRY_VERIFY_WITH_TIMEOUT(view()->today() == c.after, 10000);
        EXPECT_EQ(markedDates(), std::vector<CalendarDate>{c.after});
        EXPECT_TRUE(descriptionOf(c.after).endsWith(QStringLiteral(", today"))) << descriptionOf(c.after).toStdString();
        EXPECT_FALSE(descriptionOf(c.before).endsWith(QStringLiteral(", today")));
        // The month shown stays; Today then goes to the new day.
        EXPECT_EQ(state().CurrentMonth.month(), c.before.month());
        QTest::keyClick(text(2), Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(state().CurrentMonth.month(), c.after.month());
        EXPECT_EQ(c.turnsMonth, c.after.month() != c.before.month());
        window.reset();
    }
}

TEST(TodayClock, WaitsForTheStartOfTheNextDayInTheClocksZone)
{
    struct Case {
        const char* name;
        const char* zone;
        QDate date;
        QTime time;
        qint64 msecs;
    };
    const Case cases[] = {
        {"an ordinary evening", "Europe/Berlin", QDate(2026, 3, 11), QTime(23, 0), 3600 * 1000},
        {"just before midnight", "Europe/Berlin", QDate(2026, 3, 11), QTime(23, 59, 59, 999), 1},
        {"the day before the clocks go forward at 2:00", "Europe/Berlin", QDate(2026, 3, 28), QTime(12, 0),
         12 * 3600 * 1000},
        {"the short day itself, 23 hours", "Europe/Berlin", QDate(2026, 3, 29), QTime(0, 0), 23 * 3600 * 1000},
        {"the long day, 25 hours", "Europe/Berlin", QDate(2026, 10, 25), QTime(0, 0), 25 * 3600 * 1000},
        // São Paulo's clocks went forward at midnight: 4 November 2018 began
        // at 1:00, an hour after 23:00 the evening before.
        {"a midnight that does not exist", "America/Sao_Paulo", QDate(2018, 11, 3), QTime(23, 0), 3600 * 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        EXPECT_EQ(TodayClock::MsecsToNextDay(QDateTime(c.date, c.time, zone)), c.msecs);
    }
}

// --- Week numbers ------------------------------------------------------------------

// Every day's ISO week from Python's date.isocalendar(), for the days from
// `first` to `last`.
std::map<CalendarDate, int> PythonWeeks(QDate first, QDate last)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import datetime, sys\n"
                                 "d = datetime.date.fromisoformat(sys.argv[1])\n"
                                 "while d <= datetime.date.fromisoformat(sys.argv[2]):\n"
                                 "    print(d.isoformat(), d.isocalendar()[1])\n"
                                 "    d += datetime.timedelta(days=1)\n"),
                  first.toString(Qt::ISODate), last.toString(Qt::ISODate)});
    EXPECT_TRUE(python.waitForFinished(60000));
    std::map<CalendarDate, int> weeks;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            weeks[FromQDate(QDate::fromString(QString::fromLatin1(fields[0]), Qt::ISODate))] = fields[1].toInt();
    }
    EXPECT_EQ(weeks.size(), static_cast<std::size_t>(first.daysTo(last) + 1)) << "python3 answered short";
    return weeks;
}

TEST_F(MonthViewTest, WeekNumbersOfAWholeYearAgreeWithPython)
{
    // 2026 has 53 weeks; its grids reach from 28 December 2025 to 9 January
    // 2027.
    const std::map<CalendarDate, int> weeks = PythonWeeks(QDate(2025, 12, 20), QDate(2027, 1, 16));
    ASSERT_FALSE(weeks.empty());
    EXPECT_EQ(weeks.at(Ymd(2026, 12, 31)), 53);
    open(Ymd(2026, 1, 15));
    chooseFromMenu("WeekNumbers");
    ASSERT_TRUE(view()->weekNumbersShown());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(picture());
    ASSERT_NE(table, nullptr);
    auto* rows = table->tableInterface();
    ASSERT_NE(rows, nullptr);
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        if (month > 1)
            QTest::mouseClick(control<QPushButton>("Command1_2"), Qt::LeftButton);
        ASSERT_EQ(state().CurrentMonth.month(), static_cast<unsigned>(month));
        const QImage image = shown();
        for (std::int16_t r = MonthGridGeometry::kFirstWeekRow; r <= MonthGridGeometry::kLastRow; ++r) {
            const CalendarDate monday = grid().dateAt({2, r});
            const QRectF area = grid().weekNumberArea(r);
            const QRect pixels(picture()->toPixel(area.left(), area.top()) + QPoint(2, 2),
                               picture()->toPixel(area.right(), area.bottom()) - QPoint(2, 2));
            const QRect drawn = InkBounds(image, pixels, kLightGrey);
            if (monday.isNull()) {
                EXPECT_TRUE(drawn.isEmpty()) << "a number beside a blank row";
                EXPECT_EQ(rows->rowDescription(r - 2), QString());
                continue;
            }
            const int week = weeks.at(monday);
            // The number drawn is the week's, in the view's font and blue.
            const QImage plain = PlainText(QString::number(week), picture()->font(), QColor(0, 0, 128), kLightGrey);
            ASSERT_FALSE(drawn.isEmpty());
            EXPECT_EQ(image.copy(drawn), plain.copy(InkBounds(plain, plain.rect(), kLightGrey))) << "row " << r;
            EXPECT_EQ(rows->rowDescription(r - 2), QStringLiteral("Week %1").arg(week));
            // Every day of the row tells its own week in its tooltip: a
            // Sunday still belongs to the week before.
            for (std::int16_t c = 1; c <= MonthGridGeometry::kColumns; ++c) {
                const CalendarDate d = grid().dateAt({c, r});
                const QString tip = toolTipAt(grid().cellPixels({c, r}).center());
                EXPECT_TRUE(tip.endsWith(QStringLiteral("Week %1").arg(weeks.at(d)))) << tip.toStdString();
            }
            EXPECT_EQ(toolTipAt(pixels.center()), QStringLiteral("Week %1").arg(week));
        }
    }
}

TEST_F(MonthViewTest, WithoutWeekNumbersTheViewIsAsBeforeAndTheChoiceIsKeptForTheUser)
{
    const CalendarDate today = Ymd(2026, 3, 11);
    open(today);
    const QImage plain = shown();
    const QSize windowSize = window->size();
    const QRect todayCell = grid().cellPixels(*grid().cellOf(today));
    EXPECT_FALSE(view()->weekNumbersShown());

    chooseFromMenu("WeekNumbers");
    EXPECT_TRUE(view()->weekNumbersShown());
    EXPECT_EQ(window->size(), windowSize);
    EXPECT_NE(shown(), plain);
    // The numbers' column stands before Sunday's; a press there selects
    // nothing.
    EXPECT_GT(grid().cellPixels({1, 2}).left(), grid().cellPixels({1, 2}).width() / 2);
    QTest::mouseClick(picture(), Qt::LeftButton, Qt::NoModifier, QPoint(3, picture()->height() / 2));
    EXPECT_EQ(state().SelectionActive, Flag::kFalse);

    // Kept in the user's configuration, not in the settings file.
    const QString conf = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/daytab/daytab.conf");
    EXPECT_TRUE(conf.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME"))) << conf.toStdString();
    UserPreferences()->sync();
    EXPECT_TRUE(QFile::exists(conf)) << conf.toStdString();
    const QString folder = window->fileFolders().program;
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << "a file written beside the settings";

    // A new window shows them at once; taken away, the view is as before.
    window.reset();
    open(today);
    EXPECT_TRUE(view()->weekNumbersShown());
    chooseFromMenu("WeekNumbers");
    EXPECT_FALSE(view()->weekNumbersShown());
    text(2)->setFocus(Qt::OtherFocusReason);   // no focus ring on the view
    EXPECT_EQ(shown(), plain);
    EXPECT_EQ(grid().cellPixels(*grid().cellOf(today)), todayCell);
    window.reset();
    open(today);
    EXPECT_EQ(shown(), plain);
}

TEST_F(MonthViewTest, WeekNumbersStandAtTheRightInARightToLeftLanguage)
{
    QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    open(Ymd(2026, 3, 11));
    chooseFromMenu("WeekNumbers");
    const MonthGridGeometry cells = grid();
    const QRect sunday = cells.cellPixels({1, 2});
    const QRectF numbers = cells.weekNumberArea(2);
    const QImage image = shown();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(view()->weekNumbersShown());
    // Sunday at the right, the numbers further right still, to the view's
    // edge.
    EXPECT_GT(sunday.left(), picture()->width() / 2);
    EXPECT_LT(sunday.right(), picture()->toPixel(numbers.left(), 0).x() + 1);
    EXPECT_FALSE(InkBounds(image, QRect(sunday.right() + 3, sunday.top() + 2, picture()->width() - sunday.right() - 5,
                                        sunday.height() - 4),
                           kLightGrey)
                     .isEmpty())
        << "no number beside the first week";
}


// --- Working days between two dates --------------------------------------------

class RangeCountTest : public MonthViewTest {
protected:
    // Weekend days Friday and Saturday, holidays, a worked Friday, saved to
    // the settings file that the command line then reads.
    void SetUp() override
    {
        MonthViewTest::SetUp();
        open(Ymd(2026, 3, 11));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        CalendarState& s = state();
        DateMarking marked = DateMarking::HolidayListFull;
        changeSettings([&] {
            s.WeekendDays[1] = Flag::kFalse;   // Sunday works
            s.WeekendDays[6] = Flag::kTrue;    // Friday does not
            for (const CalendarDate d : {Ymd(2026, 1, 1), Ymd(2026, 4, 6), Ymd(2026, 12, 24), Ymd(2027, 5, 13)})
                AddHoliday(s, d);
            marked = MarkDateWorking(s, Ymd(2026, 6, 12));
        });
        ASSERT_EQ(marked, DateMarking::Done);
        window->RedrawMonthView();
        const std::vector<SeenBox> seen =
            DialogsDuring([&] { QTest::mouseClick(control<QPushButton>("Command2_1"), Qt::LeftButton); });
        ASSERT_TRUE(seen.empty()) << seen.front().text.toStdString();
        for (const QString& folder : {window->fileFolders().program, window->fileFolders().user})
            if (QFile::exists(QDir(folder).filePath(QStringLiteral("daytab.dat"))))
                file_ = QDir(folder).filePath(QStringLiteral("daytab.dat"));
        ASSERT_FALSE(file_.isEmpty()) << "Save wrote no file";
    }

    // What `daytab --count` prints for the two dates, on the saved file.
    int shell(CalendarDate a, CalendarDate b) const
    {
        QProcess process;
        process.start(QStringLiteral(DAYTAB_PROGRAM),
                      {QStringLiteral("--count"), ToQDate(a).toString(Qt::ISODate), ToQDate(b).toString(Qt::ISODate),
                       QStringLiteral("--settings"), file_});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().trimmed().toInt();
    }
    // The number at the start of a count's text ("4 working days\n...").
    static std::optional<int> CountIn(const QString& text)
    {
        bool ok = false;
        const int n = text.section(QLatin1Char(' '), 0, 0).toInt(&ok);
        return ok ? std::optional<int>(n) : std::nullopt;
    }
    QLabel* countLabel() const { return control<QLabel>("RangeCount"); }
    // Turns the month view to d's month with the keys, as far as needed.
    void turnTo(CalendarDate d)
    {
        const auto index = [](CalendarDate m) { return m.year() * 12 + static_cast<int>(m.month()); };
        picture()->setFocus(Qt::OtherFocusReason);
        while (index(state().CurrentMonth) < index(d))
            QTest::keyClick(picture(), Qt::Key_PageDown);
        while (index(state().CurrentMonth) > index(d))
            QTest::keyClick(picture(), Qt::Key_PageUp);
    }
    QPoint centreOf(CalendarDate d) const
    {
        const std::optional<GridCell> cell = grid().cellOf(d);
        EXPECT_TRUE(cell.has_value());
        return cell ? grid().cellPixels(*cell).center() : QPoint();
    }

    QString file_;
};

// Random pairs of days in 2026 and 2027, both orders, the same day twice.
std::vector<std::pair<CalendarDate, CalendarDate>> RandomPairs(std::size_t n)
{
    std::mt19937 random(20260311);
    std::uniform_int_distribution<int> day(0, 729);
    std::vector<std::pair<CalendarDate, CalendarDate>> pairs{{Ymd(2026, 6, 12), Ymd(2026, 6, 12)}};
    while (pairs.size() < n)
        pairs.emplace_back(Ymd(2026, 1, 1) + std::chrono::days{day(random)},
                           Ymd(2026, 1, 1) + std::chrono::days{day(random)});
    return pairs;
}

TEST_F(RangeCountTest, ShiftClickCountsAsTheCommandLineDoes)
{
    EXPECT_TRUE(countLabel()->isHidden());
    for (const auto& [a, b] : RandomPairs(101)) {
        SCOPED_TRACE((ToQDate(a).toString(Qt::ISODate) + QLatin1Char(' ') + ToQDate(b).toString(Qt::ISODate)).toStdString());
        if (a == b)   // a Shift+click on the selected day is a press on it
            continue;
        turnTo(a);
        QTest::mouseClick(picture(), Qt::LeftButton, Qt::NoModifier, centreOf(a));
        if (state().SelectionActive != Flag::kTrue)   // the day was selected already: the press cleared it
            QTest::mouseClick(picture(), Qt::LeftButton, Qt::NoModifier, centreOf(a));
        EXPECT_TRUE(countLabel()->isHidden()) << "a plain press leaves a count on show";
        turnTo(b);
        QTest::mouseClick(picture(), Qt::LeftButton, Qt::ShiftModifier, centreOf(b));
        ASSERT_TRUE(countLabel()->isVisible());
        const int expected = shell(std::min(a, b), std::max(a, b));
        EXPECT_EQ(CountIn(countLabel()->text()), expected) << countLabel()->text().toStdString();
        EXPECT_TRUE(Announcer::LastAnnouncement(*window).endsWith(countLabel()->text()))
            << Announcer::LastAnnouncement(*window).toStdString();
        // The range's cells are framed.
        EXPECT_TRUE(containsColour(shown(), grid().cellPixels(*grid().cellOf(b)), kRed));
    }
}

TEST_F(RangeCountTest, ShiftAndArrowsStretchTheRangeAndMarksRecountIt)
{
    turnTo(Ymd(2026, 6, 1));
    QTest::mouseClick(picture(), Qt::LeftButton, Qt::NoModifier, centreOf(Ymd(2026, 6, 8)));
    picture()->setFocus(Qt::OtherFocusReason);
    struct Step {
        const char* name;
        Qt::Key key;
        CalendarDate reached;
    };
    const Step steps[] = {
        {"Shift+Right", Qt::Key_Right, Ymd(2026, 6, 9)},
        {"Shift+Down", Qt::Key_Down, Ymd(2026, 6, 16)},
        {"Shift+Down again", Qt::Key_Down, Ymd(2026, 6, 23)},
        {"Shift+Up", Qt::Key_Up, Ymd(2026, 6, 16)},
        {"Shift+Left back before the start", Qt::Key_Left, Ymd(2026, 6, 15)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(picture(), step.key, Qt::ShiftModifier);
        ASSERT_TRUE(countLabel()->isVisible());
        EXPECT_EQ(CountIn(countLabel()->text()), shell(Ymd(2026, 6, 8), step.reached)) << countLabel()->text().toStdString();
        EXPECT_TRUE(countLabel()->text().endsWith(ShortDateText(step.reached)));
    }
    // A plain press ends the range; a mark on the selected day, the last of
    // a new range, is counted at once.
    pressCell(2, 4);   // Monday 15 June, a working day
    EXPECT_TRUE(countLabel()->isHidden());
    QTest::mouseClick(picture(), Qt::LeftButton, Qt::ShiftModifier, centreOf(Ymd(2026, 6, 10)));
    const std::optional<int> across = CountIn(countLabel()->text());
    ASSERT_TRUE(across.has_value());
    EXPECT_EQ(*across, shell(Ymd(2026, 6, 10), Ymd(2026, 6, 15)));
    QTest::keyClick(text(2), Qt::Key_N, Qt::AltModifier);   // Non-Working Day on 15 June
    EXPECT_TRUE(IsHoliday(state(), Ymd(2026, 6, 15)));
    EXPECT_EQ(CountIn(countLabel()->text()), *across - 1);
    // What a handler tells goes out together, once the event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(Announcer::LastAnnouncement(*window).endsWith(countLabel()->text()), 10000);
}

TEST_F(RangeCountTest, TheDialogCountsTypedDatesAsTheCommandLineDoes)
{
    const std::vector<std::pair<CalendarDate, CalendarDate>> pairs = RandomPairs(100);
    std::vector<std::pair<CalendarDate, CalendarDate>> counted;
    std::vector<QString> results;
    std::vector<std::string> unexpected;
    const DialogStep chooseEntry = [](QWidget* top) {
        auto* menu = qobject_cast<QMenu*>(top);
        if (menu == nullptr)
            return false;
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("CountWorkingDays"))
                ClickMenuEntry(*menu, *action);
        return true;
    };
    const DialogStep typeDates = [&](QWidget* top) {
        if (top->objectName() != QLatin1String("CountWorkingDaysDialog"))
            return false;
        auto* from = top->findChild<QLineEdit*>(QStringLiteral("CountFrom"));
        auto* to = top->findChild<QLineEdit*>(QStringLiteral("CountTo"));
        auto* result = top->findChild<QLabel*>(QStringLiteral("CountResult"));
        // A box that names no date gets no count and is marked on Enter.
        from->selectAll();
        QTest::keyClicks(from, QStringLiteral("13/45/2026"));
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_TRUE(result->text().isEmpty());
        EXPECT_FALSE(from->toolTip().isEmpty()) << "the box is not marked";
        for (const auto& [a, b] : pairs) {
            // The US short form in one box, ISO in the other, as the start
            // box reads both.
            from->selectAll();
            QTest::keyClicks(from, ShortDateText(a));
            to->selectAll();
            QTest::keyClicks(to, ToQDate(b).toString(Qt::ISODate));
            QTest::keyClick(to, Qt::Key_Return);
            counted.emplace_back(a, b);
            results.push_back(result->text());
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(Announcer::LastAnnouncement(*top).endsWith(result->text()))
            << Announcer::LastAnnouncement(*top).toStdString();
        top->close();
        return true;
    };
    picture()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(PlayDialogs([&] { QTest::keyClick(picture(), Qt::Key_Menu); }, {chooseEntry, typeDates}, unexpected),
              2u);
    EXPECT_TRUE(unexpected.empty());
    ASSERT_EQ(counted.size(), pairs.size());
    for (std::size_t i = 0; i < counted.size(); ++i) {
        const auto [a, b] = counted[i];
        SCOPED_TRACE((ToQDate(a).toString(Qt::ISODate) + QLatin1Char(' ') + ToQDate(b).toString(Qt::ISODate)).toStdString());
        EXPECT_EQ(CountIn(results[i]), shell(std::min(a, b), std::max(a, b))) << results[i].toStdString();
    }
}

} // namespace
} // namespace daytab
