#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <optional>

// The way a cloud page talks to the application: it navigates to an address
// that begins with "localcall". Such a navigation is never loaded. It is acted
// on only when it comes from the main frame while the page shown is from the
// cloud's web-page host (https; plain http only on this machine's loopback):
// "finishPage" closes the screen; otherwise the orders of a "goPay" or "print"
// call are handed to the owner ({"goPay": orders} or {"print": orders}).
class VQWKWebBridge {
public:
    static constexpr qsizetype MaxOrdersText = 1024 * 1024;

    enum class Kind { NotBridge, Refused, FinishPage, Report };
    struct Action {
        Kind kind = Kind::NotBridge;
        QJsonObject result; // for Report: at most one of "goPay" and "print"
    };

    static bool isBridgeAddress(const QString& urlText);
    // Whether the page shown may call the application.
    static bool isTrustedPage(const QUrl& page, const QUrl& webBase);
    static Action getActionFromUrl(const QString& urlText, bool mainFrame, const QUrl& shownPage, const QUrl& webBase);
    // The "orders" member of a call's JSON, or none when any step fails.
    static std::optional<QJsonValue> getOrderDictsWithString(const QString& urlText);
};
