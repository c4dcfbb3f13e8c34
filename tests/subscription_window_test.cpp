// Subscribed calendars in the window: a refresh against a server that is
// silent for 10 s before its first byte leaves the window working, and the
// new copy then reaches the month view and the settings file; a copy that
// cannot be stored is not taken, and the window says why.

#include "feed_server.h"
#include "gui_helpers.h"
#include "test_keyring.h"
#include "holiday_calendar.h"
#include "subscription_actions.h"
#include "storage/settings_file.h"
#include "storage/settings_file_lock.h"
#include "net/subscription_keyring.h"
#include "ui/announcer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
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

// No test meets the keyring of the user who runs it: the tests that need one
// start their own.
class SubscriptionWindowTest : public WindowTest {
protected:
    static void SetUpTestSuite() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus"); }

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

// A refresh that fails keeps the last good copy, and a day of it says so in
// its tooltip until a refresh goes well again, as the holiday list does.
TEST_F(SubscriptionWindowTest, FailedRefreshIsToldInTheTooltipOfItsDaysAndInTheHolidayList)
{
    ASSERT_NO_FATAL_FAILURE(openWithSubscriptionAt(QStringLiteral("x/status/500")));
    SubscriptionActions& actions = window->subscriptionActions();
    window->ShowDate(CalendarDate::fromYmd(2027, 3, 17));
    const CalendarDate founders = CalendarDate::fromYmd(2027, 3, 17);
    const QString good = toolTipOf(founders);
    EXPECT_TRUE(DayLine(good).endsWith(QStringLiteral("Founders' day (Old name)"))) << good.toStdString();

    QSignalSpy finished(&actions, &SubscriptionActions::finished);
    actions.refreshAll();
    ASSERT_TRUE(finished.wait(60000) || finished.size() > 0);
    const std::string address = stored_.Subscriptions.front().address;
    ASSERT_TRUE(actions.problem(address).contains(QStringLiteral("last good copy"))) << actions.problem(address).toStdString();
    EXPECT_EQ(toolTipOf(founders), good + u'\n' + actions.problem(address));
    // Days of no subscription say nothing of it.
    EXPECT_FALSE(toolTipOf(CalendarDate::fromYmd(2027, 3, 18)).contains(actions.problem(address)));

    // The holiday list says it above the list.
    QString said;
    std::vector<std::string> unexpected;
    PlayDialogs([&] { window->OpenHolidayList(); },
                {[&](QWidget* top) {
                     auto* problems = top->findChild<QLabel*>(QStringLiteral("SubscriptionProblems"));
                     if (problems == nullptr)
                         return false;
                     said = problems->isVisible() ? problems->text() : QString();
                     top->close();
                     return true;
                 }},
                unexpected);
    EXPECT_EQ(said, actions.problem(address));
}

// A calendar behind a password: the user is asked for it once, the keyring
// keeps it, and a window started later takes it from there without asking.
// The settings file never holds it.
class SubscriptionPasswordTest : public WindowTest {
protected:
    static void SetUpTestSuite()
    {
        keyring_ = std::make_unique<TestKeyring>();
        started_ = keyring_->start();
    }
    static void TearDownTestSuite() { keyring_.reset(); }

    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(started_) << keyring_->problem().toStdString();
        qputenv("no_proxy", "127.0.0.1");
        QFile feed(root_.filePath(QStringLiteral("feed.ics")));
        ASSERT_TRUE(feed.open(QIODevice::WriteOnly));
        feed.write(kFeed);
        feed.close();
        server_ = std::make_unique<Server>(root_.path(), QStringList{QStringLiteral("--user"), QStringLiteral("ann:pw 1")});
        ASSERT_GT(server_->port(), 0);
        address_ = QStringLiteral("http://127.0.0.1:%1/x/auth/feed.ics").arg(server_->port());
        ForgetCredentials(address_);
    }

    void openWindow()
    {
        open(CalendarDate::fromYmd(2027, 1, 1),
             SettingsFileFolders{root_.path(), QDir(root_.path()).filePath(QStringLiteral("user"))});
        window->subscriptionActions().setCalendarReader(
            [](QByteArrayView bytes, YearSpan span, const HolidayCalendarProgress& progress) {
                return ReadHolidayCalendar(bytes, span, progress);
            });
    }

