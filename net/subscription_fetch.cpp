#include "subscription_fetch.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace daytab {

std::optional<QUrl> SubscriptionUrl(const QString& address)
{
    QUrl url(address.trimmed(), QUrl::StrictMode);
    if (url.scheme().compare(u"webcal", Qt::CaseInsensitive) == 0)
        url.setScheme(QStringLiteral("https"));
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"https" && url.scheme() != u"http"))
        return std::nullopt;
    return url;
}

std::optional<Credentials> TakeCredentials(QUrl& url)
{
    if (url.password().isEmpty())
        return std::nullopt;
    Credentials credentials{url.userName(), url.password()};
    url.setUserInfo(QString());
    return credentials;
}

void UseSystemProxies()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

SubscriptionFetch::SubscriptionFetch(QNetworkAccessManager& manager, FetchRequest request, QObject* parent)
    : QObject(parent), manager_(manager), request_(std::move(request))
{
}

SubscriptionFetch::~SubscriptionFetch()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void SubscriptionFetch::start()
{
    total_ = new QTimer(this);
    total_->setSingleShot(true);
    connect(total_, &QTimer::timeout, this, [this] {
        fail(tr("The server took longer than %Ln seconds to send the calendar.", nullptr,
                static_cast<int>(request_.total.count() / 1000)));
    });
    total_->start(request_.total);
    connect(&manager_, &QNetworkAccessManager::authenticationRequired, this,
            [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                if (reply != reply_ || passwordSent_ || request_.credentials.password.isEmpty())
                    return;
                passwordSent_ = true;
                authenticator->setUser(request_.credentials.user);
                authenticator->setPassword(request_.credentials.password);
            });
    send();
}

// Redirects are followed here rather than by QtNetwork, so that each one is
// counted and checked before it is asked for.
void SubscriptionFetch::send()
{
    QNetworkRequest request(request_.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(request_.idle.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept", "text/calendar, */*;q=0.5");
    if (!request_.etag.isEmpty())
        request.setRawHeader("If-None-Match", request_.etag);
    else if (!request_.lastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", request_.lastModified);
    body_.clear();
    reply_ = manager_.get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kFetchBodyLimit)
            fail(tr("The calendar is larger than %1 MB.").arg(kFetchBodyLimit / (1024 * 1024)));
    });
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        body_ += reply_->readAll();
        if (body_.size() > kFetchBodyLimit)
            fail(tr("The calendar is larger than %1 MB.").arg(kFetchBodyLimit / (1024 * 1024)));
    });
    connect(reply_, &QNetworkReply::finished, this, &SubscriptionFetch::finish);
}

// Follows the redirect the reply asks for; false when it is none.
bool SubscriptionFetch::redirect()
{
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant location = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (status < 300 || status > 399 || status == 304 || !location.isValid())
        return false;
    const QUrl to = request_.url.resolved(location.toUrl());
    if (++redirects_ > kFetchRedirectLimit) {
        fail(tr("The server sent the request on more than %1 times.").arg(kFetchRedirectLimit));
    } else if (request_.url.scheme() == u"https" && to.scheme() != u"https") {
        fail(tr("The server sent the request on from a secure address (https) to an insecure one (%1), which is "
                "not followed.")
                 .arg(to.toDisplayString()));
    } else if (to.scheme() != u"https" && to.scheme() != u"http") {
        fail(tr("The server sent the request on to %1, which is no web address.").arg(to.toDisplayString()));
    } else {
        reply_->disconnect(this);
        reply_->deleteLater();
        request_.url = to;
        send();
    }
    return true;
}

void SubscriptionFetch::abort()
{
    fail(tr("The fetch was stopped."));
}

void SubscriptionFetch::fail(const QString& problem)
{
    FetchResult result;
    result.status = reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    result.problem = problem;
    done(std::move(result));
}

void SubscriptionFetch::finish()
{
    if (done_ || !reply_ || redirect())
        return;
    body_ += reply_->readAll();
    FetchResult result;
    result.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply_->error();
    if (result.status == 304) {
        result.outcome = FetchResult::Outcome::NotModified;
    } else if (result.status == 410) {
        result.outcome = FetchResult::Outcome::Gone;
    } else if (result.status == 401) {
        result.outcome = FetchResult::Outcome::NeedsPassword;
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        result.problem = tr("The server sent nothing for %Ln seconds.", nullptr,
                            static_cast<int>(request_.idle.count() / 1000));
    } else if (result.status >= 400) {
        result.problem = tr("The server answered %1 %2.")
                             .arg(result.status)
                             .arg(reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else if (error != QNetworkReply::NoError) {
        result.problem = tr("The calendar could not be fetched: %1").arg(reply_->errorString());
    } else if (result.status != 200) {
        result.problem = tr("The server answered %1 instead of sending the calendar.").arg(result.status);
    } else {
        result.outcome = FetchResult::Outcome::Fetched;
        result.body = std::move(body_);
        result.etag = reply_->rawHeader("ETag");
        result.lastModified = reply_->rawHeader("Last-Modified");
    }
    done(std::move(result));
}

void SubscriptionFetch::done(FetchResult result)
{
    if (done_)
        return;
    done_ = true;
    if (total_)
        total_->stop();
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
    emit finished(result);
}

FetchResult FetchAndWait(const FetchRequest& request)
{
    UseSystemProxies();
    QNetworkAccessManager manager;
    SubscriptionFetch fetch(manager, request);
    FetchResult result;
    QEventLoop loop;
    QObject::connect(&fetch, &SubscriptionFetch::finished, &loop, [&](const FetchResult& r) {
        result = r;
        loop.quit();
    });
    fetch.start();
    loop.exec();
    return result;
}

} // namespace daytab
