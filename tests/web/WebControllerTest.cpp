#include "api/VQAPIDispatcher.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"
#include "support/PageServer.h"
#include "ui/web/VQWKWebBridge.h"
#include "ui/web/VQWKWebController.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace webcontrollertest {

constexpr int PageTimeoutMs = 30000;

QByteArray page(const char* title, const char* body = "")
{
    return QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title + "</title></head><body>"
        + body + "</body></html>";
}

// Records what would have gone to the desktop's handler of a scheme.
class DesktopHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

// A window whose navigation holds a plain root screen; the area configuration
// names the local page server as the cloud's web-page host.
class WebControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.setPage(QStringLiteral("/h5/first"), page("First", "<a id=\"next\" href=\"/h5/second\">next</a>"));
        server.setPage(QStringLiteral("/h5/second"), page("Second"));
        server.setPage(QStringLiteral("/h5/order"), page("Order"));
        const QJsonArray rows{QJsonObject{{QStringLiteral("areaid"), 3},
                                          {QStringLiteral("contextpath"), QStringLiteral("newUserBase")},
                                          {QStringLiteral("forapiurl"), QStringLiteral("/")},
                                          {QStringLiteral("domain"), QStringLiteral("127.0.0.1")},
                                          {QStringLiteral("port"), QUrl(server.base()).port()},
                                          {QStringLiteral("protocol"), QStringLiteral("http")}}};
        loadAreaRows(rows);
        for (const char* scheme : {"localcall", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "open");
        window = std::make_unique<platform::ui::Window>();
        window->resize(1024, 768);
        root = new platform::ui::ViewController;
        navigation = new platform::ui::NavigationController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    void TearDown() override
    {
        window.reset();
        for (int i = 0; i < 3; ++i) {
            testsupport::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        for (const char* scheme : {"localcall", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        VQAPIDispatcher::resetForTesting();
    }

    // The rows as a login finds them saved, loaded.
    static void loadAreaRows(const QJsonArray& rows)
    {
        platform::UserDefaults::standard().set(VQAPIDispatcher::getSaveKey(QStringLiteral("webacc")),
                                               QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
        std::atomic<bool> loaded{false};
        VQAPIDispatcher::dispatcher().requestByAccount(QStringLiteral("webacc"), [&] { loaded = true; }, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([&] { return loaded.load(); }));
    }

    VQWKWebController* open(const QString& address, const VQWKWebRequest::Body& body = {})
    {
        auto* screen = new VQWKWebController(address, body);
        screen->didReceiveScriptMessageBlock = [this](const QJsonObject& result) { calls << result; };
        navigation->pushViewController(screen, false);
        return screen;
    }

    // Waits until the page with that title is shown and has finished loading.
    static bool shows(VQWKWebController* screen, const QString& title)
    {
        const bool ok = testsupport::waitUntil(
            [&] { return screen->wkWebView()->title() == title && screen->progressView()->isHidden(); }, PageTimeoutMs);
        return ok;
    }

    static void run(VQWKWebController* screen, const QString& script) { screen->wkWebView()->page()->runJavaScript(script); }

    // The page's call: the JSON of {"orders": ..., extra} percent-encoded after the call's prefix.
    static QString call(const char* word, const QJsonObject& extra = {})
    {
        QJsonObject object = extra;
        object.insert(QStringLiteral("orders"), orders());
        const QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
        return QStringLiteral("location.href = 'localcall::_0_::%1::_1_::' + encodeURIComponent(%2);")
            .arg(QString::fromLatin1(word), QString::fromUtf8(QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
    }

    static QJsonArray orders()
    {
        return QJsonArray{QJsonObject{{QStringLiteral("orderNo"), QStringLiteral("A1")}, {QStringLiteral("amount"), 12.5}}};
    }

    bool onTop(platform::ui::ViewController* screen) const
    {
        return testsupport::waitUntil([&] { return !navigation->isTransitioning() && navigation->topViewController() == screen; },
                                      PageTimeoutMs);
    }

    testsupport::PageServer server;
    DesktopHandler desktop;
    std::unique_ptr<platform::ui::Window> window;
    QPointer<platform::ui::ViewController> root;
    QPointer<platform::ui::NavigationController> navigation;
    QList<QJsonObject> calls;
};

TEST_F(WebControllerTest, TheRequestCarriesTheSignedHeaderFieldsAndTheOwnersParameters)
{
    struct Case {
        QString address;
        VQWKWebRequest::Body body;
        QString target;
        QString sign;
    };
    const QString base = server.base();
    const QList<Case> cases = {
        // With its own query the owner's parameters are not used.
        {base + QStringLiteral("/h5/order?customerUid=7"), {{QStringLiteral("x"), QStringLiteral("1")}},
         QStringLiteral("/h5/order?customerUid=7"), QStringLiteral("channel=AppStorecustomerUid=7source=ios")},
        // Without one they follow in order, "a b&c" staying one value.
        {base + QStringLiteral("/h5/order"),
         {{QStringLiteral("storeId"), QStringLiteral("12")}, {QStringLiteral("note"), QStringLiteral("a b&c")}},
         QStringLiteral("/h5/order?storeId=12&note=a%20b%26c"),
         QStringLiteral("channel=AppStorenote=a%20b%26csource=iosstoreId=12")},
    };
    for (const Case& c : cases) {
        const qsizetype before = server.requestsFor(QStringLiteral("/h5/order")).size();
        VQWKWebController* screen = open(c.address, c.body);
        ASSERT_TRUE(shows(screen, QStringLiteral("Order"))) << c.target.toStdString();
        const QList<testsupport::PageServer::Request> requests = server.requestsFor(QStringLiteral("/h5/order"));
        ASSERT_EQ(requests.size(), before + 1);
        const testsupport::PageServer::Request& request = requests.last();
        EXPECT_EQ(request.target, c.target);
        EXPECT_EQ(request.headers.value(QStringLiteral("sign")), c.sign);
        EXPECT_EQ(request.headers.value(QStringLiteral("source")), QStringLiteral("ios"));
        EXPECT_EQ(request.headers.value(QStringLiteral("channel")), QStringLiteral("AppStore"));
        EXPECT_EQ(request.headers.value(QStringLiteral("user-agent")), QStringLiteral("IOS"));
        EXPECT_TRUE(request.headers.value(QStringLiteral("systemversion")).startsWith(QStringLiteral("ios")));
        EXPECT_EQ(screen->title(), QStringLiteral("Order"));
        navigation->popViewController(false);
    }
    const QList<QPair<QString, QString>> items =
        QUrlQuery(QUrl(server.requestsFor(QStringLiteral("/h5/order")).last().target).query(QUrl::FullyEncoded))
            .queryItems(QUrl::FullyDecoded);
    EXPECT_EQ(items, (QList<QPair<QString, QString>>{{QStringLiteral("storeId"), QStringLiteral("12")},
                                                     {QStringLiteral("note"), QStringLiteral("a b&c")}}));
}

TEST_F(WebControllerTest, TheCloudsPageHandsOrdersOnOrClosesTheScreen)
{
    VQWKWebController* screen = open(server.base() + QStringLiteral("/h5/first"));
    ASSERT_TRUE(shows(screen, QStringLiteral("First")));

    run(screen, call("print"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return calls.size() == 1; }, PageTimeoutMs));
    EXPECT_EQ(calls[0], (QJsonObject{{QStringLiteral("print"), orders()}}));

    // A goPay call whose JSON mentions "print" reports goPay only.
    run(screen, call("goPay", {{QStringLiteral("after"), QStringLiteral("print")}}));
    ASSERT_TRUE(testsupport::waitUntil([&] { return calls.size() == 2; }, PageTimeoutMs));
    EXPECT_EQ(calls[1], (QJsonObject{{QStringLiteral("goPay"), orders()}}));
    // The calls never became pages.
    EXPECT_EQ(screen->wkWebView()->title(), QStringLiteral("First"));
    EXPECT_EQ(screen->currentUrlString(), server.base() + QStringLiteral("/h5/first"));

    run(screen, QStringLiteral("location.href = 'localcall://finishPage?goPay';"));
    EXPECT_TRUE(onTop(root));
    EXPECT_EQ(calls.size(), 2) << "finishPage closes without calling back";
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(WebControllerTest, APageOfAnotherOriginCannotCallAndOtherSchemesNeverReachTheDesktop)
{
    testsupport::PageServer other;
    other.setPage(QStringLiteral("/elsewhere"), page("Elsewhere"));
    VQWKWebController* screen = open(server.base() + QStringLiteral("/h5/first"));
    ASSERT_TRUE(shows(screen, QStringLiteral("First")));
    run(screen, QStringLiteral("location.href = '%1/elsewhere';").arg(other.base()));
    ASSERT_TRUE(shows(screen, QStringLiteral("Elsewhere")));

    // One at a time: a navigation started at once after another would cancel it.
    for (const QString& script : {call("print"), QStringLiteral("location.href = 'localcall://finishPage';"),
                                  QStringLiteral("location.href = 'mailto:someone@example.test';")}) {
        run(screen, script);
        QTest::qWait(500);
    }
    // Back on the cloud's page a call is honoured: the calls above came first and did nothing.
    run(screen, QStringLiteral("location.href = '%1/h5/second';").arg(server.base()));
    ASSERT_TRUE(shows(screen, QStringLiteral("Second")));
    run(screen, call("goPay"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !calls.isEmpty(); }, PageTimeoutMs));
    EXPECT_EQ(calls, (QList<QJsonObject>{QJsonObject{{QStringLiteral("goPay"), orders()}}}));
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(WebControllerTest, BackClosesOnTheFirstPageAndGoesBackOnALaterOneShowingTheCloseItem)
{
    VQWKWebController* first = open(server.base() + QStringLiteral("/h5/first"));
    ASSERT_TRUE(shows(first, QStringLiteral("First")));
    EXPECT_EQ(first->leftBarItems(), QList<QToolButton*>{first->backItem()});
    QTest::mouseClick(first->backItem(), Qt::LeftButton);
    EXPECT_TRUE(onTop(root));

    VQWKWebController* screen = open(server.base() + QStringLiteral("/h5/first"));
    ASSERT_TRUE(shows(screen, QStringLiteral("First")));
    // Loaded by the application: the engine skips, on the way back, a page that
    // moved on by script without a person's touch.
    screen->wkWebView()->load(QUrl(server.base() + QStringLiteral("/h5/second")));
    ASSERT_TRUE(shows(screen, QStringLiteral("Second")));
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->wkWebView()->history()->canGoBack(); }));
    QTest::mouseClick(screen->backItem(), Qt::LeftButton);
    ASSERT_TRUE(shows(screen, QStringLiteral("First")));
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_EQ(screen->leftBarItems(), (QList<QToolButton*>{screen->backItem(), screen->closeItem()}));
    EXPECT_TRUE(screen->closeItem()->isVisible());
    QTest::mouseClick(screen->closeItem(), Qt::LeftButton);
    EXPECT_TRUE(onTop(root));
}

TEST_F(WebControllerTest, ProgressAtTheEndHidesTheBarAndResetsIt)
{
    VQWKWebController* screen = open(server.base() + QStringLiteral("/h5/first"));
    ASSERT_TRUE(shows(screen, QStringLiteral("First")));
    QProgressBar* bar = screen->progressView();
    EXPECT_EQ(bar->value(), 0);
    screen->observeValue(0.5);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->value(), bar->maximum() / 2);
    screen->observeValue(1.0);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(screen->title(), QStringLiteral("First"));
}

TEST(WebTrustedHostTest, TheConfiguredHostIsTrustedWithOrWithoutItsDefaultPort)
{
    // The area configuration names the port; the engine reports page
    // addresses without the scheme's own.
    const QUrl base(QStringLiteral("https://web.example:443/newUserBase"));
    EXPECT_TRUE(VQWKWebBridge::isTrustedPage(QUrl(QStringLiteral("https://web.example/booking")), base));
    EXPECT_TRUE(VQWKWebBridge::isTrustedPage(QUrl(QStringLiteral("https://web.example:443/booking")), base));
    EXPECT_FALSE(VQWKWebBridge::isTrustedPage(QUrl(QStringLiteral("https://web.example:8443/booking")), base));
    EXPECT_FALSE(VQWKWebBridge::isTrustedPage(QUrl(QStringLiteral("http://web.example/booking")), base));
}

} // namespace webcontrollertest

#include "WebControllerTest.moc"
