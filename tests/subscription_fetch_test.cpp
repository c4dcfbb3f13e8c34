// The fetch of a subscribed calendar against tests/feed_server.py on
// 127.0.0.1, over http and https: a server that sends nothing, redirects
// from https to http, webcal:// addresses, bodies over the limit.  The https
// server's certificate is made for the test and trusted by the test's own
// TLS configuration only.
#include "net/subscription_fetch.h"
#include "net/subscription_refresh.h"
#include "ical/subscription_copy.h"
#include "feed_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace daytab {
namespace {

// The feed both halves of the file lean on: FetchTest serves it from disk and compares the body
// byte for byte, and CutOffBodyIsRefused cuts it. Its one event is the whole day 4 January 2027,
// and it ends in END:VCALENDAR and a CRLF; the cuts there depend on that ending.
const QByteArray kFeed = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\nBEGIN:VEVENT\r\nUID:a\r\n"
                         "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270104\r\nSUMMARY:Closed\r\nEND:VEVENT\r\n"
                         "END:VCALENDAR\r\n";

// Runs one plain and one TLS server for the whole suite. They are static because gtest makes a new
// fixture object for every test, so the tests share them and must not change their state.
class FetchTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        const QString root = dir_->path();
        QFile feed(root + QStringLiteral("/feed.ics"));
        ASSERT_TRUE(feed.open(QIODevice::WriteOnly));
        feed.write(kFeed);
        feed.close();
        const QString cert = root + QStringLiteral("/cert.pem"), key = root + QStringLiteral("/key.pem");
        ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                                     QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                                     QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                                     QStringLiteral("subjectAltName=IP:127.0.0.1")}),
                  0);
        http_ = new Server(root);
        https_ = new Server(root, {QStringLiteral("--https"), cert, key});
        // Trusted by this test alone.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // The certificate is self-signed, so it is its own CA. It is added to the default
        // configuration, which is process-wide, and this has to happen before the first https
        // fetch.
        tls.addCaCertificates(QSslCertificate::fromPath(cert));
        QSslConfiguration::setDefaultConfiguration(tls);
        ASSERT_GT(http_->port(), 0);
        ASSERT_GT(https_->port(), 0);
    }
    static void TearDownTestSuite()
    {
        // The servers go before the directory, because both were given its path and QTemporaryDir
        // removes the folder when destroyed. If the setup stopped early at an ASSERT, the pointers
        // not yet set are null and delete does nothing.
        delete http_;
        delete https_;
        delete dir_;
    }

    // The path is given without a leading slash. It is appended after arg() has filled in the
    // port, so a percent sign in it is not taken for a placeholder.
    static QString Http(const QString& path) { return QStringLiteral("http://127.0.0.1:%1/").arg(http_->port()) + path; }
    static QString Https(const QString& path)
    {
        return QStringLiteral("https://127.0.0.1:%1/").arg(https_->port()) + path;
    }
    // Takes the address through SubscriptionUrl first, so webcal: is rewritten here as well; a
    // refused address becomes an empty QUrl. Only the idle bound can be chosen, and a test that
    // needs another total builds its own request.
    static FetchResult Fetch(const QString& address, std::chrono::milliseconds idle = std::chrono::seconds(30))
    {
        FetchRequest request;
        request.url = SubscriptionUrl(address).value_or(QUrl());
        request.idle = idle;
        return FetchAndWait(request);
    }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline Server* http_ = nullptr;
    static inline Server* https_ = nullptr;
};

