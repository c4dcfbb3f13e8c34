// A subscription's password in the desktop's keyring, against a real Secret
// Service (gnome-keyring on a session bus of the test's own), and with none.
#include "net/subscription_keyring.h"
#include "test_keyring.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace daytab {
namespace {

class KeyringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        keyring_ = std::make_unique<TestKeyring>();
        started_ = keyring_->start();
    }
    static void TearDownTestSuite() { keyring_.reset(); }
    void SetUp() override { ASSERT_TRUE(started_) << keyring_->problem().toStdString(); }

    static inline std::unique_ptr<TestKeyring> keyring_;
    static inline bool started_ = false;
};

TEST_F(KeyringTest, KeptCredentialsComeBackForTheirAddressAlone)
{
    const QString a = QStringLiteral("https://cal.example.org/team.ics");
    const QString b = QStringLiteral("https://cal.example.org/other.ics");
    const Credentials mine{QStringLiteral("jürgen"), QStringLiteral("pä ss:wört\"1")};
    const Credentials theirs{QStringLiteral("ana"), QStringLiteral("x")};
    ASSERT_TRUE(KeepCredentials(a, mine));
    ASSERT_TRUE(KeepCredentials(b, theirs));
    EXPECT_EQ(KeptCredentials(a), mine);
    EXPECT_EQ(KeptCredentials(b), theirs);
    EXPECT_EQ(KeptCredentials(QStringLiteral("https://cal.example.org/")), std::nullopt);
    ForgetCredentials(a);
    ForgetCredentials(b);
}

TEST_F(KeyringTest, NewCredentialsReplaceTheOldOnesAndForgettingRemovesThem)
{
    const QString a = QStringLiteral("https://cal.example.org/team.ics");
    ASSERT_TRUE(KeepCredentials(a, {QStringLiteral("old user"), QStringLiteral("old")}));
    ASSERT_TRUE(KeepCredentials(a, {QStringLiteral("new user"), QStringLiteral("new")}));
    EXPECT_EQ(KeptCredentials(a), (Credentials{QStringLiteral("new user"), QStringLiteral("new")}));
    ForgetCredentials(a);
    EXPECT_EQ(KeptCredentials(a), std::nullopt);
    ForgetCredentials(a);   // forgetting nothing is no problem
    EXPECT_EQ(KeptCredentials(a), std::nullopt);
}

// A desktop without a Secret Service: nothing is kept, and keeping says so.
// In a process of its own, which has not met the tests' keyring.
TEST(NoKeyringTest, NothingIsKeptAndKeepingSaysSo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
            const QString a = QStringLiteral("https://cal.example.org/team.ics");
            const bool kept = KeepCredentials(a, {QStringLiteral("u"), QStringLiteral("p")});
            std::exit(kept ? 1 : KeptCredentials(a) ? 2 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace daytab
