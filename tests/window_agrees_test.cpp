// The window gives the shell's answers and shows what the user just did:
// it starts with the saved settings, answers again after every change of
// them, counts back for a negative count as --subtract does, and brings a
// typed start's month into view.  Through real events and the real program.
//
// Divisions:
//   Start-up                          the saved settings, a file to import
//   The answer follows every change
//   Counting back
//   The start's month
//   Save over a link whose file is gone
//   A second window

#include "calendar.h"
#include "gui_helpers.h"
#include "holiday_list_dialog.h"
#include "import_preview_dialog.h"
#include "ui/announcer.h"
#include "settings_file_notice.h"
#include "window_cascade.h"
#include "text/date_text.h"
#include "text/iso_date.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTableView>

#include <csignal>

namespace daytab {
namespace {

// Saturday and Sunday off; 1 and 2 April 2027 (Thursday, Friday) on the
// list; Bavaria's public holidays (Easter Monday, 29 March 2027).
const QByteArray kSavedFile = "--- Weekends ----------\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\ntrue\r\n"
                              "--- Holidays ----------\r\n2\r\n4/1/2027\r\n4/2/2027\r\n"
                              "--- Region ----------\r\nDE-BY\r\n";

class WindowAgreesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    SettingsFileFolders folders() const { return {folder.path(), QDir(folder.path()).filePath(QStringLiteral("user"))}; }
    QString filePath() const { return QDir(folder.path()).filePath(QStringLiteral("daytab.dat")); }
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Opens the window on `today` with the test's folder as where the
    // settings file lies; the boxes it showed meanwhile.
    std::vector<SeenBox> openWithFile(CalendarDate today)
    {
        return DialogsDuring([&] { open(today, folders()); });
    }

    // The shell's answer for the same settings file.
    QString shellAnswer(const QStringList& arguments) const
    {
        QProcess shell;
        shell.start(QStringLiteral(DAYTAB_PROGRAM), QStringList{QStringLiteral("--settings"), filePath()} + arguments);
        EXPECT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
    }

    // Types a start and a count and presses Enter in the count box; the
    // answer as an ISO date ("" for none).
    QString ask(const QString& start, const QString& count) const
    {
        text(1)->setText(start);
        text(2)->setText(count);
        QTest::keyClick(text(2), Qt::Key_Return);
        return isoOf(text(3)->text());
    }
    static QString isoOf(const QString& shortText)
    {
        const CalendarDate d = ParseDateText(shortText);
        if (d.isNull())
            return QString();
        char iso[kIsoDateLength];
        WriteIsoDate(d, iso);
        return QString::fromLatin1(iso, kIsoDateLength);
    }
    QString noticeText() const { return control<SettingsFileNotice>("SettingsFileNotice")->text(); }

