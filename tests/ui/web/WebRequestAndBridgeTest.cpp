#include "support/EventLoop.h"
#include "ui/web/VQWKWebBridge.h"
#include "ui/web/VQWKWebRequest.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace webtest {

// A page server on loopback that records the request line and header fields
// of each request and answers with a small page.
class PageServer : public QObject {
public:
    PageServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    buffer += socket->readAll();
                    if (!buffer.contains("\r\n\r\n"))
                        return;
                    const QList<QByteArray> lines = buffer.left(buffer.indexOf("\r\n\r\n")).split('\n');
                    buffer.clear();
                    target = QString::fromLatin1(lines.first().split(' ').value(1));
                    headers.clear();
                    for (qsizetype i = 1; i < lines.size(); ++i) {
                        const QByteArray line = lines[i].trimmed();
                        const qsizetype colon = line.indexOf(':');
                        headers.insert(QString::fromLatin1(line.left(colon)).toLower(),
                                       QString::fromUtf8(line.mid(colon + 1).trimmed()));
                    }
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 15\r\n"
                                  "Connection: close\r\n\r\n<p>orders</p>\r\n");
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    QByteArray buffer;
    QString target;
    QMap<QString, QString> headers;
};

// Sends the request as the page holder would and waits for the answer.
bool load(const QNetworkRequest& request)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(request);
    QElapsedTimer timer;
    timer.start();
    while (!reply->isFinished() && timer.elapsed() < 5000)
        testsupport::processEvents();
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}

TEST(WebRequestTest, HeadersAndSignReachTheServerForAnAddressWithItsOwnQuery)
{
    PageServer server;
    const QString address = server.base() + QStringLiteral("/h5/order?customerUid=7");
    // With a "?" the owner's parameters are not used.
    ASSERT_TRUE(load(VQWKWebRequest::requestWithUrlString(address, {{QStringLiteral("x"), QStringLiteral("1")}})));
    EXPECT_EQ(server.target, QStringLiteral("/h5/order?customerUid=7"));
    EXPECT_EQ(server.headers.value(QStringLiteral("sign")), QStringLiteral("channel=AppStorecustomerUid=7source=ios"));
    EXPECT_EQ(server.headers.value(QStringLiteral("source")), QStringLiteral("ios"));
    EXPECT_EQ(server.headers.value(QStringLiteral("channel")), QStringLiteral("AppStore"));
    EXPECT_EQ(server.headers.value(QStringLiteral("user-agent")), QStringLiteral("IOS"));
    EXPECT_TRUE(server.headers.value(QStringLiteral("systemversion")).startsWith(QStringLiteral("ios")));
}

TEST(WebRequestTest, OwnerParametersAreAppendedInOrderEncodedAndSignedAsSent)
{
    PageServer server;
    const VQWKWebRequest::Body body = {{QStringLiteral("storeId"), QStringLiteral("12")},
                                       {QStringLiteral("note"), QStringLiteral("a b&c")},
                                       {QStringLiteral("name"), QStringLiteral("张三")},
                                       {QStringLiteral("empty"), QString()}};
    ASSERT_TRUE(load(VQWKWebRequest::requestWithUrlString(server.base() + QStringLiteral("/h5/page"), body)));
    const QUrlQuery query(QUrl(server.target).query(QUrl::FullyEncoded));
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], (QPair<QString, QString>{QStringLiteral("storeId"), QStringLiteral("12")}));
    EXPECT_EQ(items[1], (QPair<QString, QString>{QStringLiteral("note"), QStringLiteral("a b&c")}));
    EXPECT_EQ(items[2], (QPair<QString, QString>{QStringLiteral("name"), QStringLiteral("张三")}));
    EXPECT_EQ(items[3].second, QString());
    EXPECT_EQ(server.headers.value(QStringLiteral("sign")),
              QStringLiteral("channel=AppStoreempty=name=%E5%BC%A0%E4%B8%89note=a%20b%26csource=iosstoreId=12"));

    // Plain values sign exactly as before; no parameters at all sign the two fixed ones.
    EXPECT_EQ(VQWKWebRequest::signFor(QStringLiteral("https://h5.example.test/p"), {{QStringLiteral("b"), QStringLiteral("2")}}),
              QStringLiteral("b=2channel=AppStoresource=ios"));
    EXPECT_EQ(VQWKWebRequest::signFor(QStringLiteral("https://h5.example.test/p"), {}),
              QStringLiteral("channel=AppStoresource=ios"));
}

