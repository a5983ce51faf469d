#include "ui/web/VQWKWebRequest.h"

#include <QSysInfo>
#include <QUrl>
#include <algorithm>
#include <QStringList>

QString VQWKWebRequest::addressAndPieces(const QString& urlString, const Body& body, QStringList& pieces)
{
    pieces = {QStringLiteral("source=ios"), QStringLiteral("channel=AppStore")};
    const qsizetype question = urlString.indexOf(QLatin1Char('?'));
    if (question >= 0) {
        // The address's own pieces, as they stand (already encoded).
        pieces += urlString.mid(question + 1).split(QLatin1Char('&'));
        return urlString;
    }
    QString address = urlString;
    bool first = true;
    for (const auto& [key, value] : body) {
        // Encoded, so that "a&b=c" stays one value and spaces or Chinese still
        // make an address.
        const QString piece = QString::fromLatin1(QUrl::toPercentEncoding(key)) + QLatin1Char('=')
            + QString::fromLatin1(QUrl::toPercentEncoding(value.isNull() ? QString() : value));
        pieces << piece;
        address += (first ? QLatin1Char('?') : QLatin1Char('&')) + piece;
        first = false;
    }
    return address;
}

QString VQWKWebRequest::signFor(const QString& urlString, const Body& body)
{
    QStringList pieces;
    addressAndPieces(urlString, body, pieces);
    // Code-unit order: upper case before lower case.
    std::sort(pieces.begin(), pieces.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    return pieces.join(QString());
}

QNetworkRequest VQWKWebRequest::requestWithUrlString(const QString& urlString, const Body& body)
{
    QStringList pieces;
    const QString address = addressAndPieces(urlString, body, pieces);
    const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
    QNetworkRequest request;
    if (url.isValid() && !url.scheme().isEmpty())
        request.setUrl(url);
    request.setRawHeader("source", "ios");
    request.setRawHeader("channel", "AppStore");
    request.setRawHeader("sign", signFor(urlString, body).toUtf8());
    request.setRawHeader("User-Agent", "IOS");
    request.setRawHeader("systemVersion", ("ios" + QSysInfo::productVersion()).toUtf8());
    return request;
}