    QTemporaryDir folder;
};

// --- Start-up ----------------------------------------------------------------------

TEST_F(WindowAgreesTest, StartsWithTheSavedRegionAndListAndGivesTheShellsAnswer)
{
    writeFile(kSavedFile);
    EXPECT_TRUE(openWithFile(Ymd(2027, 3, 22)).empty()) << "a box came up at start-up";
    EXPECT_EQ(noticeText(), QString());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(state().Region.code, "DE-BY");
    EXPECT_EQ(state().HolidayCount, 2);
    // 22 March 2027 + 15: past Good Friday, Easter Monday and the two
    // listed days.
    const QString shell = shellAnswer({QStringLiteral("--add"), QStringLiteral("15"), QStringLiteral("2027-03-22")});
    EXPECT_EQ(shell, QStringLiteral("2027-04-16"));
    EXPECT_EQ(ask(ShortDateText(Ymd(2027, 3, 22)), QStringLiteral("15")), shell);
    // Nothing to save: the window shows what the file holds.
    EXPECT_TRUE(DialogsDuring([&] { window->close(); }).empty());
}

TEST_F(WindowAgreesTest, ADamagedFileStartsWithTheDefaultsAndANoticeUntilReadWorks)
{
    writeFile("--- Weekends ----------\r\nmaybe\r\n");
    const int plainHeight = [&] {
        open(Ymd(2027, 3, 22));
        return window->height();
    }();
    EXPECT_TRUE(openWithFile(Ymd(2027, 3, 22)).empty()) << "a box came up before the user did anything";
    EXPECT_EQ(state().WeekendDays[1], Flag::kTrue);
    EXPECT_EQ(state().WeekendDays[7], Flag::kTrue);
    EXPECT_EQ(state().HolidayCount, 0);
    EXPECT_FALSE(window->isWindowModified());
    // The notice names the file and the line, and says what the window counts.
    const QString notice = noticeText();
    EXPECT_TRUE(notice.contains(QStringLiteral("daytab.dat"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("line 2"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Saturday and Sunday off and no holidays"))) << notice.toStdString();
    auto* box = control<SettingsFileNotice>("SettingsFileNotice");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->accessibleDescription(), notice);
    // Told to a screen reader without a box or a move of the focus.
    EXPECT_EQ(Announcer::LastAnnouncement(*window), notice);
    EXPECT_EQ(window->focusWidget(), control("Command1_0"));
    // The window grows by the notice, which lies below everything else.
    EXPECT_EQ(window->height(), plainHeight + box->height());
    EXPECT_EQ(box->y(), plainHeight);
    EXPECT_GE(control<QLabel>("SettingsFileNoticeText")->height(),
              control<QLabel>("SettingsFileNoticeText")->heightForWidth(
                  control<QLabel>("SettingsFileNoticeText")->width()));

    // The file is not overwritten unasked: Save asks, and Cancel keeps it.
    const std::vector<SeenBox> asked = DialogsDuring([&] { QTest::mouseClick(control<QPushButton>("Command2_1"), Qt::LeftButton); });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].buttonTexts.contains(QStringLiteral("Replace")));
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("--- Weekends ----------\r\nmaybe\r\n"));

    // Mended and read: the notice goes and the window takes its size again.
    writeFile(kSavedFile);
    EXPECT_TRUE(DialogsDuring([&] { QTest::mouseClick(control<QPushButton>("Command2_2"), Qt::LeftButton); }).empty());
    EXPECT_EQ(noticeText(), QString());
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(window->height(), plainHeight);
    EXPECT_EQ(state().Region.code, "DE-BY");
}

// A calendar file opened from a file manager (the program started with it)
// is previewed against the saved list, which the window has read by then.
TEST_F(WindowAgreesTest, ACalendarFileOpenedAtStartSeesTheSavedList)
{
    writeFile(kSavedFile);
    const QString ics = QDir(folder.path()).filePath(QStringLiteral("easter.ics"));
    {
        QFile file(ics);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                   "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270401\r\nDTEND;VALUE=DATE:20270403\r\nEND:VEVENT\r\n"
                   "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20270406\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    QString counts, room;
    std::vector<std::string> unexpected;
    PlayDialogs(
        [&] {
            open(Ymd(2027, 3, 22), folders());
            window->ImportAtStart(ics);
            QTest::qWait(0);
        },
        {[&](QWidget* top) {
            auto* preview = qobject_cast<ImportPreviewDialog*>(top);
            if (preview == nullptr || preview->busy())
                return false;
            counts = preview->findChild<QLabel*>(QStringLiteral("PreviewCounts"))->text();
            room = preview->findChild<QLabel*>(QStringLiteral("PreviewRoom"))->text();
            QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
            return true;
        }},
        unexpected);
    EXPECT_TRUE(unexpected.empty());
    EXPECT_TRUE(counts.startsWith(QStringLiteral("New: 1, already listed: 2"))) << counts.toStdString();
    EXPECT_EQ(room, QStringLiteral("Room left in the holiday list: 98 of 100."));
}

TEST_F(WindowAgreesTest, TheNoticeGoesWithItsDismissButton)
{
    // A names line that cannot be read: the dates are read, the note stays
    // in view instead of a box.
    writeFile(kSavedFile + "--- Names ----------\r\nnot a date\tX\r\n");
    EXPECT_TRUE(openWithFile(Ymd(2027, 3, 22)).empty());
    EXPECT_EQ(state().HolidayCount, 2);
    ASSERT_FALSE(noticeText().isEmpty());
    const int withNotice = window->height();
    QTest::mouseClick(control<QPushButton>("DismissSettingsFileNotice"), Qt::LeftButton);
    EXPECT_EQ(noticeText(), QString());
    EXPECT_LT(window->height(), withNotice);
    EXPECT_EQ(state().HolidayCount, 2);
}

TEST_F(WindowAgreesTest, NoFileStartsQuietlyWithTheDefaults)
{
    EXPECT_TRUE(openWithFile(Ymd(2027, 3, 22)).empty());
    EXPECT_EQ(noticeText(), QString());
    EXPECT_EQ(state().HolidayCount, 0);
    EXPECT_TRUE(state().Region.isNone());
    EXPECT_FALSE(QFile::exists(filePath()));
}

// --- The answer follows every change ---------------------------------------------------

TEST_F(WindowAgreesTest, EveryChangeOfTheSettingsAnswersAgainFromTheBoxes)
{
    open(Ymd(2027, 3, 22), folders());
    // Friday 26 March + 1: Monday 29 March, until something changes.
    ASSERT_EQ(ask(ShortDateText(Ymd(2027, 3, 26)), QStringLiteral("1")), QStringLiteral("2027-03-29"));

    // Read brings Easter Monday (the region) and 1 and 2 April.
    writeFile(kSavedFile);
    EXPECT_TRUE(DialogsDuring([&] { QTest::mouseClick(control<QPushButton>("Command2_2"), Qt::LeftButton); }).empty());
    // From Tuesday 30 March, after Good Friday and Easter Monday.
    EXPECT_EQ(isoOf(text(3)->text()), QStringLiteral("2027-03-31"));

    // A mark: Tuesday 30 March becomes a holiday (week row 5, column 3).
    pressCell(3, 6);
    ASSERT_EQ(text(1)->text(), ShortDateText(Ymd(2027, 3, 30)));
    text(1)->setText(ShortDateText(Ymd(2027, 3, 26)));
    text(2)->setText(QStringLiteral("1"));
    clickChoice(1);
    // From Wednesday 31 March, past 1 and 2 April and the weekend.
    EXPECT_EQ(isoOf(text(3)->text()), QStringLiteral("2027-04-05"));

    // A list edit: the holiday list dialog removes 30 March again.
    std::vector<std::string> unexpected;
    PlayDialogs([&] { window->OpenHolidayList(); },
                {[](QWidget* top) {
                     auto* dialog = qobject_cast<HolidayListDialog*>(top);
                     if (dialog == nullptr)
                         return false;
                     auto* table = dialog->findChild<QTableView*>(QStringLiteral("HolidayTable"));
                     table->setCurrentIndex(table->model()->index(0, 0));   // 30 March, the first
                     QTest::keyClick(table, Qt::Key_Delete);
                     QTest::keyClick(table, Qt::Key_Escape);
                     return true;
                 }},
                unexpected);
    EXPECT_TRUE(unexpected.empty());
    EXPECT_FALSE(IsHoliday(state(), Ymd(2027, 3, 30)));
    EXPECT_EQ(isoOf(text(3)->text()), QStringLiteral("2027-03-31"));

    // A start that is no date leaves the answer alone, unmarked.
    text(1)->setText(QStringLiteral("no date"));
    AddHoliday(state(), Ymd(2027, 3, 30));
    window->RedrawMonthView();
    EXPECT_EQ(isoOf(text(3)->text()), QStringLiteral("2027-03-31"));
    EXPECT_TRUE(text(1)->toolTip().isEmpty());
}

// --- Counting back ----------------------------------------------------------------------

// numpy's busday_offset(start, count, roll='backward') for each start, with
// Saturday and Sunday off and `holidays`.
std::vector<QString> NumpyBackward(const std::vector<CalendarDate>& starts, int count,
                                   const std::vector<CalendarDate>& holidays)
{
    QJsonArray startTexts, holidayTexts;
    for (const auto& [list, out] : {std::pair{&starts, &startTexts}, std::pair{&holidays, &holidayTexts}})
        for (const CalendarDate d : *list) {
            char iso[kIsoDateLength];
            WriteIsoDate(d, iso);
            out->append(QString::fromLatin1(iso, kIsoDateLength));
        }
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, sys, numpy as np\n"
                                 "q = json.load(sys.stdin)\n"
                                 "a = np.busday_offset(np.array(q['starts'], dtype='datetime64[D]'), q['count'],\n"
                                 "                     roll='backward', holidays=q['holidays'])\n"
                                 "print(json.dumps([str(d) for d in a]))\n")});
    python.write(QJsonDocument(QJsonObject{{QStringLiteral("starts"), startTexts},
                                           {QStringLiteral("count"), count},
                                           {QStringLiteral("holidays"), holidayTexts}})
                     .toJson());
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<QString> answers;
    for (const QJsonValue& v : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        answers.push_back(v.toString());
    return answers;
}

