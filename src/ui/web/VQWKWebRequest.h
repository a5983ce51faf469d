#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>

// The signed request of an embedded cloud page. The fixed client parameters
// source=ios and channel=AppStore, the address's own query pieces (when it
// has a "?") or else the owner's parameters, sorted and joined, make the
// "sign" header; the owner's parameters are appended percent-encoded, and the
// sign is made over the pieces exactly as sent. "sign" is a marker the cloud
// reads, not an authentication.
class VQWKWebRequest {
public:
    // Parameters in the owner's order; a null or empty value is sent as "key=".
    using Body = QList<QPair<QString, QString>>;

    // A request without a URL when the address cannot be parsed: nothing loads.
    static QNetworkRequest requestWithUrlString(const QString& urlString, const Body& body);
    // The sign text of those parameters.
    static QString signFor(const QString& urlString, const Body& body);

private:
    // The address as sent and the parameter pieces it carries.
    static QString addressAndPieces(const QString& urlString, const Body& body, QStringList& pieces);
};
