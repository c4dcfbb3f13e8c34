// Printing through the window: the month view's menu, the question what to
// print, the file dialog, and the PDF file read back with poppler's tools
// (pdfinfo, pdftotext, pdftoppm) as a reader of the file would see it.
// Divisions:
//   poppler's tools             a tool's output, Word and the boxes of words
//   PrintTest                   the fixture: the window in a language on a
//                               region's holidays, the steps of the menu, the
//                               question, the file dialog and a box, the page
//                               rendered
//   what is printed             the year planner, the month alone, week
//                               numbers and today, make-up working days
//   the file                    replaced only after the question; a failed
//                               write reported

#include "fault_injection.h"
#include "gui_helpers.h"
#include "print_actions.h"
#include "region_data.h"
#include "translations.h"
#include "user_preferences.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>

namespace daytab {

namespace {

const QString kFolder = QStringLiteral(DAYTAB_TRANSLATIONS_DIR);

// What a poppler tool prints for `pdf`.
QString RunTool(const QString& tool, QStringList arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word's box on the page, in points, as pdftotext -bbox finds it.
struct Word {
    QString text;
    QRectF box;
};

std::vector<Word> Words(const QString& pdf)
{
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QString::fromLatin1(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({m.captured(5), QRectF(from, to)});
    }
    return words;
}

// The boxes of the words that read `text`.
std::vector<QRectF> Find(const std::vector<Word>& words, const QString& text)
{
    std::vector<QRectF> found;
    for (const Word& w : words) {
        if (w.text == text)
            found.push_back(w.box);
    }
    return found;
}

using Step = DialogStep;

class PrintTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_NE(test::FaultHits(), -1) << "the fault library is not loaded";
    }
    void TearDown() override
    {
        unsetenv("DAYTAB_FAULT");
        window.reset();
        translations.reset();
        SetRegionNameLanguage(QString());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        WindowTest::TearDown();
    }

    // The window in `locale`'s language on `today`'s month (March 2027),
    // with the public holidays of `region` (Bavaria's) and two named days
    // of the user's.
    void openIn(const QLocale& locale, CalendarDate today = CalendarDate::fromYmd(2027, 3, 15),
                const char16_t* region = u"DE-BY")
    {
        QLocale::setDefault(locale);
        translations = std::make_unique<Translations>(locale, kFolder);
        // The region's holidays named in that language, as the program
        // names them once its translation is chosen.
        SetRegionNameLanguage(translations->language());
        open(today);
        state().Region = *LoadRegion(region);
        AddHoliday(state(), CalendarDate::fromYmd(2027, 8, 20), "Company offsite");
        AddHoliday(state(), CalendarDate::fromYmd(2027, 3, 10), "Inventory day");
        AddHoliday(state(), CalendarDate::fromYmd(2027, 3, 11));
        window->RedrawMonthView();
    }

    QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromUtf8(name)); }

    void rightClickGrid() const
    {
        const QPoint at = picture()->mapTo(window.get(), cellCentre(4, 3));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    }

    // Steps: the month view's menu with one of its entries chosen.
    static Step choose(const char* actionName)
    {
        return [actionName](QWidget* top) {
            auto* menu = qobject_cast<QMenu*>(top);
            if (menu == nullptr)
                return false;
            for (QAction* action : menu->actions()) {
                if (action->objectName() == QLatin1String(actionName)) {
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                    return true;
                }
            }
            return false;
        };
    }
    // The question what to print, answered with the button `buttonName`.
    Step answer(const char* buttonName)
    {
        return [=, this](QWidget* top) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || box->objectName() != QLatin1String("PrintoutQuestion"))
                return false;
            auto* button = box->findChild<QPushButton*>(QString::fromLatin1(buttonName));
            if (button == nullptr)
                return false;
            choices.push_back(button->text());
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        };
    }
    // The file dialog, filled in with `file` and accepted with Enter; when
    // it `asks` before it replaces the file, the next step answers.
    Step fileDialog(const QString& file, bool asks = false)
    {
        return [=, this](QWidget* top) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (dialog == nullptr)
                return false;
            EXPECT_EQ(dialog->objectName(), QLatin1String("ExportPdfDialog"));
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "the file dialog is not Qt's own";
                dialog->reject();
                return true;
            }
            offered.push_back(name->text());
            name->setText(file);
            if (!asks) {
                QTest::keyClick(name, Qt::Key_Return);
                return true;
            }
            // Enter once this step is done, so that the steps go on with the
            // question it opens.
            QCoreApplication::postEvent(name, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(name, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
            return true;
        };
    }
    // A message box, read and answered with `button`.
    Step messageBox(QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        return [=, this](QWidget* top) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box == nullptr || box->button(button) == nullptr)
                return false;
            messages.push_back(box->text());
            box->button(button)->click();
            return true;
        };
    }
    static Step cancelFileDialog()
    {
        return [](QWidget* top) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (dialog == nullptr)
                return false;
            dialog->reject();
            return true;
        };
    }

    // Exports through the menu: the entry, the question, the file dialog
    // and then `more`.
    std::size_t exportPdf(const char* what, const QString& file, std::vector<Step> more = {})
    {
        std::vector<Step> steps{choose("ExportPdf"), answer(what), fileDialog(file, !more.empty())};
        steps.insert(steps.end(), more.begin(), more.end());
        return PlayDialogs([&] { rightClickGrid(); }, steps, unexpected);
    }

    // scripts/screenshot.sh keeps the printouts for the README: into the
    // folder DAYTAB_KEEP_PRINTOUTS names, if set.
    static void keep(const QString& pdf)
    {
        const QString into = qEnvironmentVariable("DAYTAB_KEEP_PRINTOUTS");
        if (into.isEmpty())
            return;
        const QString copy = QDir(into).filePath(QFileInfo(pdf).fileName());
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(pdf, copy)) << copy.toStdString();
    }

    // The pixel of the page rendered at `dpi` at a point (in points).
    static QRgb PixelAt(const QImage& page, QPointF at, int dpi)
    {
        return page.pixel((at * dpi / 72.0).toPoint());
    }
    QImage render(const QString& pdf, int dpi) const
    {
        const QString prefix = QDir(folder.path()).filePath(QStringLiteral("page"));
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-singlefile"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }

    QTemporaryDir folder;
    std::unique_ptr<Translations> translations;
    std::vector<std::string> unexpected;
    std::vector<QString> choices;
    std::vector<QString> offered;
    std::vector<QString> messages;
};

