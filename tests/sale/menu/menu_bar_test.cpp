#include "EngineFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "core/options/VQAppContext.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/menu/VQNMenuViewModel.h"
#include "sale/menu/screens/VQNMenuView.h"
#include "support/EventLoop.h"
#include "support/RecordingServices.h"
#include "support/ScriptedPrompts.h"

#include <QTest>

#include <memory>

namespace menubartest {

using Kind = testsupport::ScriptedPrompts::Kind;

// The local schema, a retail host device, scripted prompts, recording sounds;
// the bar's view model counts from the given figures unless a test says otherwise.
class MenuBarTest : public EngineTest {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        VQAppContext::setClientMode(0);
        prompts = testsupport::ScriptedPrompts::install();
        services = std::make_unique<testsupport::RecordingServices>();
        platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    }
    void TearDown() override
    {
        settle();
        view.reset();
        model.reset();
        services.reset();
        platform::Prompts::install(nullptr);
        VQAppContext::setClientMode(0);
        platform::UserDefaults::standard().remove(QStringLiteral("vq_local_language"));
        VQInternationalControl::setUserlanguage(QStringLiteral("zh-Hans"));
        EngineTest::TearDown();
    }

    void makeBar(int orders = 0, int transfers = 0, int notices = 0)
    {
        model = std::make_unique<VQNMenuViewModel>();
        model->sources.unCompletedOrderCount = [orders] { return orders; };
        model->sources.allocationCountWithNoProcess = [transfers] { return transfers; };
        model->sources.noReadNotifiCationsCount = [notices] { return notices; };
        view = std::make_unique<VQNMenuView>();
        view->initViewWithViewModel(model.get());
        view->show();
    }

    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            platform::Clock::advanceSeconds(0.2);
            testsupport::processEvents();
        }
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::unique_ptr<testsupport::RecordingServices> services;
    std::unique_ptr<VQNMenuViewModel> model;
    std::unique_ptr<VQNMenuView> view;
};

TEST_F(MenuBarTest, BadgeCountsUntreatedItems)
{
    struct Case {
        int orders, transfers, notices;
        bool hidden;
        QString text;
    };
    const Case cases[] = {{0, 0, 0, true, QStringLiteral("0")},
                          {40, 50, 9, false, QStringLiteral("99")},
                          {40, 50, 10, false, QStringLiteral("n")}};
    for (const Case& c : cases) {
        makeBar(c.orders, c.transfers, c.notices);
        EXPECT_EQ(model->untreatedMessageCountViewHidden.get(), c.hidden) << c.orders + c.transfers + c.notices;
        EXPECT_EQ(view->untreatedMessageCountView()->isVisible(), !c.hidden);
        EXPECT_EQ(view->untreatedMessageCountLabel()->text(), c.text);
    }
}

// The default figures come from the local tables.
TEST_F(MenuBarTest, DefaultCountsReadOpenOrdersAndTransfers)
{
    for (int state : {0, 1, 3, 4, 2})
        ASSERT_TRUE(insertRow(QStringLiteral("product_order"), {{QStringLiteral("order_id"), QStringLiteral("o%1").arg(state)},
                                                                {QStringLiteral("order_no"), QStringLiteral("n%1").arg(state)},
                                                                {QStringLiteral("state"), state}}));
    int rid = 0;
    for (auto [type, processed] : {std::pair{12, 0}, {13, 0}, {14, 1}, {15, 0}, {14, 0}})
        ASSERT_TRUE(insertRow(QStringLiteral("sync"), {{QStringLiteral("rid"), ++rid},
                                                       {QStringLiteral("sync_type"), type},
                                                       {QStringLiteral("allocation_process_type"), processed}}));
    const auto sources = VQNMenuViewModel::defaultSources();
    EXPECT_EQ(sources.unCompletedOrderCount(), 3);
    EXPECT_EQ(sources.allocationCountWithNoProcess(), 3);
}

