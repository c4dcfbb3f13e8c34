// Hostile texts typed into the calculator's boxes: the window answers or
// leaves the answer box alone, quickly, and stays usable.

#include "date_text.h"
#include "gui_helpers.h"
#include "test_printers.h"

#include <QElapsedTimer>

namespace daytab {

namespace {

// BadStart and BadCount leave the answer box alone and mark the box at fault.
enum class Outcome { BadStart, BadCount, NoAnswer, Answer };

struct HostileCase {
    const char* name;
    QString start;    // typed into Text1
    QString count;    // typed into Text2
    Outcome outcome;
    QString answer;   // for Outcome::Answer, in en_US
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

const QString kSentinel = QStringLiteral("sentinel");

std::vector<HostileCase> HostileCases()
{
    const QString wednesday = QStringLiteral("3/6/2024");
    return {
        {"EmptyCount", wednesday, QString(), Outcome::Answer, wednesday},
        {"BlankCount", wednesday, QStringLiteral("    "), Outcome::Answer, wednesday},
        {"MinusZero", wednesday, QStringLiteral("-0"), Outcome::Answer, wednesday},
        {"Fraction", wednesday, QStringLiteral("2.9"), Outcome::Answer, QStringLiteral("3/8/2024")},
        // Cut to -2: two working days back.
        {"NegativeFraction", wednesday, QStringLiteral("-2.9"), Outcome::Answer, QStringLiteral("3/4/2024")},
        {"Letters", wednesday, QStringLiteral("abc"), Outcome::Answer, wednesday},
        {"HugeNumber", wednesday, QStringLiteral("99999999999999999999999"), Outcome::BadCount, {}},
        {"Exponent", wednesday, QStringLiteral("1e9"), Outcome::BadCount, {}},
        {"JustAboveRange", wednesday, QStringLiteral("32768"), Outcome::BadCount, {}},
        // As numpy.busday_offset("2024-03-06", -32768, roll="backward") answers.
        {"LowestCount", wednesday, QStringLiteral("-32768"), Outcome::Answer, QStringLiteral("7/29/1898")},
        // 30000 characters: a line edit holds at most 32767.
        {"LongLineOfDigits", wednesday, QString(30000, QLatin1Char('9')), Outcome::BadCount, {}},
        {"LongLineOfLetters", wednesday, QString(30000, QLatin1Char('x')), Outcome::Answer, wednesday},
        // What an input method types for 5: five working days on.
        {"FullwidthDigit", wednesday, QStringLiteral("\uFF15"), Outcome::Answer, QStringLiteral("3/13/2024")},
        {"ControlCharacters", wednesday, QStringLiteral("\x01\x02\x1b"), Outcome::Answer, wednesday},
        {"NulCharacter", wednesday, QString(QChar(0)) + QStringLiteral("5"), Outcome::Answer, wednesday},
        {"EmptyStart", QString(), QStringLiteral("1"), Outcome::BadStart, {}},
        {"BlankStart", QStringLiteral("   "), QStringLiteral("1"), Outcome::BadStart, {}},
        {"LettersAsStart", QStringLiteral("tomorrow"), QStringLiteral("1"), Outcome::BadStart, {}},
        {"LongStart", QString(30000, QLatin1Char('1')), QStringLiteral("1"), Outcome::BadStart, {}},
        {"ImpossibleStart", QStringLiteral("2/30/2024"), QStringLiteral("1"), Outcome::BadStart, {}},
        {"ControlCharactersInStart", QStringLiteral("3/6\x01/2024"), QStringLiteral("1"), Outcome::BadStart, {}},
        {"NonAsciiStart", QStringLiteral("3\u00A0/6/2024\u200B"), QStringLiteral("1"), Outcome::BadStart, {}},
        {"FirstSupportedDay", QStringLiteral("1/1/0001"), QStringLiteral("1"), Outcome::Answer,
         QStringLiteral("1/2/0001")},
        {"LastSupportedDay", QStringLiteral("12/31/9999"), QStringLiteral("0"), Outcome::Answer,
         QStringLiteral("12/31/9999")},
        {"PastTheLastSupportedDay", QStringLiteral("12/31/9999"), QStringLiteral("1"), Outcome::NoAnswer, {}},
        {"LargestCountNearTheEnd", QStringLiteral("1/1/9900"), QStringLiteral("32767"), Outcome::NoAnswer, {}},
        {"YearTenThousand", QStringLiteral("1/1/10000"), QStringLiteral("1"), Outcome::BadStart, {}},
    };
}

class HostileInputTest : public WindowTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileInputTest, AnswersOrLeavesTheAnswerAloneQuickly)
{
    const HostileCase& c = GetParam();
    open(CalendarDate::fromYmd(2024, 3, 1));
    for (QLineEdit* box : {text(1), text(2)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        text(1)->setText(c.start);
        text(2)->setText(c.count);
        text(3)->setText(kSentinel);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_LT(timer.elapsed(), 2000);
        switch (c.outcome) {
        case Outcome::BadStart:
        case Outcome::BadCount: {
            EXPECT_EQ(text(3)->text(), kSentinel);
            QLineEdit* const marked = c.outcome == Outcome::BadStart ? text(1) : text(2);
            QLineEdit* const other = c.outcome == Outcome::BadStart ? text(2) : text(1);
            EXPECT_FALSE(marked->toolTip().isEmpty()) << "the box at fault is not marked";
            EXPECT_EQ(marked->accessibleDescription(), marked->toolTip());
            EXPECT_TRUE(other->toolTip().isEmpty()) << "the other box is marked";
            break;
        }
        case Outcome::NoAnswer:
            EXPECT_EQ(text(3)->text(), QString());
            break;
        case Outcome::Answer:
            EXPECT_EQ(text(3)->text(), c.answer);
            break;
        }
        // The boxes keep what was typed.
        EXPECT_EQ(text(1)->text(), c.start);
        EXPECT_EQ(text(2)->text(), c.count);
    }

    // Still usable: an ordinary question gets its answer.
    text(1)->setText(QStringLiteral("3/8/2024"));
    text(2)->setText(QStringLiteral("1"));
    QTest::keyClick(text(2), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(text(3)->text(), QStringLiteral("3/11/2024"));
}

INSTANTIATE_TEST_SUITE_P(Calculator, HostileInputTest, testing::ValuesIn(HostileCases()),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace daytab
