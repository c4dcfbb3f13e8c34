// The working-day calculator: Enter in the start date box or the count box
// writes the date that many working days on into the answer box.
//
// Divisions:
//   Which keys compute
//   The answers, in several locales
//   The count in the locale's digits
//   Questions without an answer
//   Texts the calculator cannot use

#include "gui_helpers.h"

#include "calculator_marks.h"
#include "date_text.h"
#include "test_printers.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QSignalSpy>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace daytab {

namespace {

constexpr CalendarDate kMarch2024 = CalendarDate::fromYmd(2024, 3, 15);
constexpr CalendarDate March(int day) { return CalendarDate::fromYmd(2024, 3, day); }

const QString kSentinel = QStringLiteral("untouched");

class CalculatorTest : public WindowTest {
protected:
    // Types the question, puts the sentinel into the answer box and presses
    // Enter in `box`.  Returns the answer box's text.
    QString ask(QLineEdit* box, const QString& start, const QString& count,
                Qt::Key key = Qt::Key_Return, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        text(1)->setText(start);
        text(2)->setText(count);
        text(3)->setText(kSentinel);
        QTest::keyClick(box, key, modifiers);
        return text(3)->text();
    }
};

// --- Which keys compute ------------------------------------------------------------

struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(CalculatorTest, EveryEnterKeyComputesInBothBoxesAndStillReachesTheBox)
{
    const EnterKey keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier},
        {"Control+Return", Qt::Key_Return, Qt::ControlModifier},
        {"Alt+Return", Qt::Key_Return, Qt::AltModifier},
        {"Shift+Control+Alt+Return", Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier},
        {"Shift+keypad Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier},
        {"Control+keypad Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier},
    };
    open(kMarch2024);
    for (const EnterKey& k : keys) {
        for (int n : {1, 2}) {
            SCOPED_TRACE(testing::Message() << k.name << " in Text" << n);
            QSignalSpy returnPressed(text(n), &QLineEdit::returnPressed);
            EXPECT_EQ(ask(text(n), QStringLiteral("3/8/2024"), QStringLiteral("1"), k.key, k.modifiers),
                      QStringLiteral("3/11/2024"));
            EXPECT_EQ(returnPressed.count(), 1) << "the box did not get the key";
        }
    }
}

TEST_F(CalculatorTest, OtherKeysComputeNothing)
{
    struct OtherKey {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const OtherKey keys[] = {
        {"a letter", Qt::Key_A, Qt::NoModifier},
        {"a digit", Qt::Key_1, Qt::NoModifier},
        {"space", Qt::Key_Space, Qt::NoModifier},
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Up", Qt::Key_Up, Qt::NoModifier},
        {"Down", Qt::Key_Down, Qt::NoModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"F2", Qt::Key_F2, Qt::NoModifier},   // F1 opens the list of keys
        {"Control+M", Qt::Key_M, Qt::ControlModifier},
        {"Control+J", Qt::Key_J, Qt::ControlModifier},
        {"equals", Qt::Key_Equal, Qt::NoModifier},
    };
    open(kMarch2024);
    for (const OtherKey& k : keys) {
        for (int n : {1, 2}) {
            SCOPED_TRACE(testing::Message() << k.name << " in Text" << n);
            EXPECT_EQ(ask(text(n), QStringLiteral("3/8/2024"), QStringLiteral("1"), k.key, k.modifiers), kSentinel);
        }
    }
}

TEST_F(CalculatorTest, OnlyThePressOfEnterComputesNotItsRelease)
{
    open(kMarch2024);
    for (int n : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "Text" << n);
        text(1)->setText(QStringLiteral("3/8/2024"));
        text(2)->setText(QStringLiteral("1"));
        text(3)->setText(kSentinel);
        QTest::keyRelease(text(n), Qt::Key_Return);
        EXPECT_EQ(text(3)->text(), kSentinel);
        QTest::keyPress(text(n), Qt::Key_Return);
        EXPECT_EQ(text(3)->text(), QStringLiteral("3/11/2024"));
        QTest::keyRelease(text(n), Qt::Key_Return);
    }
}

TEST_F(CalculatorTest, EnterInTheAnswerBoxComputesNothing)
{
    open(kMarch2024);
    EXPECT_EQ(ask(text(3), QStringLiteral("3/8/2024"), QStringLiteral("1")), kSentinel);
    EXPECT_EQ(ask(text(3), QStringLiteral("3/8/2024"), QStringLiteral("1"), Qt::Key_Enter, Qt::KeypadModifier),
              kSentinel);
}

TEST_F(CalculatorTest, HeldEnterComputesAgainOnEveryRepeat)
{
    open(kMarch2024);
    for (int n : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "Text" << n);
        ASSERT_EQ(ask(text(n), QStringLiteral("3/8/2024"), QStringLiteral("1")), QStringLiteral("3/11/2024"));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter}) {
            text(3)->setText(kSentinel);
            QKeyEvent repeat(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
                             QStringLiteral("\r"), /*autorep=*/true);
            QApplication::sendEvent(text(n), &repeat);
            EXPECT_EQ(text(3)->text(), QStringLiteral("3/11/2024"));
        }
    }
}

