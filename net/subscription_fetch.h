#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace daytab {

// Fetching a subscribed calendar over HTTP: QtNetwork, bounded and
// conditional.

// The address a subscription is fetched from: an http or https address as
// given, webcal:// read as https://; nothing for any other text.
[[nodiscard]] std::optional<QUrl> SubscriptionUrl(const QString& address);

// The user name and password a subscribed calendar's server asks for.
struct Credentials {
    QString user;
    QString password;

    friend bool operator==(const Credentials&, const Credentials&) = default;
};

// The user name and password an address carries (https://user:password@host/…),
// taken out of `url`: a subscription's address is stored without them, and
// the password is kept in the keyring (net/subscription_keyring.h).  None,
// and the address as it is, when it carries no password.
std::optional<Credentials> TakeCredentials(QUrl& url);

// The most bytes a body may have, as for a calendar file, and the most
// redirects followed.
inline constexpr qsizetype kFetchBodyLimit = 4 * 1024 * 1024;
inline constexpr int kFetchRedirectLimit = 5;

struct FetchRequest {
    QUrl url;
    QByteArray etag;           // sent as If-None-Match when given
    QByteArray lastModified;   // else sent as If-Modified-Since when given
    Credentials credentials;   // basic authentication, when the server asks for it
    // No byte for this long ends the fetch, and so does the whole fetch
    // taking longer than `total`.
    std::chrono::milliseconds idle{30000};
    std::chrono::milliseconds total{120000};
};

struct [[nodiscard]] FetchResult {
    enum class Outcome {
        Fetched,       // 200: a body
        NotModified,   // 304
        Gone,          // 410: the calendar is no longer published
        NeedsPassword, // 401 without a password, or with a wrong one
        Failed,        // anything else: `problem` says what
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;            // the HTTP status; 0 when none came
    QByteArray body;
    QByteArray etag;           // of the body, when the server gave one
    QByteArray lastModified;
    QString problem;           // Failed: in plain words
};

// Makes the manager take the proxies as the system sets them (the
// environment's http_proxy, https_proxy and no_proxy, or the desktop's).
void UseSystemProxies();

// One fetch.  Redirects are followed up to kFetchRedirectLimit, never from
// https to http; a body longer than kFetchBodyLimit, announced or received,
// ends the fetch.  finished() comes once, on the thread the fetch lives on;
// the fetch never blocks it.
class SubscriptionFetch : public QObject {
    Q_OBJECT
public:
    SubscriptionFetch(QNetworkAccessManager& manager, FetchRequest request, QObject* parent = nullptr);
    ~SubscriptionFetch() override;
    void start();
    // Ends the fetch: finished() then comes with Failed.
    void abort();

signals:
    void finished(const daytab::FetchResult& result);

private:
    void send();
    bool redirect();
    void fail(const QString& problem);
    void finish();
    void done(FetchResult result);

    QNetworkAccessManager& manager_;
    FetchRequest request_;
    QPointer<QNetworkReply> reply_;
    QTimer* total_ = nullptr;
    QByteArray body_;
    int redirects_ = 0;
    bool passwordSent_ = false;
    bool done_ = false;
};

// Fetches and waits for the result in an event loop of its own: for the
// command line, which has nothing else to do meanwhile.
FetchResult FetchAndWait(const FetchRequest& request);

} // namespace daytab