// The year planner in the user's language: one A4 page in landscape with
// the twelve months' names, the holidays' names and the region's, as a PDF
// reader shows them.
TEST_F(PrintTest, YearPlannerIsOneLandscapeA4PageInTheUsersLanguage)
{
    struct Row {
        const char* name;
        QLocale locale;
        QStringList months;           // January to December, as the language names them
        QStringList named;            // names the planner lists
        bool rightToLeft = false;     // January at the top right
    };
    const Row rows[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedStates),
         {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"},
         {"Company offsite", "Inventory day", "Epiphany", "Corpus Christi", "Boxing Day"}},
        {"German", QLocale(QLocale::German, QLocale::Germany),
         {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
          "November", "Dezember"},
         {"Company offsite", "Inventory day", "Fronleichnam (gesetzlicher Feiertag, DE-BY)", "2. Weihnachtstag"}},
        {"Hebrew", QLocale(QLocale::Hebrew, QLocale::Israel),
         {"ינואר", "פברואר", "מרץ", "אפריל", "מאי", "יוני", "יולי", "אוגוסט", "ספטמבר", "אוקטובר", "נובמבר",
          "דצמבר"},
         {"Company offsite", "Inventory day"},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        openIn(row.locale);
        const QString pdf = path(row.name) + QStringLiteral(".pdf");
        EXPECT_EQ(exportPdf("PrintYear", pdf), 3u);
        EXPECT_TRUE(unexpected.empty()) << unexpected.front();
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        ASSERT_TRUE(QFile::exists(pdf));
        keep(pdf);
        EXPECT_EQ(offered, std::vector<QString>{QStringLiteral("daytab-2027.pdf")});

        const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n")))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+(841.89|842) x (595.28|595) pts \\(A4\\)"))))
            << info.toStdString();
        const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.section(u'\n', 0, 0).contains(QStringLiteral("2027"))) << "the title";
        for (const QString& month : row.months)
            EXPECT_TRUE(text.contains(month)) << month.toStdString();
        for (const QString& name : row.named)
            EXPECT_TRUE(text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
        // Months in reading order: January to December, four to a row,
        // from the right in a right-to-left language: where each name stands
        // in the text as laid out on the page (its line, and its column on
        // the line).
        const QStringList lines = text.split(u'\n');
        QList<QPoint> places;
        for (const QString& month : row.months) {
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(month),
                                          QRegularExpression::UseUnicodePropertiesOption);
            QPoint place(-1, -1);
            for (qsizetype line = 0; line < lines.size() && place.y() < 0; ++line) {
                if (const QRegularExpressionMatch m = word.match(lines[line]); m.hasMatch())
                    place = QPoint(static_cast<int>(m.capturedStart()), static_cast<int>(line));
            }
            EXPECT_GE(place.y(), 0) << month.toStdString();
            places << place;
        }
        for (int m = 1; m < 12; ++m) {
            if (m % 4 == 0) {
                EXPECT_LT(places[m - 1].y(), places[m].y()) << m;
                continue;
            }
            EXPECT_EQ(places[m - 1].y(), places[m].y()) << m;
            if (row.rightToLeft)
                EXPECT_GT(places[m - 1].x(), places[m].x()) << m;
            else
                EXPECT_LT(places[m - 1].x(), places[m].x()) << m;
        }
        window.reset();
        translations.reset();
        offered.clear();
    }
}