TEST_F(FetchTest, HttpsAndWebcalFetchTheBody)
{
    // The third address is the https one with only its scheme swapped, so it keeps the TLS
    // server's port. It can succeed only if webcal: is fetched over https.
    for (const QString& address : {Https(QStringLiteral("feed.ics")), Http(QStringLiteral("feed.ics")),
                                   Https(QStringLiteral("feed.ics")).replace(QStringLiteral("https:"), QStringLiteral("webcal:"))}) {
        const FetchResult result = Fetch(address);
        EXPECT_EQ(result.outcome, FetchResult::Outcome::Fetched) << address.toStdString() << result.problem.toStdString();
        EXPECT_EQ(result.body, kFeed);
        EXPECT_FALSE(result.lastModified.isEmpty());
    }
    // A redirect within https is followed.
    const FetchResult moved = Fetch(Https(QStringLiteral("x/redirect?")) + Https(QStringLiteral("feed.ics")));
    EXPECT_EQ(moved.outcome, FetchResult::Outcome::Fetched) << moved.problem.toStdString();
}

TEST_F(FetchTest, HttpsToHttpIsRefused)
{
    // The target is the same http feed that the test above fetches directly, so the refusal comes
    // from the step down from https and not from an unreachable file.
    const FetchResult result = Fetch(Https(QStringLiteral("x/redirect?")) + Http(QStringLiteral("feed.ics")));
    EXPECT_EQ(result.outcome, FetchResult::Outcome::Failed);
    EXPECT_TRUE(result.problem.contains(QStringLiteral("insecure"))) << result.problem.toStdString();
    EXPECT_TRUE(result.body.isEmpty());
}

TEST_F(FetchTest, ServerThatSendsNothingTimesOutAndTheCopyIsKept)
{
    Subscription old;
    old.address = Http(QStringLiteral("x/slow/10/feed.ics")).toStdString();
    old.fetched = 1;
    old.days = {Holiday(CalendarDate::fromYmd(2027, 3, 17), "Founders' day")};
    // Built from the stored subscription and not by Fetch(), so the address passes through
    // RefreshRequest. Only the idle bound is then shortened, to 1 second.
    FetchRequest request = RefreshRequest(old);
    request.idle = std::chrono::seconds(1);
    const FetchResult result = FetchAndWait(request);
    EXPECT_EQ(result.outcome, FetchResult::Outcome::Failed);
    EXPECT_TRUE(result.problem.contains(QStringLiteral("sent nothing"))) << result.problem.toStdString();
    const RefreshOutcome outcome = ApplyFetchResult(old, result, 100, 2027);
    EXPECT_EQ(outcome.kind, RefreshOutcome::Kind::Kept);
    // Compares the whole subscription. The 100 passed above differs from fetched = 1, and the
    // feed's event differs from Founders' day, so a new stamp or replaced days would both show
    // here.
    EXPECT_EQ(outcome.subscription, old);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("last good copy")));
}

// Answers that end the fetch before a body is taken, each for its own
// reason.
TEST_F(FetchTest, BoundedAnswersEndTheFetchAndSayWhy)
{
    struct Row {
        const char* name;
        QString address;
        FetchResult::Outcome outcome;
        const char* problem;   // what the problem says; null: no problem
    };
    // 410 and 401 have outcomes of their own, while 503 is a plain failure whose text must carry
    // the status. The redirect targets stand unescaped after the question mark.
    const Row rows[] = {
        {"redirect loop", Http(QStringLiteral("x/loop")), FetchResult::Outcome::Failed, "more than 5 times"},
        {"redirect to no web address", Http(QStringLiteral("x/redirect?ftp://127.0.0.1/feed.ics")),
         FetchResult::Outcome::Failed, "no web address"},
        {"gone", Http(QStringLiteral("x/status/410")), FetchResult::Outcome::Gone, nullptr},
        {"password wanted", Http(QStringLiteral("x/status/401")), FetchResult::Outcome::NeedsPassword, nullptr},
        {"server error", Http(QStringLiteral("x/status/503")), FetchResult::Outcome::Failed, "503"},
    };
    for (const Row& row : rows) {
        const FetchResult result = Fetch(row.address);
        EXPECT_EQ(result.outcome, row.outcome) << row.name << ": " << result.problem.toStdString();
        EXPECT_TRUE(result.body.isEmpty()) << row.name;
        // A null leaves the text unchecked, so those rows rest on the outcome and the empty body.
        if (row.problem != nullptr) {
            EXPECT_TRUE(result.problem.contains(QString::fromUtf8(row.problem)))
                << row.name << ": " << result.problem.toStdString();
        }
    }
}

