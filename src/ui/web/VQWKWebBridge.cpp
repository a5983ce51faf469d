#include "ui/web/VQWKWebBridge.h"

#include <QByteArray>
#include <QHostAddress>
#include <QJsonDocument>

namespace {
// "localcall::_0_::print::_1_::" and its "goPay" form are this long.
constexpr qsizetype CallPrefixLength = 28;
}

bool VQWKWebBridge::isBridgeAddress(const QString& urlText)
{
    return urlText.startsWith(QLatin1String("localcall"));
}

bool VQWKWebBridge::isTrustedPage(const QUrl& page, const QUrl& webBase)
{
    if (!page.isValid() || !webBase.isValid() || page.host().isEmpty())
        return false;
    // The configured base names its port even when it is the scheme's own,
    // which the engine leaves out of the addresses it reports.
    const int defaultPort = page.scheme() == QLatin1String("https") ? 443 : 80;
    if (page.host().compare(webBase.host(), Qt::CaseInsensitive) != 0
        || page.port(defaultPort) != webBase.port(defaultPort) || page.scheme() != webBase.scheme())
        return false;
    if (page.scheme() == QLatin1String("https"))
        return true;
    const QHostAddress host(page.host());
    return page.scheme() == QLatin1String("http") && (host.isLoopback() || page.host() == QLatin1String("localhost"));
}

VQWKWebBridge::Action VQWKWebBridge::getActionFromUrl(const QString& urlText, bool mainFrame, const QUrl& shownPage,
                                                      const QUrl& webBase)
{
    Action action;
    if (!isBridgeAddress(urlText))
        return action;
    action.kind = Kind::Refused;
    if (!mainFrame || !isTrustedPage(shownPage, webBase))
        return action;
    // In "localcall://finishPage" the word is the host, which reaches us in
    // lower case.
    if (urlText.contains(QLatin1String("finishPage"), Qt::CaseInsensitive)) {
        action.kind = Kind::FinishPage;
        return action;
    }
    action.kind = Kind::Report;
    const char* key = urlText.contains(QLatin1String("goPay")) ? "goPay"
        : urlText.contains(QLatin1String("print"))             ? "print"
                                                                : nullptr;
    if (key) {
        if (const std::optional<QJsonValue> orders = getOrderDictsWithString(urlText))
            action.result.insert(QLatin1String(key), *orders);
    }
    return action;
}

std::optional<QJsonValue> VQWKWebBridge::getOrderDictsWithString(const QString& urlText)
{
    if (urlText.size() <= CallPrefixLength)
        return std::nullopt;
    const QString encoded = urlText.mid(CallPrefixLength);
    if (encoded.size() > MaxOrdersText)
        return std::nullopt;
    // Encoded once by the page and once more on the way into the address.
    const QByteArray once = QByteArray::fromPercentEncoding(encoded.toUtf8());
    const QByteArray twice = QByteArray::fromPercentEncoding(once);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(twice, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (!object.contains(QLatin1String("orders")))
        return std::nullopt;
    return object.value(QLatin1String("orders"));
}