// The month alone: its title, its named days and none of the other months',
// its weekends and holidays shaded as the window shades them.
TEST_F(PrintTest, MonthPrintShowsTheMonthShadedAsTheWindowDoes)
{
    openIn(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString pdf = path("march.pdf");
    EXPECT_EQ(exportPdf("PrintMonth", pdf), 3u);
    keep(pdf);
    EXPECT_EQ(choices, std::vector<QString>{QStringLiteral("&Month: March 2027")});
    EXPECT_EQ(offered, std::vector<QString>{QStringLiteral("daytab-2027-03.pdf")});
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n")))) << info.toStdString();
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("March 2027")));
    EXPECT_TRUE(text.contains(QStringLiteral("Inventory day")));
    EXPECT_TRUE(text.contains(QStringLiteral("Good Friday")));
    EXPECT_FALSE(text.contains(QStringLiteral("Company offsite"))) << "August's";
    EXPECT_FALSE(text.contains(QStringLiteral("Epiphany"))) << "January's";

    // Each day number's cell, sampled beside the number: light grey for
    // the weekend, the holidays listed or not, Good Friday and Easter Monday,
    // white for working days.  28 February to 10 April: these numbers appear once.
    struct Cell {
        const char* day;
        QRgb shade;
    };
    const QRgb grey = qRgb(192, 192, 192), white = qRgb(255, 255, 255);
    const Cell cells[] = {{"10", grey}, {"11", grey}, {"12", white}, {"13", grey}, {"14", grey},
                          {"15", white}, {"24", white}, {"26", grey}, {"29", grey}, {"30", white}, {"16", white}};
    const std::vector<Word> words = Words(pdf);
    constexpr int kDpi = 100;
    const QImage page = render(pdf, kDpi);
    ASSERT_FALSE(page.isNull());
    for (const Cell& cell : cells) {
        const std::vector<QRectF> boxes = Find(words, QString::fromLatin1(cell.day));
        ASSERT_EQ(boxes.size(), 1u) << cell.day;
        const QRectF& box = boxes.front();
        const QPointF beside(box.right() + box.height(), box.center().y());
        EXPECT_EQ(QColor(PixelAt(page, beside, kDpi)).name(), QColor(cell.shade).name()) << cell.day;
    }
}

// With the window's week numbers on, the printed month has them too,
// beside the rows as on screen, and today's mark.
TEST_F(PrintTest, WeekNumbersAndTodayPrintAsTheWindowShowsThem)
{
    openIn(QLocale(QLocale::English, QLocale::UnitedStates));
    SetWeekNumbersPreferred(true);
    const QString pdf = path("weeks.pdf");
    EXPECT_EQ(exportPdf("PrintMonth", pdf), 3u);
    SetWeekNumbersPreferred(false);
    keep(pdf);
    const std::vector<Word> words = Words(pdf);
    const std::vector<QRectF> sunday = Find(words, QStringLiteral("Sun"));
    const std::vector<QRectF> heading = Find(words, QStringLiteral("W"));
    ASSERT_EQ(sunday.size(), 1u);
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_LT(heading[0].right(), sunday[0].left()) << "the week column stands before Sunday's";
    // ISO 8601 (Python's date(2027, 3, d).isocalendar() for d = 1, 8, .. 29):
    // weeks 9 to 13, each on its row, in the column of the heading.
    double above = heading[0].top();
    for (const char* week : {"9", "10", "11", "12", "13"}) {
        std::vector<QRectF> inColumn;
        for (const QRectF& box : Find(words, QString::fromLatin1(week))) {
            if (box.right() < sunday[0].left())
                inColumn.push_back(box);
        }
        ASSERT_EQ(inColumn.size(), 1u) << week;
        EXPECT_GT(inColumn[0].top(), above) << week;
        above = inColumn[0].top();
    }
    // Today, 15 March: the dark blue bar under its number.
    const std::vector<QRectF> today = Find(words, QStringLiteral("15"));
    ASSERT_FALSE(today.empty());
    constexpr int kDpi = 100;
    const QImage page = render(pdf, kDpi);
    bool bar = false;
    for (const QRectF& box : today) {
        for (double y = box.bottom(); y < box.top() + 3 * box.height(); y += 0.5)
            bar = bar || PixelAt(page, QPointF(box.center().x(), y), kDpi) == qRgb(0, 0, 128);
    }
    EXPECT_TRUE(bar);
}

