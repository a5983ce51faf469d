#include "account/registration/screens/PolicyPageView.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

PolicyPageView::PolicyPageView(QWidget* parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("policyPage"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { follow(current_.resolved(link)); });
}

PolicyPageView::~PolicyPageView()
{
    if (reply_)
        reply_->abort();
}

QVariant PolicyPageView::loadResource(int, const QUrl&)
{
    // Nothing beside the page itself is fetched: no local files, no trackers.
    return QVariant();
}

bool PolicyPageView::sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(443) == b.port(443);
}

void PolicyPageView::follow(const QUrl& url)
{
    if (!origin_.isValid() || !sameOrigin(url, origin_))
        return;
    load(url.toString(QUrl::FullyEncoded));
}

void PolicyPageView::load(const QString& address)
{
    if (reply_) {
        QNetworkReply* old = reply_;
        reply_ = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    // Tolerant parsing percent-encodes what the address leaves unencoded (UTF-8).
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        if (loadFailed)
            loadFailed();
        return;
    }
    if (!origin_.isValid())
        origin_ = url;
    current_ = url;
    if (loadStarted)
        loadStarted();
    QNetworkRequest request(url);
    // A redirect may stay on https within the same origin only.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = network_.get(request);
    reply_ = reply;
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& target) {
        if (sameOrigin(target, origin_))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > MaxPageBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void PolicyPageView::finished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != reply_)
        return;
    reply_ = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        if (loadFailed)
            loadFailed();
        return;
    }
    setHtml(QString::fromUtf8(reply->readAll()));
    if (loadFinished)
        loadFinished();
}