TEST_F(MenuBarTest, NetworkLightFollowsReachabilityAndDevices)
{
    struct Case {
        bool reachable;
        QList<QVariantMap> devices;
        std::int32_t state;
        QString image;
    };
    const QVariantMap fine{{QStringLiteral("status"), true}};
    const QVariantMap failing{{QStringLiteral("status"), false}};
    const Case cases[] = {
        {true, {}, 0, QStringLiteral("n_wifi_online")},
        {false, {fine}, 1, QStringLiteral("n_wifi_offline")},
        {false, {failing}, 1, QStringLiteral("n_wifi_offline")},
        {true, {fine, failing, fine}, 2, QStringLiteral("n_wifi_exception")},
    };
    makeBar();
    EXPECT_EQ(view->wifiButton()->property("imageName").toString(), QStringLiteral("n_wifi_online"));
    for (const Case& c : cases) {
        model->sources.isNetworkConnected = [c] { return c.reachable; };
        model->sources.socketInfoList = [c] { return c.devices; };
        platform::NotificationCenter::defaultCenter().post(VQProcessNetworkLightNotification);
        EXPECT_EQ(model->currNetworkLightColor.get(), c.state);
        EXPECT_EQ(view->wifiButton()->property("imageName").toString(), c.image);
    }
}

TEST_F(MenuBarTest, RetailLayoutPlacesButtonsSideBySide)
{
    ASSERT_TRUE(VQNTradeVersionControl::isRetailVersionDisplayType());
    makeBar();
    const int w = view->noCodeButton()->width();
    const int x = VQNMenuView::MessageButtonX;
    EXPECT_FALSE(view->searchButton()->isVisible());
    EXPECT_EQ(view->zqvRechargeButton()->x(), x);
    EXPECT_EQ(view->noCodeButton()->x(), x + w);
    EXPECT_EQ(view->messageButton()->x(), x + 2 * w);
    EXPECT_EQ(view->untreatedMessageCountView()->x(), 275);
    EXPECT_EQ(view->segmentedView()->geometry(), QRect(135, 0, 80, 60));
    EXPECT_TRUE(view->messageButton()->isVisible());
    EXPECT_DOUBLE_EQ(view->messageButtonCenterX(), x + 2.5 * w);

    // Each button is published with itself as the value.
    QList<QObject*> sent;
    model->noCodeSignal->subscribe([&](QObject* const& button) { sent << button; });
    QTest::mouseClick(view->noCodeButton(), Qt::LeftButton);
    EXPECT_EQ(sent, QList<QObject*>{view->noCodeButton()});

    view.reset();
    VQAppContext::setClientMode(2);
    makeBar();
    EXPECT_FALSE(view->messageButton()->isVisible());
}

TEST_F(MenuBarTest, LanguageSwitchStoresTheChoiceAndReTitles)
{
    makeBar();
    EXPECT_FALSE(view->segmentedView()->isVisible());
    EXPECT_EQ(view->settingButton()->text(), QStringLiteral("菜单"));
    platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    QTest::mouseClick(view->languageItem(1), Qt::LeftButton);
    EXPECT_EQ(platform::UserDefaults::standard().string(QStringLiteral("userLanguage")), QStringLiteral("en"));
    EXPECT_TRUE(view->segmentedView()->isVisible());
    EXPECT_EQ(view->settingButton()->text(), QStringLiteral("Menu"));
}

TEST_F(MenuBarTest, NewOrderAlertOnTheHostOnly)
{
    makeBar();
    auto& centre = platform::NotificationCenter::defaultCenter();
    centre.post(VQNoticePendingOnlineOrdersNotification);
    centre.post(VQNoticePendingOnlineOrdersNotification);
    settle();
    // The sound plays on a worker, the panel comes back to the main queue.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !prompts->requests(Kind::Toast).isEmpty(); }, 5000));
    settle();
    EXPECT_EQ(prompts->requests(Kind::Toast).size(), 1);
    EXPECT_EQ(prompts->requests(Kind::Toast).first().title, QStringLiteral("亲，有一个新的订单需要您处理！"));
    EXPECT_EQ(services->count(QStringLiteral("SoundPlayer play 5")), 1);

    // An extension device: no sound, no panel.
    view.reset();
    VQAppContext::setClientMode(1);
    makeBar();
    services->clear();
    centre.post(VQNoticePendingOnlineOrdersNotification);
    centre.post(VQSocketDidReceiveAllocationRequestNotification);
    settle();
    EXPECT_EQ(prompts->requests(Kind::Toast).size(), 1);
    EXPECT_EQ(services->count(QStringLiteral("SoundPlayer play 5")), 0);
}

} // namespace menubartest
