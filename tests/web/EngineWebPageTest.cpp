#include "support/EventLoop.h"
#include "support/LogGuard.h"
#include "support/PageServer.h"
#include "ui/web/EngineWebPage.h"
#include "ui/web/WebEnginePlugin.h"
#include "ui/web/WebPage.h"

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace enginewebpagetest {

constexpr int PageTimeoutMs = 30000;

QByteArray page(const char* title, const QByteArray& body = {})
{
    return QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title + "</title></head><body>"
        + body + "</body></html>";
}

bool shows(EngineWebPage& page, const QString& title)
{
    return testsupport::waitUntil([&] { return page.engineView()->title() == title; }, PageTimeoutMs);
}

void run(EngineWebPage& page, const QString& script)
{
    page.engineView()->page()->runJavaScript(script);
}

TEST(EngineWebPageTest, TheInstalledFormIsTheEnginesAndABlankAddressLoadsNothing)
{
    EngineWebPage::install();
    std::unique_ptr<WebPage> made = WebPage::make();
    auto* engine = dynamic_cast<EngineWebPage*>(made.get());
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(made->load(QString()));
    EXPECT_FALSE(made->load(QStringLiteral("http://127.0.0.1/pcbanner/index.html")));
    EXPECT_FALSE(made->load(QStringLiteral("file:///etc/passwd")));
    EXPECT_TRUE(engine->origin().isEmpty());
    WebPage::installFactory(nullptr);
}

// The program loads the engine only with its first page: the plugin's page is
// the engine's (under the same origin rule), and a plugin that cannot be
// loaded leaves pages blank with one warning instead of failing the screen.
TEST(EngineWebPageTest, ThePluginMakesEnginePagesAndAMissingOneBlankPages)
{
    webengine::installPlugin(QStringLiteral(LEDRIX_WEBENGINE_PLUGIN_PATH));
    std::unique_ptr<WebPage> made = WebPage::make();
    ASSERT_NE(made->view(), nullptr);
    EXPECT_STREQ(made->view()->metaObject()->className(), "QWebEngineView");
    EXPECT_FALSE(made->load(QStringLiteral("http://127.0.0.1/pcbanner/index.html")));

    {
        testsupport::ExpectedLog warning(QStringLiteral("ledrix.services"), QStringLiteral("web engine could not be loaded"), true);
        webengine::installPlugin(QStringLiteral(LEDRIX_WEBENGINE_PLUGIN_PATH ".missing"));
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<WebPage> blank = WebPage::make();
            ASSERT_NE(blank->view(), nullptr);
            EXPECT_STRNE(blank->view()->metaObject()->className(), "QWebEngineView");
        }
        EXPECT_EQ(warning.count(), 1);
    }
    WebPage::installFactory(nullptr);
}

// The banner may move within its own site but never take the main frame
// elsewhere, and opens no windows.
TEST(EngineWebPageTest, TheMainFrameStaysOnTheOriginOfItsAddress)
{
    testsupport::PageServer site;
    testsupport::PageServer other;
    site.setPage(QStringLiteral("/pcbanner/index.html"), page("Banner"));
    site.setPage(QStringLiteral("/pcbanner/next.html"), page("Next"));
    other.setPage(QStringLiteral("/elsewhere"), page("Elsewhere"));

    QWidget host;
    host.resize(800, 300);
    EngineWebPage banner;
    banner.view()->setParent(&host);
    host.show();
    banner.loadURL(QUrl(site.base() + QStringLiteral("/pcbanner/index.html")));
    ASSERT_TRUE(shows(banner, QStringLiteral("Banner")));

    run(banner, QStringLiteral("location.href = '%1/elsewhere';").arg(other.base()));
    QTest::qWait(500);
    run(banner, QStringLiteral("window.open('%1/elsewhere');").arg(other.base()));
    QTest::qWait(500);
    EXPECT_TRUE(other.requests().isEmpty());
    EXPECT_EQ(banner.engineView()->title(), QStringLiteral("Banner"));

    run(banner, QStringLiteral("location.href = '%1/pcbanner/next.html';").arg(site.base()));
    EXPECT_TRUE(shows(banner, QStringLiteral("Next")));
}

} // namespace enginewebpagetest
