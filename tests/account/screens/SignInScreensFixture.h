#pragma once

#include "account/StoreLoginFixture.h"

#include "account/NoHandoverOrderSource.h"
#include "account/SignInSettings.h"
#include "account/screens/VQNUserLoginController.h"
#include "api/ReachabilitySource.h"
#include "core/screens/VQNavigationController.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionRuleDao.h"
#include "sync/VQSyncDao.h"
#include "ui/web/UrlOpener.h"
#include "ui/web/WebPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace signinscreens {

// The network monitor as the test says: start() reports the current status
// from the event loop; report() delivers a change.
class ScriptedReachability final : public ReachabilitySource {
public:
    void start(Report report) override
    {
        report_ = std::move(report);
        ++starts;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                if (report_)
                    report_(status_);
            },
            Qt::QueuedConnection);
    }
    std::int64_t currentStatus() const override { return status_; }
    void report(std::int64_t status)
    {
        status_ = status;
        if (report_)
            report_(status);
    }
    int starts = 0;

private:
    Report report_;
    std::int64_t status_ = 2;
};

// The web page form of the tests: shows nothing and records what it loads.
class RecordingWebPage final : public WebPage {
public:
    explicit RecordingWebPage(std::shared_ptr<QList<QUrl>> loads) : loads_(std::move(loads)), view_(new QWidget) {}
    ~RecordingWebPage() override
    {
        if (view_ && !view_->parent())
            delete view_.data();
    }
    QWidget* view() override { return view_; }
    void loadURL(const QUrl& url) override { loads_->append(url); }

private:
    std::shared_ptr<QList<QUrl>> loads_;
    QPointer<QWidget> view_;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    void openURL(const QUrl& url) override { opened << url; }
    QList<QUrl> opened;
};

// The orders not handed over, as the test fills them.
class ListedOrders final : public NoHandoverOrderSource {
public:
    QList<std::int64_t> cashierUidsOfUnreversedOrders() override { return cashierUids; }
    QList<std::int64_t> cashierUids;
};

// The store login fixture with real screens: a window whose root navigation
// holds the store login screen, the monitor, the web page and the address
// opening recorded.
class SignInScreensTest : public storelogin::StoreLoginTest {
protected:
    void SetUp() override
    {
        StoreLoginTest::SetUp();
        // The main screens read the store's promotions, combo groups and transfer requests.
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
            rollback = !VQPromotionRuleDao::createTableWithDB(db) || !VQPromotionComboGroupDao::createTableWithDB(db)
                || !VQSyncDao::createTableWithDB(db);
        }));
        reachability = std::make_shared<ScriptedReachability>();
        ReachabilitySource::install(reachability);
        pageLoads = std::make_shared<QList<QUrl>>();
        WebPage::installFactory([loads = pageLoads] { return std::make_unique<RecordingWebPage>(loads); });
        urls = std::make_shared<RecordingUrlOpener>();
        UrlOpener::install(urls);
        orders = std::make_shared<ListedOrders>();
        NoHandoverOrderSource::install(orders);
        window = std::make_unique<platform::ui::Window>();
        window->resize(1024, 768);
    }

    void TearDown() override
    {
        // The progress indicator's fade-out and its minimum time end in here.
        QTest::qWait(400);
        window.reset();
        settle();
        NoHandoverOrderSource::install(nullptr);
        UrlOpener::install(nullptr);
        WebPage::installFactory(nullptr);
        ReachabilitySource::install(nullptr);
        SignInSettings::clearOverrides();
        StoreLoginTest::TearDown();
    }

    // The window shows the root navigation with a new store login screen.
    VQNUserLoginController* showStoreLogin()
    {
        navigation = new VQNavigationController;
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        auto* login = new VQNUserLoginController;
        navigation->setViewControllers({login}, false);
        settle();
        return login;
    }

    // Pushes `screen` over what the navigation holds, without animation.
    template <class T>
    T* push(T* screen)
    {
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            testsupport::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Waits until no push or pop moves and the top screen is of class T.
    template <class T>
    T* waitForTop(int timeoutMs = 15000)
    {
        const bool arrived = testsupport::waitUntil(
            [&] { return !navigation->isTransitioning() && qobject_cast<T*>(navigation->topViewController()); },
            timeoutMs);
        EXPECT_TRUE(arrived) << "top: "
                             << (navigation->topViewController()
                                     ? navigation->topViewController()->metaObject()->className()
                                     : "none");
        settle();
        return arrived ? qobject_cast<T*>(navigation->topViewController()) : nullptr;
    }

    // The class names of the navigation's screens, bottom first.
    QStringList stack() const
    {
        QStringList names;
        for (platform::ui::ViewController* screen : navigation->viewControllers())
            names << QString::fromLatin1(screen->metaObject()->className());
        return names;
    }

    // A picture of the window for a reviewer, under LEDRIX_TEST_ARTIFACTS.
    void screenshot(const QString& name) const
    {
        QString folder = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (folder.isEmpty())
            folder = QStringLiteral("test-artifacts");
        folder += QStringLiteral("/account");
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }

    std::shared_ptr<ScriptedReachability> reachability;
    std::shared_ptr<QList<QUrl>> pageLoads;
    std::shared_ptr<RecordingUrlOpener> urls;
    std::shared_ptr<ListedOrders> orders;
    std::unique_ptr<platform::ui::Window> window;
    QPointer<VQNavigationController> navigation;
};

} // namespace signinscreens