    // Runs `action` and waits until the subscriptions' work is done, while
    // `steps` answer the dialogs it opens.
    std::size_t play(const std::function<void()>& action, const std::vector<DialogStep>& steps)
    {
        SubscriptionActions& actions = window->subscriptionActions();
        QSignalSpy finished(&actions, &SubscriptionActions::finished);
        const std::size_t done = PlayDialogs(
            [&] {
                action();
                EXPECT_TRUE(finished.wait(60000) || !finished.isEmpty());
            },
            steps, unexpected);
        EXPECT_TRUE(unexpected.empty()) << unexpected.front();
        unexpected.clear();
        return done;
    }

    static DialogStep password(const QString& user, const QString& password)
    {
        return [=](QWidget* top) {
            if (top->objectName() != u"SubscriptionPasswordDialog")
                return false;
            auto* userBox = top->findChild<QLineEdit*>(QStringLiteral("user"));
            auto* passwordBox = top->findChild<QLineEdit*>(QStringLiteral("password"));
            EXPECT_EQ(passwordBox->echoMode(), QLineEdit::Password);
            userBox->clear();
            QTest::keyClicks(userBox, user);
            QTest::keyClicks(passwordBox, password);
            QTest::keyClick(passwordBox, Qt::Key_Return);
            return true;
        };
    }

    static bool importPreview(QWidget* top)
    {
        auto* preview = qobject_cast<ImportPreviewDialog*>(top);
        if (preview == nullptr || preview->busy())
            return false;
        QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("ImportButton")), Qt::LeftButton);
        return true;
    }

    QString fileText() const
    {
        QFile file(BuildSettingsFilePath(root_.path()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    static inline std::unique_ptr<TestKeyring> keyring_;
    static inline bool started_ = false;
    QTemporaryDir root_;
    std::unique_ptr<Server> server_;
    QString address_;
    std::vector<std::string> unexpected;
};

TEST_F(SubscriptionPasswordTest, AskedOnceAndKeptInTheKeyringOnly)
{
    openWindow();
    EXPECT_EQ(play([&] { window->subscriptionActions().subscribeTo(address_); },
                   {password(QStringLiteral("ann"), QStringLiteral("pw 1")), importPreview}),
              2u);
    ASSERT_EQ(window->calendarState().Subscriptions.size(), 1U);
    EXPECT_EQ(window->calendarState().Subscriptions.front().name, "ACME");
    EXPECT_EQ(KeptCredentials(address_), (Credentials{QStringLiteral("ann"), QStringLiteral("pw 1")}));
    EXPECT_FALSE(fileText().contains(QStringLiteral("pw 1")));

    // A window started later takes the password from the keyring, unasked.
    window.reset();
    openWindow();
    EXPECT_EQ(play([&] { window->subscriptionActions().refreshAll(); }, {}), 0u);
    EXPECT_EQ(window->subscriptionActions().problem(address_.toStdString()), QString());
}

TEST_F(SubscriptionPasswordTest, RefusedPasswordIsNotKeptAndAskedAgainOnlyOnRefresh)
{
    openWindow();
    const auto refused = [&] {
        const QString problem = window->subscriptionActions().problem(address_.toStdString());
        return problem.contains(QStringLiteral("user name and password"));
    };
    // Subscribed with the right password given in the address, which the
    // settings file does not keep; the keyring then loses it.
    const QString withPassword = QString(address_).replace(QStringLiteral("http://"), QStringLiteral("http://ann:pw%201@"));
    EXPECT_EQ(play([&] { window->subscriptionActions().subscribeTo(withPassword); }, {importPreview}), 1u);
    ASSERT_EQ(window->calendarState().Subscriptions.size(), 1U);
    EXPECT_EQ(window->calendarState().Subscriptions.front().address, address_.toStdString());
    EXPECT_FALSE(fileText().contains(QStringLiteral("pw")));
    EXPECT_EQ(KeptCredentials(address_), (Credentials{QStringLiteral("ann"), QStringLiteral("pw 1")}));
    ForgetCredentials(address_);

    // A new start: asked once (a second box would be unexpected), a wrong
    // password is refused and not kept...
    window.reset();
    openWindow();
    EXPECT_EQ(play([&] { window->subscriptionActions().refreshAll(); },
                   {password(QStringLiteral("ann"), QStringLiteral("wrong"))}),
              1u);
    EXPECT_TRUE(refused());
    EXPECT_EQ(KeptCredentials(address_), std::nullopt);
    // ...and Refresh asks again.
    EXPECT_EQ(play([&] { window->subscriptionActions().refreshAll(); },
                   {password(QStringLiteral("ann"), QStringLiteral("pw 1"))}),
              1u);
    EXPECT_FALSE(refused());
    EXPECT_EQ(KeptCredentials(address_), (Credentials{QStringLiteral("ann"), QStringLiteral("pw 1")}));
}

} // namespace
} // namespace daytab