TEST_F(CalculatorTest, FocusStaysInTheBoxAndTheQuestionIsLeftAsTyped)
{
    open(kMarch2024);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (int n : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "Text" << n);
        text(n)->setFocus();
        ASSERT_TRUE(text(n)->hasFocus());
        // A Saturday start moves to Monday for the count, but not in the box.
        EXPECT_EQ(ask(text(n), QStringLiteral(" 3/9/2024 "), QStringLiteral("1 day")), QStringLiteral("3/12/2024"));
        EXPECT_TRUE(text(n)->hasFocus());
        EXPECT_EQ(text(1)->text(), QStringLiteral(" 3/9/2024 "));
        EXPECT_EQ(text(2)->text(), QStringLiteral("1 day"));
    }
}

TEST_F(CalculatorTest, UsesTheWeekendAndHolidaysAsTheyStandAtEachEnter)
{
    open(kMarch2024);
    EXPECT_EQ(ask(text(2), QStringLiteral("3/8/2024"), QStringLiteral("1")), QStringLiteral("3/11/2024"));
    changeSettings([&] { AddHoliday(state(), March(11)); });
    EXPECT_EQ(ask(text(2), QStringLiteral("3/8/2024"), QStringLiteral("1")), QStringLiteral("3/12/2024"));
    changeSettings([&] { state().WeekendDays[3] = Flag::kTrue; });   // Tuesdays
    EXPECT_EQ(ask(text(2), QStringLiteral("3/8/2024"), QStringLiteral("1")), QStringLiteral("3/13/2024"));
    changeSettings([&] { RemoveHoliday(state(), March(11)); });
    changeSettings([&] { state().WeekendDays[3] = Flag::kFalse; });
    EXPECT_EQ(ask(text(2), QStringLiteral("3/8/2024"), QStringLiteral("1")), QStringLiteral("3/11/2024"));
}

// --- The answers, in several locales ------------------------------------------------------

const char* const kLocales[] = {"en_US", "de_DE", "ja_JP", "C"};

struct Question {
    const char* name;
    CalendarDate start;
    const char* startText;   // typed instead of the start's short text, when set
    const char* count;
    std::vector<CalendarDate> holidays;
    const char* weekend;   // seven flags, Sunday first ("1000001" is the default)
    CalendarDate answer;   // null: the answer box keeps its text
};

void PrintTo(const Question& q, std::ostream* os) { *os << q.name; }

std::vector<Question> Questions()
{
    const CalendarDate none;
    return {
        {"FridayPlusOne", March(8), nullptr, "1", {}, nullptr, March(11)},
        {"SaturdayPlusZero", March(9), nullptr, "0", {}, nullptr, March(11)},
        {"SaturdayPlusOne", March(9), nullptr, "1", {}, nullptr, March(12)},
        {"SundayPlusZero", March(10), nullptr, "0", {}, nullptr, March(11)},
        {"FridayPlusFive", March(8), nullptr, "5", {}, nullptr, March(15)},
        {"MondayPlusFive", March(11), nullptr, "5", {}, nullptr, March(18)},
        {"WorkingDayPlusZero", March(6), nullptr, "0", {}, nullptr, March(6)},
        {"FridayPlusOneMondayHoliday", March(8), nullptr, "1", {March(11)}, nullptr, March(12)},
        {"FridayPlusOneTwoHolidays", March(8), nullptr, "1", {March(11), March(12)}, nullptr, March(13)},
        {"HolidayStartPlusZero", March(11), nullptr, "0", {March(11)}, nullptr, March(12)},
        {"HolidayStartPlusOne", March(11), nullptr, "1", {March(11)}, nullptr, March(13)},
        {"HolidayOnASaturdayChangesNothing", March(8), nullptr, "1", {March(9)}, nullptr, March(11)},
        // Back from Friday 8 March, the last working day on or before it.
        {"NegativeCount", March(9), nullptr, "-5", {}, nullptr, March(1)},
        {"EmptyCount", March(9), nullptr, "", {}, nullptr, March(11)},
        {"LettersAsCount", March(9), nullptr, "abc", {}, nullptr, March(11)},
        {"NumberFollowedByAWord", March(8), nullptr, "3 days", {}, nullptr, March(13)},
        {"CountWithLeadingBlanks", March(8), nullptr, "  2", {}, nullptr, March(12)},
        {"IntoTheNextYear", CalendarDate::fromYmd(2024, 12, 27), nullptr, "3", {}, nullptr,
         CalendarDate::fromYmd(2025, 1, 1)},
        {"OntoALeapDay", CalendarDate::fromYmd(2024, 2, 28), nullptr, "1", {}, nullptr,
         CalendarDate::fromYmd(2024, 2, 29)},
        {"WednesdayTheOnlyWorkingDay", March(7), nullptr, "0", {}, "1110111", March(13)},
        {"WednesdayTheOnlyWorkingDayAndAHoliday", March(7), nullptr, "1", {March(13)}, "1110111", March(27)},
        {"SevenDayWeek", March(9), nullptr, "1", {}, "0000000", March(10)},
        {"EmptyStart", none, "", "1", {}, nullptr, none},
        {"LettersAsStart", none, "abc", "1", {}, nullptr, none},
        {"ImpossibleStart", none, "2024-02-30", "1", {}, nullptr, none},
    };
}