// A make-up working day of the region prints as the window draws it: white,
// with the green mark of a working date, and listed by its name.
TEST_F(PrintTest, MakeUpWorkingDaysPrintWithTheirMark)
{
    openIn(QLocale(QLocale::English, QLocale::UnitedStates), CalendarDate::fromYmd(2026, 2, 2), u"CN");
    const QString pdf = path("february.pdf");
    EXPECT_EQ(exportPdf("PrintMonth", pdf), 3u);
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("2/14/2026\\s+working day \\(make-up day, CN\\)"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("2/28/2026\\s+working day \\(make-up day, CN\\)"))))
        << text.toStdString();

    // 1 February to 7 March: each number once.  Saturday the 14th and the
    // 28th are worked, the 15th to the 23rd the Spring Festival's days off.
    struct Cell {
        const char* day;
        QRgb shade;
        bool marked;   // the green square of a working date somewhere in the cell
    };
    const QRgb grey = qRgb(192, 192, 192), white = qRgb(255, 255, 255);
    const Cell cells[] = {{"14", white, true}, {"28", white, true}, {"13", white, false},
                          {"16", grey, false}, {"21", grey, false}, {"7", grey, false}};
    const std::vector<Word> words = Words(pdf);
    constexpr int kDpi = 100;
    const QImage page = render(pdf, kDpi);
    ASSERT_FALSE(page.isNull());
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.day);
        const std::vector<QRectF> boxes = Find(words, QString::fromLatin1(cell.day));
        ASSERT_EQ(boxes.size(), 1u);
        const QRectF& box = boxes.front();
        EXPECT_EQ(QColor(PixelAt(page, QPointF(box.right() + box.height(), box.center().y()), kDpi)).name(),
                  QColor(cell.shade).name());
        // The cell's lower part, beside and below the number (a cell is
        // about three numbers high).
        bool green = false;
        for (double x = box.left(); x < box.left() + 3 * box.height(); x += 0.5) {
            for (double y = box.bottom(); y < box.top() + 3 * box.height(); y += 0.5)
                green = green || PixelAt(page, QPointF(x, y), kDpi) == qRgb(0, 128, 0);
        }
        EXPECT_EQ(green, cell.marked);
    }
}

// The file dialog's question before it replaces a file: No keeps the file
// and the dialog, Yes writes the new one.
TEST_F(PrintTest, AnExistingFileIsReplacedOnlyAfterTheQuestion)
{
    openIn(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString pdf = path("taken.pdf");
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    EXPECT_EQ(exportPdf("PrintYear", pdf, {messageBox(QMessageBox::No), cancelFileDialog()}), 5u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("taken.pdf"))) << messages[0].toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();

    EXPECT_EQ(exportPdf("PrintYear", pdf, {messageBox(QMessageBox::Yes)}), 4u);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("%PDF-"));
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// A write that fails is told in a box with the reason, and no file is left
// that could pass for the printout.
TEST_F(PrintTest, AFailedWriteIsReportedNotTakenForSuccess)
{
    struct Row {
        const char* name;
        const char* fault;   // DAYTAB_FAULT, or none
        const char* file;    // where the PDF is to go, in the test's folder
        const char* reason;  // in the box
    };
    const Row rows[] = {
        {"disk full", "call=write,errno=28", "full.pdf", "No space left on device"},
        {"sync fails", "call=sync,errno=5", "unsynced.pdf", "Input/output error"},
        // A file stands where the folder would be: refused even to root.
        {"folder is a file", nullptr, "plain/out.pdf", "Not a directory"},
    };
    openIn(QLocale(QLocale::English, QLocale::UnitedStates));
    QFile plain(path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        const QString target = path(row.file);
        if (row.fault != nullptr) {
            const std::string fault = std::string(row.fault) + ",dir=" + folder.path().toStdString() + ",id=" + row.name;
            setenv("DAYTAB_FAULT", fault.c_str(), 1);
        }
        // The injectable way in: the file name given, as the dialog gives it.
        auto* actions = window->findChild<PrintActions*>(QStringLiteral("PrintActions"));
        ASSERT_NE(actions, nullptr);
        Printout printout;
        printout.month = state().CurrentMonth;
        bool written = true;
        PlayDialogs([&] { written = actions->writePdf(printout, target); }, {messageBox()}, unexpected);
        const long hits = test::FaultHits();
        unsetenv("DAYTAB_FAULT");
        EXPECT_FALSE(written);
        if (row.fault != nullptr) {
            EXPECT_GT(hits, 0) << "the fault was never met";
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("Cannot write the PDF file"))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(row.reason))) << messages[0].toStdString();
        EXPECT_FALSE(QFile::exists(target));
    }
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

} // namespace

} // namespace daytab