TEST_F(WindowAgreesTest, ANegativeCountCountsBackAsNumpyDoes)
{
    open(Ymd(2027, 3, 22));
    const std::vector<CalendarDate> holidays{Ymd(2027, 3, 26), Ymd(2027, 3, 29), Ymd(2027, 12, 24)};
    for (const CalendarDate d : holidays)
        AddHoliday(state(), d);
    window->RedrawMonthView();
    // Working days, weekend days and holidays as starts, around the holidays
    // and across the turn of the year.
    const std::vector<CalendarDate> starts{Ymd(2027, 3, 22), Ymd(2027, 3, 26), Ymd(2027, 3, 27), Ymd(2027, 3, 28),
                                           Ymd(2027, 3, 29), Ymd(2027, 3, 30), Ymd(2027, 4, 2),  Ymd(2028, 1, 1),
                                           Ymd(2028, 1, 3),  Ymd(2027, 12, 27)};
    for (const int count : {-1, -5, -23}) {
        const std::vector<QString> expected = NumpyBackward(starts, count, holidays);
        ASSERT_EQ(expected.size(), starts.size());
        for (std::size_t i = 0; i < starts.size(); ++i) {
            SCOPED_TRACE(testing::Message() << ShortDateText(starts[i]).toStdString() << " " << count);
            EXPECT_EQ(ask(ShortDateText(starts[i]), QString::number(count)), expected[i]);
        }
    }
    // Zero keeps its answer: the first working day on or after the start.
    EXPECT_EQ(ask(ShortDateText(Ymd(2027, 3, 27)), QStringLiteral("0")), QStringLiteral("2027-03-30"));
}