TEST_F(FetchTest, ServerThatNeverFinishesIsGivenUpAtTheWholeFetchsBound)
{
    // A byte every fifth of a second: never silent for the idle bound.
    FetchRequest request;
    request.url = SubscriptionUrl(Http(QStringLiteral("x/trickle/60"))).value_or(QUrl());
    // Far above the total of 2 seconds set next, so only the total can end this fetch. The
    // expected message quotes that number, so the two have to change together.
    request.idle = std::chrono::seconds(30);
    request.total = std::chrono::seconds(2);
    const FetchResult result = FetchAndWait(request);
    EXPECT_EQ(result.outcome, FetchResult::Outcome::Failed);
    EXPECT_TRUE(result.problem.contains(QStringLiteral("longer than 2 seconds"))) << result.problem.toStdString();
    EXPECT_TRUE(result.body.isEmpty());
}

TEST_F(FetchTest, BodiesOverTheLimitAreRefused)
{
    // 5242880 bytes is 5 * 1024 * 1024, over the limit by either path. The body must come back
    // empty, not shortened to the limit.
    for (const QString& path : {QStringLiteral("x/big/5242880"), QStringLiteral("x/unannounced/5242880")}) {
        const FetchResult result = Fetch(Http(path));
        EXPECT_EQ(result.outcome, FetchResult::Outcome::Failed) << path.toStdString();
        EXPECT_TRUE(result.body.isEmpty());
    }
    // 4 MB less a little is taken.
    EXPECT_EQ(Fetch(Http(QStringLiteral("x/big/4000000"))).outcome, FetchResult::Outcome::Fetched);
}

// What a fetched body's own lines say of the calendar: its name and how often
// it wants to be fetched, folded and escaped as iCalendar writes them.
TEST(SubscriptionCopyTest, HeadingOfTheCalendar)
{
    struct Row {
        const char* name;
        QByteArray head;   // the calendar's lines before its event
        const char* calendarName;
        std::int64_t refreshSeconds;
    };
    // In the folded name the CRLF and the first space after it are the fold and vanish; the second
    // space stays, giving "closing days". The refresh interval wins although it stands after the
    // TTL: P1D is 86400 seconds, not the 21600 of PT6H. In the last row neither duration is
    // usable, which gives 0, the same as nothing said.
    const Row rows[] = {
        {"nothing said", "", "", 0},
        {"folded and escaped name", "X-WR-CALNAME:ACME\\, closing\r\n  days\r\n", "ACME, closing days", 0},
        {"published TTL", "X-PUBLISHED-TTL:PT6H\r\n", "", 6 * 3600},
        {"refresh interval before the TTL", "X-PUBLISHED-TTL:PT6H\r\nREFRESH-INTERVAL;VALUE=DURATION:P1D\r\n", "",
         86400},
        {"bad and negative durations", "REFRESH-INTERVAL;VALUE=DURATION:soon\r\nX-PUBLISHED-TTL:-PT1H\r\n", "", 0},
    };
    for (const Row& row : rows) {
        // The event has a name and a TTL of its own, which must not be read as the calendar's. If
        // they were, the "nothing said" row would get 7200 seconds instead of 0.
        const QByteArray body = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n" + row.head +
                                "BEGIN:VEVENT\r\nUID:a\r\nX-WR-CALNAME:Not the calendar's\r\n"
                                "X-PUBLISHED-TTL:PT2H\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        const CalendarHeading heading = ReadCalendarHeading(body);
        EXPECT_EQ(heading.name.toStdString(), row.calendarName) << row.name;
        EXPECT_EQ(heading.refreshSeconds, row.refreshSeconds) << row.name;
    }
}