class AnswerTest : public CalculatorTest, public testing::WithParamInterface<std::tuple<const char*, Question>> {};

TEST_P(AnswerTest, EnterInEitherBoxGivesTheSameAnswer)
{
    const auto& [localeName, q] = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(localeName)));
    open(kMarch2024);
    for (const CalendarDate d : q.holidays)
        changeSettings([&] { AddHoliday(state(), d); });
    if (q.weekend)
        for (int day = 1; day <= 7; ++day)
            changeSettings([&] { state().WeekendDays[day] = q.weekend[day - 1] == '1' ? Flag::kTrue : Flag::kFalse; });

    const QString start = q.startText ? QString::fromUtf8(q.startText) : ShortDateText(q.start);
    const QString count = QString::fromUtf8(q.count);
    const QString expected = q.answer.isNull() ? kSentinel : ShortDateText(q.answer);
    for (int n : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "Enter in Text" << n << ", start " << start.toStdString());
        EXPECT_EQ(ask(text(n), start, count), expected);
        EXPECT_EQ(text(1)->text(), start);
        EXPECT_EQ(text(2)->text(), count);
    }
    if (!q.answer.isNull()) {
        EXPECT_EQ(ParseDateText(text(3)->text()), q.answer) << "the answer does not read back";
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, AnswerTest, testing::Combine(testing::ValuesIn(kLocales), testing::ValuesIn(Questions())),
                         [](const testing::TestParamInfo<std::tuple<const char*, Question>>& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

struct Pick {
    const char* name;
    int column, row;
    std::vector<CalendarDate> holidays;
    CalendarDate answer;
};

class PickedDateTest : public CalculatorTest, public testing::WithParamInterface<const char*> {};

TEST_P(PickedDateTest, PickedDateAndEnterAnswerWithTheFirstWorkingDayFromIt)
{
    const Pick picks[] = {
        {"working Wednesday", 4, 3, {}, March(6)},
        {"Saturday", 7, 3, {}, March(11)},
        {"Sunday", 1, 4, {}, March(11)},
        {"holiday", 4, 4, {March(13)}, March(14)},
        {"Saturday of the next month", 7, 7, {}, CalendarDate::fromYmd(2024, 4, 8)},
        {"leap day of the previous month", 5, 2, {}, CalendarDate::fromYmd(2024, 2, 29)},
    };
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.name);
        open(kMarch2024);
        for (const CalendarDate d : p.holidays)
            changeSettings([&] { AddHoliday(state(), d); });
        pressCell(p.column, p.row);
        ASSERT_EQ(text(2)->text(), QStringLiteral("0"));
        // The answer box shows on selection what Enter then answers.
        EXPECT_EQ(text(3)->text(), ShortDateText(p.answer)) << "on selection";
        text(3)->setText(kSentinel);
        QTest::keyClick(text(1), Qt::Key_Return);
        EXPECT_EQ(text(3)->text(), ShortDateText(p.answer));
        EXPECT_EQ(ParseDateText(text(3)->text()), p.answer);
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, PickedDateTest, testing::ValuesIn(kLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// --- The count in the locale's digits ------------------------------------------------------

// The count box reads digits as the start box does: the locale's own, the
// full-width ones an input method types, and ASCII ones, in front of words
// or after direction marks.  Friday 8 March 2024 and some working days on.
TEST_F(CalculatorTest, CountInTheLocaleDigitsCountsAsAsciiDigits)
{
    struct Case {
        const char* name;
        const char* locale;
        QString start, count;
        CalendarDate answer;
    };
    const Case cases[] = {
        {"ArabicIndicDigits", "ar_EG", u"\u0668/\u0663/\u0662\u0660\u0662\u0664"_qs, u"\u0663"_qs, March(13)},
        {"ArabicIndicDigitsAfterAMark", "ar_EG", u"8/3/2024"_qs, u"\u200f\u0661\u0660"_qs, March(22)},
        {"AsciiDigitsInArabic", "ar_EG", u"\u0668/\u0663/\u0662\u0660\u0662\u0664"_qs, u"3"_qs, March(13)},
        {"PersianDigitsAndAWord", "fa_IR", u"2024/3/8"_qs, u"\u06f5 \u0631\u0648\u0632"_qs, March(15)},
        {"FullWidthDigit", "ja_JP", u"2024/03/08"_qs, u"\uff15"_qs, March(15)},
        // Five working days back from Friday 8 March.
        {"FullWidthNegativeCount", "ja_JP", u"2024/03/08"_qs, u"\uff0d\uff15"_qs, March(1)},
        {"FullWidthDigitInEnglish", "en_US", u"3/8/2024"_qs, u"\uff12"_qs, March(12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QLocale locale(QString::fromLatin1(c.locale));
        QLocale::setDefault(locale);
        open(kMarch2024);
        EXPECT_EQ(ask(text(2), c.start, c.count), ShortDateText(c.answer, locale));
    }
}

// --- Questions without an answer ----------------------------------------------------------

TEST_F(CalculatorTest, QuestionsWithoutAnAnswerEmptyTheAnswerBoxQuickly)
{
    struct Case {
        const char* name;
        const char* start;
        const char* count;
        bool everyDayWeekend;
    };
    const Case cases[] = {
        {"every weekday a weekend day", "3/8/2024", "1", true},
        {"every weekday a weekend day, count 0", "3/8/2024", "0", true},
        {"answer past the last day", "12/30/9999", "10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(kMarch2024);
        if (c.everyDayWeekend)
            changeSettings([&] { state().WeekendDays.fill(Flag::kTrue); });
        for (int n : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "Text" << n);
            QElapsedTimer timer;
            timer.start();
            EXPECT_EQ(ask(text(n), QString::fromLatin1(c.start), QString::fromLatin1(c.count)), QString());
            EXPECT_LT(timer.elapsed(), 1000);
        }
        // The window goes on answering ordinary questions.
        if (c.everyDayWeekend)
            changeSettings([&] { SetStartupDefaults(state(), state().CurrentMonth); });
        EXPECT_EQ(ask(text(2), QStringLiteral("3/8/2024"), QStringLiteral("1")), QStringLiteral("3/11/2024"));
    }
}

// --- Texts the calculator cannot use ----------------------------------------------------

// A start that names no date, or a count outside -32768..32767, leaves the
// answer as it was and marks the box at fault: its background in the error
// colour, the reason in its tooltip and its accessible description, until
// its text changes.
TEST_F(CalculatorTest, TextThatCannotBeUsedKeepsTheAnswerAndMarksItsBox)
{
    // The example date is isolated, so that it keeps its order in a sentence
    // of the other direction.
    const QString notADate = QStringLiteral("Not a date. Type a date such as \u20683/15/2024\u2069.");
    const QString outOfRange = QStringLiteral("The number of working days must lie from -32768 to 32767.");
    struct Case {
        const char* name;
        QString start, count;
        QString startReason, countReason;   // empty: the box stays unmarked
    };
    const Case cases[] = {
        {"empty start", QString(), QStringLiteral("1"), notADate, {}},
        {"words as start", QStringLiteral("tomorrow"), QStringLiteral("1"), notADate, {}},
        {"impossible start", QStringLiteral("2/30/2024"), QStringLiteral("1"), notADate, {}},
        {"count above the range", QStringLiteral("3/8/2024"), QStringLiteral("40000"), {}, outOfRange},
        {"count below the range", QStringLiteral("3/8/2024"), QStringLiteral("-32769"), {}, outOfRange},
        {"count with a large exponent", QStringLiteral("3/8/2024"), QStringLiteral("1e9"), {}, outOfRange},
        {"both", QStringLiteral("3/32/2024"), QStringLiteral("99999"), notADate, outOfRange},
    };
    open(kMarch2024);
    // Whether the box is drawn in the error colour: most of its pixels are.
    const auto inErrorColour = [](QLineEdit* box) {
        const QImage image = box->grab().toImage();
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                coloured += image.pixelColor(x, y) == CalculatorMarks::errorColour() ? 1 : 0;
        return coloured * 2 > image.width() * image.height();
    };
    ASSERT_FALSE(inErrorColour(text(1)));
    for (const Case& c : cases) {
        for (int n : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << ", Enter in Text" << n);
            EXPECT_EQ(ask(text(n), c.start, c.count), kSentinel);
            for (int box : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "Text" << box);
                const QString& reason = box == 1 ? c.startReason : c.countReason;
                EXPECT_EQ(text(box)->toolTip(), reason);
                EXPECT_EQ(QAccessible::queryAccessibleInterface(text(box))->text(QAccessible::Description), reason);
                EXPECT_EQ(inErrorColour(text(box)), !reason.isEmpty());
            }
        }
        // Typing in a box takes its mark off, and only its own.
        QLineEdit* const marked = c.startReason.isEmpty() ? text(2) : text(1);
        QTest::keyClick(marked, Qt::Key_End);
        QTest::keyClick(marked, Qt::Key_1);
        EXPECT_EQ(marked->toolTip(), QString());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(marked)->text(QAccessible::Description), QString());
        EXPECT_FALSE(inErrorColour(marked));
        if (!c.startReason.isEmpty() && !c.countReason.isEmpty()) {
            EXPECT_EQ(text(2)->toolTip(), outOfRange) << "the count box lost its mark too";
        }
        // A date picked in the grid fills both boxes anew: no mark is left.
        pressCell(4, 3);
        EXPECT_EQ(text(1)->toolTip(), QString());
        EXPECT_EQ(text(2)->toolTip(), QString());
        pressCell(4, 3);   // and off again
    }
}

// A mark changes the settings through their owner, and everything that
// asks the owner's working-day rules sees it at once, without an Enter or a
// redraw of its own: the answer to the question the calculator shows, the
// cell's tooltip and what a screen reader is told of the cell.
struct MarkSeenCase {
    const char* name;
    int column, row;             // the cell selected, in March 2024 (row 1: the weekday)
    int choice;                  // 0 "Working Day", 1 "Non-Working Day"
    const char* start;           // the calculator's question, with a count of 1
    const char* before;          // its answer before the mark
    const char* after;           // and after it
    int seenColumn, seenRow;     // the cell whose tooltip and description are read
    const char* tooltip;
    const char* description;     // what a screen reader is told of it
};

void PrintTo(const MarkSeenCase& c, std::ostream* os) { *os << c.name; }

class MarkSeenTest : public CalculatorTest, public testing::WithParamInterface<MarkSeenCase> {};

TEST_P(MarkSeenTest, ByTheAnswerTheTooltipAndTheReader)
{
    const MarkSeenCase& c = GetParam();
    open(kMarch2024);
    pressCell(c.column, c.row);
    text(1)->setText(QString::fromLatin1(c.start));
    text(2)->setText(QStringLiteral("1"));
    QTest::keyClick(text(2), Qt::Key_Return);
    ASSERT_EQ(text(3)->text(), QString::fromLatin1(c.before));

    clickChoice(c.choice);
    EXPECT_EQ(text(3)->text(), QString::fromLatin1(c.after));
    const QPoint at = cellCentre(c.seenColumn, c.seenRow);
    QHelpEvent help(QEvent::ToolTip, at, picture()->mapToGlobal(at));
    QApplication::sendEvent(picture(), &help);
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), QString::fromUtf8(c.tooltip));
    QToolTip::hideText();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(picture());
    ASSERT_NE(view, nullptr);
    QAccessibleInterface* cell = view->child((c.seenRow - 2) * 7 + c.seenColumn - 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Description), QString::fromUtf8(c.description));
}

// March 2024 starts on a Friday: its third week row (row 4) runs from Sunday
// the 10th to Saturday the 16th.
const MarkSeenCase kMarksSeen[] = {
    {"WednesdayMadeWeekend", 4, 1, 1, "3/12/2024", "3/13/2024", "3/14/2024", 4, 4, "Week 11", "non-working day"},
    {"DateMadeHoliday", 4, 4, 1, "3/12/2024", "3/13/2024", "3/14/2024", 4, 4, "Week 11", "non-working day"},
    {"SaturdayMadeWorking", 7, 4, 0, "3/15/2024", "3/18/2024", "3/16/2024", 7, 4,
     "Saturday, March 16, 2024: working day (worked weekend day)\nWeek 11", "working day (worked weekend day)"},
};

INSTANTIATE_TEST_SUITE_P(Calculator, MarkSeenTest, testing::ValuesIn(kMarksSeen),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace daytab