// --- The start's month -------------------------------------------------------------------

TEST_F(WindowAgreesTest, EnterWithATypedStartShowsItsMonth)
{
    open(Ymd(2027, 3, 22));
    pressCell(4, 4);
    EXPECT_EQ(ask(QStringLiteral("7/4/2025"), QStringLiteral("1")), QStringLiteral("2025-07-07"));
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Jul 2025"));
    EXPECT_EQ(state().CurrentMonth.month(), 7);
    EXPECT_EQ(state().MonthGrid[1][3], Ymd(2025, 7, 1));   // Tuesday 1 July in the first week
    // The boxes keep what was typed; the frame of the old month's cell goes.
    EXPECT_EQ(text(1)->text(), QStringLiteral("7/4/2025"));
    EXPECT_EQ(text(2)->text(), QStringLiteral("1"));
    const QImage image = shown();
    EXPECT_FALSE(containsColour(image, image.rect(), QColor(128, 0, 0)));
    // A start in the month on show moves nothing.
    const auto grid = state().MonthGrid;
    EXPECT_EQ(ask(QStringLiteral("7/31/2025"), QStringLiteral("0")), QStringLiteral("2025-07-31"));
    EXPECT_EQ(state().MonthGrid, grid);
}

// --- Save over a link whose file is gone -------------------------------------------------

TEST_F(WindowAgreesTest, SaveOverALinkWhoseFileIsGoneSaysWhereItLedAndOffersNothingElse)
{
    const QString target = QDir(folder.path()).filePath(QStringLiteral("synced/daytab.dat"));
    ASSERT_TRUE(QFile::link(target, filePath()));
    open(Ymd(2027, 3, 22), folders());
    pressCell(4, 4);
    clickChoice(1);
    ASSERT_TRUE(window->isWindowModified());
    const std::vector<SeenBox> boxes =
        DialogsDuring([&] { QTest::mouseClick(control<QPushButton>("Command2_1"), Qt::LeftButton); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("\u2068") + QDir::toNativeSeparators(filePath()) +
                                 QStringLiteral("\u2069 is a symbolic link to \u2068") +
                                 QDir::toNativeSeparators(target) +
                                 QStringLiteral("\u2069, which is gone: there is no such file any more."));
    EXPECT_EQ(boxes[0].buttonTexts, QStringList{QStringLiteral("OK")});
    // Nothing was written, through the link or in its place.
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(QFileInfo(filePath()).symLinkTarget(), target);
    EXPECT_TRUE(window->isWindowModified());
}

// --- A second window ---------------------------------------------------------------------

TEST_F(WindowAgreesTest, ASecondWindowOpensAStepFromTheFirstAndAWindowGoneLeavesItsPlace)
{
    const auto another = [this] {
        auto w = std::make_unique<F_Calendar>();
        w->setFileFolders(folders());
        w->InitCalendar(Ymd(2027, 3, 22));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    };
    const QPoint step(WindowCascade::kStep, WindowCascade::kStep);
    open(Ymd(2027, 3, 22), folders());
    const QPoint first = window->pos();
    std::unique_ptr<F_Calendar> second = another();
    std::unique_ptr<F_Calendar> third = another();
    EXPECT_EQ(second->pos(), first + step);
    EXPECT_EQ(third->pos(), first + step * 2);
    // The first window's title bar stays in view above the second's.
    EXPECT_FALSE(second->frameGeometry().contains(window->frameGeometry().topLeft()));

    // The first goes: the next window takes its place, the others keep theirs.
    window.reset();
    std::unique_ptr<F_Calendar> fourth = another();
    EXPECT_EQ(fourth->pos(), first);
    fourth.reset();
    second.reset();
    third.reset();

    // A program that ended without giving its place back (killed, crashed)
    // holds none: its line in the record counts for nothing.
    qint64 gone = 0;
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("/bin/true"), {}, QString(), &gone));
    ASSERT_TRUE(QTest::qWaitFor([gone] { return ::kill(static_cast<pid_t>(gone), 0) != 0; }, 10000));
    const QString record = WindowCascade::RecordPath();
    ASSERT_FALSE(record.isEmpty());
    {
        QFile file(record);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::number(gone) + " 1 0\n" + QByteArray::number(gone) + " 2 1\n");
    }
    open(Ymd(2027, 3, 22), folders());
    EXPECT_EQ(window->pos(), first);
}

} // namespace
} // namespace daytab