TEST(SubscriptionCopyTest, CutOffBodyIsRefused)
{
    // Gives either the copy or a message saying why the body was refused. The span is 2027 alone,
    // the year of the feed's event.
    const auto read = [](const QByteArray& body) {
        return ReadSubscriptionCopy(body, YearSpan{2027, 2027}, {},
                                    [](QByteArrayView bytes, YearSpan span, const HolidayCalendarProgress& progress) {
                                        return ReadHolidayCalendar(bytes, span, progress);
                                    });
    };
    const std::variant<SubscriptionCopy, QString> whole = read(kFeed);
    // gtest evaluates the streamed text only when the check fails. Then the variant holds the
    // QString, so std::get does not throw.
    ASSERT_TRUE(std::holds_alternative<SubscriptionCopy>(whole)) << std::get<QString>(whole).toStdString();
    EXPECT_EQ(std::get<SubscriptionCopy>(whole).days, std::vector<Holiday>{Holiday(CalendarDate::fromYmd(2027, 1, 4), "Closed")});
    // Cut after its event, and in lower case: refused as cut off.
    for (const QByteArray& cut : {kFeed.first(kFeed.indexOf("END:VCALENDAR")), kFeed.toLower().chopped(4)}) {
        // The first cut stops right after END:VEVENT, so its event is complete and only the
        // calendar's closing line is missing. The second loses the CRLF and two letters, ending in
        // "end:vcalend".
        const std::variant<SubscriptionCopy, QString> got = read(cut);
        ASSERT_TRUE(std::holds_alternative<QString>(got));
        EXPECT_TRUE(std::get<QString>(got).contains(QStringLiteral("cut off"))) << std::get<QString>(got).toStdString();
    }
    // A whole calendar in lower case is not taken for a cut one.
    const std::variant<SubscriptionCopy, QString> lower = read(kFeed.toLower());
    // Either a copy or a refusal for some other reason passes. The right side runs only when there
    // is no copy, so std::get<QString> is valid there.
    EXPECT_TRUE(std::holds_alternative<SubscriptionCopy>(lower) ||
                !std::get<QString>(lower).contains(QStringLiteral("cut off")));
}

TEST(SubscriptionUrlTest, SchemesAndAddresses)
{
    struct Row {
        const char* given;
        const char* url;   // null: refused
    };
    // webcal becomes https in either letter case, http stays http, and spaces around the address
    // are dropped. The last two refused rows lack a host and a scheme.
    const Row rows[] = {
        {"webcal://example.org/a.ics", "https://example.org/a.ics"},
        {"WEBCAL://example.org/a.ics", "https://example.org/a.ics"},
        {"http://example.org/a.ics", "http://example.org/a.ics"},
        {" https://example.org/a.ics ", "https://example.org/a.ics"},
        {"ftp://example.org/a.ics", nullptr},
        {"file:///etc/passwd", nullptr},
        {"https:///a.ics", nullptr},
        {"example.org/a.ics", nullptr},
    };
    for (const Row& row : rows) {
        // For a row that should be accepted, an unexpected refusal turns into an empty string
        // through value_or, which equals no expected address and fails the row without throwing.
        const std::optional<QUrl> url = SubscriptionUrl(QString::fromUtf8(row.given));
        if (row.url == nullptr)
            EXPECT_FALSE(url) << row.given;
        else
            EXPECT_EQ(url.value_or(QUrl()).toString().toStdString(), row.url) << row.given;
    }
}

} // namespace
} // namespace daytab

int main(int argc, char** argv)
{
    // The servers of the test are asked directly, whatever proxy is set.
    qputenv("no_proxy", "127.0.0.1");
    // Qt's event loop and networking need an application object, so it is made before any test
    // runs and lives until RUN_ALL_TESTS has returned. It keeps a reference to argc, which as
    // main's own parameter outlives it.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