TEST(WebBridgeTest, CallsFromTheCloudPageCloseOrHandOrdersOnAndOthersAreRefused)
{
    const QUrl base(QStringLiteral("https://h5.cloud.test"));
    const QUrl page(QStringLiteral("https://h5.cloud.test/booking/list"));
    const QJsonObject orders{{QStringLiteral("orders"), QJsonArray{QJsonObject{{QStringLiteral("no"), QStringLiteral("A1")}}}}};
    const QString json = QString::fromUtf8(QJsonDocument(orders).toJson(QJsonDocument::Compact));
    // Encoded by the page, and once more on its way into the address.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(QUrl::toPercentEncoding(json))));
    const QString print = QStringLiteral("localcall::_0_::print::_1_::") + encoded;
    // A goPay call whose orders mention "print" as well.
    QJsonObject printed = orders;
    printed.insert(QStringLiteral("after"), QStringLiteral("print"));
    const QString goPayPrint = QStringLiteral("localcall::_0_::goPay::_1_::")
        + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(
            QUrl::toPercentEncoding(QString::fromUtf8(QJsonDocument(printed).toJson(QJsonDocument::Compact))))));

    auto action = VQWKWebBridge::getActionFromUrl(print, true, page, base);
    EXPECT_EQ(action.kind, VQWKWebBridge::Kind::Report);
    EXPECT_EQ(action.result, (QJsonObject{{QStringLiteral("print"), orders.value(QStringLiteral("orders"))}}));

    action = VQWKWebBridge::getActionFromUrl(goPayPrint, true, page, base);
    EXPECT_EQ(action.result.keys(), QStringList{QStringLiteral("goPay")});

    EXPECT_EQ(VQWKWebBridge::getActionFromUrl(QStringLiteral("localcall://finishPage?goPay"), true, page, base).kind,
              VQWKWebBridge::Kind::FinishPage);

    struct Refused {
        QString url;
        bool mainFrame;
        QUrl shown;
    };
    const QList<Refused> refused = {
        {print, true, QUrl(QStringLiteral("https://evil.test/page"))},      // another origin
        {print, true, QUrl(QStringLiteral("http://h5.cloud.test/page"))},   // not https
        {print, false, page},                                               // a frame inside the page
    };
    for (const Refused& r : refused)
        EXPECT_EQ(VQWKWebBridge::getActionFromUrl(r.url, r.mainFrame, r.shown, base).kind, VQWKWebBridge::Kind::Refused)
            << r.shown.toString().toStdString();
    // "localcall" has to begin the address: a link that merely mentions it is a page.
    EXPECT_EQ(VQWKWebBridge::getActionFromUrl(QStringLiteral("https://h5.cloud.test/help?localcall=finishPage"), true, page, base).kind,
              VQWKWebBridge::Kind::NotBridge);
    // Plain http is trusted only on loopback, as in tests.
    EXPECT_TRUE(VQWKWebBridge::isTrustedPage(QUrl(QStringLiteral("http://127.0.0.1:8080/p")),
                                             QUrl(QStringLiteral("http://127.0.0.1:8080"))));
}

TEST(WebBridgeTest, BrokenOrOversizedOrdersReachTheOwnerAsAnEmptyResult)
{
    const QUrl base(QStringLiteral("https://h5.cloud.test"));
    const QUrl page(QStringLiteral("https://h5.cloud.test/p"));
    const QString prefix = QStringLiteral("localcall::_0_::print::_1_::");
    const QString big = QStringLiteral("%7B%22orders%22%3A%22") + QString(VQWKWebBridge::MaxOrdersText, QLatin1Char('x'))
        + QStringLiteral("%22%7D");
    for (const QString& tail : {QStringLiteral("%7Bnot json"), QStringLiteral("%7B%22other%22%3A1%7D"), big}) {
        const auto action = VQWKWebBridge::getActionFromUrl(prefix + tail, true, page, base);
        EXPECT_EQ(action.kind, VQWKWebBridge::Kind::Report);
        EXPECT_TRUE(action.result.isEmpty());
    }
}

} // namespace webtest
