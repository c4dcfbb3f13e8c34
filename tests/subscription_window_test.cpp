// Subscribed calendars in the window: a refresh against a server that is
// silent for 10 s before its first byte leaves the window working, and the
// new copy then reaches the month view and the settings file; a copy that
// cannot be stored is not taken, and the window says why.

#include "feed_server.h"
#include "gui_helpers.h"
#include "holiday_calendar.h"
#include "subscription_actions.h"
#include "storage/settings_file.h"
#include "storage/settings_file_lock.h"
#include "ui/announcer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

namespace daytab {
namespace {

const QByteArray kFeed = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\nX-WR-CALNAME:ACME\r\n"
                         "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270104\r\n"
                         "SUMMARY:Winter closing\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

class SubscriptionWindowTest : public WindowTest {
protected:
    // A feed server on a temporary folder, and the window opened on a
    // settings file there with one subscription, fetched long ago and so
    // due, at `path` of the server; its bodies read in process.
    void openWithSubscriptionAt(const QString& path)
    {
        // The servers of the test are asked directly, whatever proxy is set.
        qputenv("no_proxy", "127.0.0.1");
        ASSERT_TRUE(root_.isValid());
        QFile feed(root_.filePath(QStringLiteral("feed.ics")));
        ASSERT_TRUE(feed.open(QIODevice::WriteOnly));
        feed.write(kFeed);
        feed.close();
        server_ = std::make_unique<Server>(root_.path());
        ASSERT_GT(server_->port(), 0);

        SetStartupDefaults(stored_, CalendarDate::fromYmd(2027, 1, 1));
        Subscription s;
        s.address = QStringLiteral("http://127.0.0.1:%1/").arg(server_->port()).toStdString() + path.toStdString();
        s.name = "Old name";
        s.firstYear = s.lastYear = 2027;
        s.fetched = 1;
        s.days = {Holiday(CalendarDate::fromYmd(2027, 3, 17), "Founders' day")};
        stored_.Subscriptions = {s};
        ASSERT_FALSE(SaveCalendarSettings(CalendarSettingsOf(stored_), settingsFile()));
        open(CalendarDate::fromYmd(2027, 1, 1),
             SettingsFileFolders{root_.path(), QDir(root_.path()).filePath(QStringLiteral("user"))});
        ASSERT_EQ(window->calendarState().Subscriptions, stored_.Subscriptions);
        window->subscriptionActions().setCalendarReader(
            [](QByteArrayView bytes, YearSpan span, const HolidayCalendarProgress& progress) {
                return ReadHolidayCalendar(bytes, span, progress);
            });
    }

    QString settingsFile() const { return BuildSettingsFilePath(root_.path()); }

    std::vector<Subscription> subscriptionsInTheFile() const
    {
        const std::variant<CalendarSettings, QString> file = ReadCalendarSettings(settingsFile());
        EXPECT_TRUE(std::holds_alternative<CalendarSettings>(file));
        return std::holds_alternative<CalendarSettings>(file) ? std::get<CalendarSettings>(file).Subscriptions
                                                              : std::vector<Subscription>{};
    }

    CalendarState stored_;

private:
    QTemporaryDir root_;
    std::unique_ptr<Server> server_;
};

TEST_F(SubscriptionWindowTest, WindowWorksWhileTheServerIsSilentAndTakesTheNewCopy)
{
    ASSERT_NO_FATAL_FAILURE(openWithSubscriptionAt(QStringLiteral("x/slow/10/feed.ics")));
    SubscriptionActions& actions = window->subscriptionActions();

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
    EXPECT_EQ(subscriptionsInTheFile(), window->calendarState().Subscriptions);
    EXPECT_FALSE(window->hasUnsavedChanges());
}

// Another program holds the settings file's lock for longer than a writer
// waits: the fetched copy cannot be stored, the window keeps the copy the
// file has and says why; once the lock is free, Refresh stores it.
TEST_F(SubscriptionWindowTest, RefreshThatCannotBeStoredKeepsTheFilesCopyAndSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(openWithSubscriptionAt(QStringLiteral("feed.ics")));
    SubscriptionActions& actions = window->subscriptionActions();
    const std::string address = stored_.Subscriptions.front().address;
    QSignalSpy finished(&actions, &SubscriptionActions::finished);
    {
        std::variant<SettingsFileLock, QString> held = SettingsFileLock::Take(settingsFile());
        ASSERT_TRUE(std::holds_alternative<SettingsFileLock>(held));
        actions.refreshAll();
        ASSERT_TRUE(finished.wait(60000) || finished.size() > 0);
    }
    EXPECT_TRUE(actions.problem(address).contains(QStringLiteral("another program")))
        << actions.problem(address).toStdString();
    EXPECT_EQ(Announcer::LastAnnouncement(*window), actions.problem(address));
    EXPECT_EQ(window->calendarState().Subscriptions, stored_.Subscriptions);
    EXPECT_EQ(subscriptionsInTheFile(), stored_.Subscriptions);

    finished.clear();
    actions.refreshAll();
    ASSERT_TRUE(finished.wait(60000) || finished.size() > 0);
    EXPECT_TRUE(actions.problem(address).isEmpty()) << actions.problem(address).toStdString();
    ASSERT_EQ(window->calendarState().Subscriptions.size(), 1U);
    EXPECT_EQ(window->calendarState().Subscriptions.front().name, "ACME");
    EXPECT_EQ(subscriptionsInTheFile(), window->calendarState().Subscriptions);
}

} // namespace
} // namespace daytab
