// Subscribed calendars in the window: a refresh against a server that is
// silent for 10 s before its first byte leaves the window working, and the
// new copy then reaches the month view and the settings file.

#include "feed_server.h"
#include "gui_helpers.h"
#include "holiday_calendar.h"
#include "subscription_actions.h"
#include "storage/calendar_file.h"
#include "ui/announcer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace daytab {
namespace {

const QByteArray kFeed = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\nX-WR-CALNAME:ACME\r\n"
                         "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270104\r\n"
                         "SUMMARY:Winter closing\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

class SubscriptionWindowTest : public WindowTest {};

TEST_F(SubscriptionWindowTest, WindowWorksWhileTheServerIsSilentAndTakesTheNewCopy)
{
    // The servers of the test are asked directly, whatever proxy is set.
    qputenv("no_proxy", "127.0.0.1");
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile feed(root.filePath(QStringLiteral("feed.ics")));
    ASSERT_TRUE(feed.open(QIODevice::WriteOnly));
    feed.write(kFeed);
    feed.close();
    const Server server(root.path());
    ASSERT_GT(server.port(), 0);

    // A settings file with a subscription fetched long ago: due.
    CalendarState stored;
    SetStartupDefaults(stored, CalendarDate::fromYmd(2027, 1, 1));
    Subscription s;
    s.address = QStringLiteral("http://127.0.0.1:%1/x/slow/10/feed.ics").arg(server.port()).toStdString();
    s.name = "Old name";
    s.firstYear = s.lastYear = 2027;
    s.fetched = 1;
    s.days = {Holiday(CalendarDate::fromYmd(2027, 3, 17), "Founders' day")};
    stored.Subscriptions = {s};
    const CalendarFileFolders folders{root.path(), QDir(root.path()).filePath(QStringLiteral("user"))};
    ASSERT_FALSE(SaveCalendarSettings(CalendarSettingsOf(stored), BuildCalendarFilePath(root.path())));
    open(CalendarDate::fromYmd(2027, 1, 1), folders);
    ASSERT_EQ(window->calendarState().Subscriptions, stored.Subscriptions);
    SubscriptionActions& actions = window->subscriptionActions();
    actions.setCalendarReader([](QByteArrayView bytes, YearSpan span, const HolidayCalendarProgress& progress) {
        return ReadHolidayCalendar(bytes, span, progress);
    });

    QSignalSpy finished(&actions, &SubscriptionActions::finished);
    actions.refreshAll();
    EXPECT_TRUE(actions.busy());
    // While the server says nothing the window goes on: timers fire, and a
    // click on a cell selects it and answers in the calculator.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    QTest::qWait(1500);
    EXPECT_GE(ticks, 10);
    EXPECT_TRUE(actions.busy());
    window->Picture2_MouseDown(1, 0, 350.0F, 350.0F);
    EXPECT_EQ(window->calendarState().SelectionActive, Flag::kTrue);
    EXPECT_TRUE(actions.busy());

    ASSERT_TRUE(finished.wait(60000) || finished.size() > 0);
    EXPECT_FALSE(actions.busy());
    ASSERT_EQ(window->calendarState().Subscriptions.size(), 1U);
    const Subscription& now = window->calendarState().Subscriptions.front();
    EXPECT_EQ(now.name, "ACME");
    EXPECT_EQ(now.days, std::vector<Holiday>{Holiday(CalendarDate::fromYmd(2027, 1, 4), "Winter closing")});
    EXPECT_TRUE(Announcer::LastAnnouncement(*window).contains(QStringLiteral("ACME")));
    // The file holds the new copy, and the window has nothing unsaved.
    const std::variant<CalendarSettings, QString> file = ReadCalendarSettings(BuildCalendarFilePath(root.path()));
    ASSERT_TRUE(std::holds_alternative<CalendarSettings>(file));
    EXPECT_EQ(std::get<CalendarSettings>(file).Subscriptions, window->calendarState().Subscriptions);
    EXPECT_FALSE(window->hasUnsavedChanges());
}

} // namespace
} // namespace daytab
