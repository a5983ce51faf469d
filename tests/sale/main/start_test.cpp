// The start of the dining view model: the first load, the bindings with the
// cart panel, and what each notice reloads.
#include "MainFixture.h"

#include "catalog/CatalogNotices.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQMember.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/main/VQCustomerPointExchangeProductUIManager.h"
#include "sync/SyncNotices.h"

#include <QVariantMap>

#include <thread>

namespace mainstart_test {

using maintest::MainTest;

// The view model started as the screen starts it, with a category chosen;
// "select n" is a reload of the chosen category's grid, "type bar" a whole
// reload that chooses the first category.
class MainStartTest : public MainTest {
public:
    void SetUp() override
    {
        MainTest::SetUp();
        main->selectProductTypeBlock = [this](std::int64_t index) { events << QStringLiteral("select %1").arg(index); };
        main->initData();
        main->initBind();
        settle();
        choose(2);
    }
    void choose(std::int64_t index)
    {
        main->selectedTypeIndex.set(index);
        events.clear();
    }
    static void post(const QString& name, const QVariantMap& info = {})
    {
        platform::NotificationCenter::defaultCenter().post(name, nullptr, info);
    }
    static void postSync(const QVariantMap& info) { post(VQSyncNotification, info); }
};

TEST_F(MainStartTest, FirstLoadChoosesTheFirstCategory)
{
    main = std::make_unique<VQNMainViewModel>();
    wireOutlets();
    events.clear();
    main->initData();
    EXPECT_EQ(events, QStringList{QStringLiteral("type bar")});
    EXPECT_EQ(main->selectedTypeIndex.get(), 0);
    EXPECT_EQ(main->categoryType, -1);
    VQNTradeVersionControl::setVersion(10); // art training shows only its own category type
    main->initData();
    EXPECT_EQ(main->categoryType, 3);
}

TEST_F(MainStartTest, SyncNoticesByType)
{
    struct Case {
        QVariantMap info;
        QStringList events;
    };
    const QStringList keep{QStringLiteral("select 2")};
    const QStringList whole{QStringLiteral("type bar")};
    const QList<Case> cases{
        {{}, {}}, // no user info
        {{{SyncTypeKey, 10}}, keep},
        {{{SyncTypeKey, 11}}, keep},
        {{{SyncTypeKey, 15}}, keep},
        {{{SyncTypeKey, 2041}}, keep},
        {{{SyncTypeKey, 20}}, whole},
        {{{SyncTypeKey, 21}}, whole},
        {{{SyncTypeKey, 22}}, whole},
        {{{SyncTypeKey, 101}}, whole},
        {{{SyncTypeKey, 210}}, whole},
        {{{SyncTypeKey, 2024}}, whole},
        {{{SyncTypeKey, 1024}, {IsWholeRefreshKey, true}}, whole},
        {{{SyncTypeKey, 1024}, {IsWholeRefreshKey, false}}, keep},
        {{{SyncTypeKey, 1024}}, keep}, // the key missing reads as NO
        {{{SyncTypeKey, 41}}, {}},
        {{{SyncTypeKey, 7}}, {}},
    };
    for (const Case& c : cases) {
        choose(2);
        postSync(c.info);
        settle();
        EXPECT_EQ(events, c.events) << c.info.value(SyncTypeKey).toInt();
    }
}

TEST_F(MainStartTest, CashierNoticeReadsTheCashierAgainAndIsNotSwallowed)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("update `cashier` set `auth_backend`=1 where `code`='1001'")));
    });
    ASSERT_FALSE(VQAppContext::getCashier()->authBackend);
    // A catalogue change right behind it: both are handled.
    postSync({{SyncTypeKey, 41}});
    postSync({{SyncTypeKey, 21}});
    settle();
    EXPECT_TRUE(VQAppContext::getCashier()->authBackend);
    EXPECT_EQ(events, QStringList{QStringLiteral("type bar")});

    // A job number no longer in the table keeps the cashier; no cashier: nothing.
    auto gone = std::make_shared<VQCashier>(*VQAppContext::getCashier());
    gone->code = QStringLiteral("7777");
    VQAppContext::setCashier(gone);
    postSync({{SyncTypeKey, 41}});
    settle();
    EXPECT_EQ(VQAppContext::getCashier(), gone);
    VQAppContext::setCashier(nullptr);
    postSync({{SyncTypeKey, 41}});
    settle();
    EXPECT_FALSE(VQAppContext::getCashier());
}

TEST_F(MainStartTest, ABurstOfRefreshRequestsReloadsOnceAndKeepsAWholeReload)
{
    main->refreshProductViews(true);
    main->refreshProductViews(false);
    settle();
    EXPECT_EQ(events, QStringList{QStringLiteral("type bar")});

    choose(2);
    main->refreshProductViews(false);
    main->refreshProductViews(false);
    settle();
    EXPECT_EQ(events, QStringList{QStringLiteral("select 2")});

    // Nothing chosen: the first category is chosen.
    choose(VQNMainViewModel::kNotFound);
    main->refreshProductViews(false);
    settle();
    EXPECT_EQ(events, QStringList{QStringLiteral("type bar")});
    EXPECT_EQ(main->selectedTypeIndex.get(), 0);

    // Nothing passes once the view model is gone.
    choose(2);
    main->refreshProductViews(true);
    main.reset();
    settle();
    EXPECT_TRUE(events.isEmpty());
}

// The sync and the stock update post from their own threads.
TEST_F(MainStartTest, NoticesFromAnotherThreadAreHandledOnTheMainThread)
{
    std::thread poster([] {
        postSync({{SyncTypeKey, 21}});
        post(UpdateProductStockNotification);
    });
    poster.join();
    settle();
    EXPECT_EQ(events, QStringList{QStringLiteral("type bar")}); // one reload, the whole one kept
}

TEST_F(MainStartTest, OtherNotices)
{
    int immersed = 0;
    struct Case {
        QString name;
        QStringList events;
    };
    const QList<Case> cases{
        {UpdateProductStockNotification, {QStringLiteral("select 2")}},
        {QStringLiteral("ChangeSecondLevelProductTypeNotification"), {QStringLiteral("type bar")}},
        {QString::fromLatin1(ChangeLanguageNotification), {QStringLiteral("type bar")}},
        {QStringLiteral("NC_OperationSyncData"), {QStringLiteral("type bar")}},
        {QStringLiteral("SwitchToDefaultImmersedModeNotification"), {}}, // no outlet set: nothing
    };
    for (const Case& c : cases) {
        choose(2);
        post(c.name, {{ProductUidForUpdateProductStockNotification, 5}});
        settle();
        EXPECT_EQ(events, c.events) << c.name.toStdString();
    }
    main->switchToDefaultImmersedBlock = [&] { ++immersed; };
    post(QStringLiteral("SwitchToDefaultImmersedModeNotification"));
    settle();
    EXPECT_EQ(immersed, 1);
}

TEST_F(MainStartTest, CartPanelFollowsModeEngineAndMember)
{
    auto someone = std::make_shared<VQMember>();
    main->member.set(someone);
    EXPECT_EQ(dvm->member.get(), someone);
    // A mode set directly reaches the panel but not the global mode.
    main->modeStatus.set(2);
    EXPECT_EQ(dvm->modeStatus.get(), 2);
    EXPECT_EQ(VQModeStatusHelper::getModeStatus(), 1);
    auto other = std::make_shared<VQOrderManager>();
    main->orderManager.set(other);
    EXPECT_EQ(dvm->orderManager.get(), other);
    dvm->isRefreshProductView.set(true);
    EXPECT_TRUE(main->isRefreshProductView.get());
}

TEST_F(MainStartTest, OrderCompleteAndMemberRefresh)
{
    auto product = addProduct(31, QStringLiteral("4"));
    addLine(product);
    EXPECT_FALSE(main->isOrderComplete());
    engine->clearItems();
    EXPECT_TRUE(main->isOrderComplete());

    addLine(product, 2);
    const int asked = VQCustomerPointExchangeProductUIManager::verifiedCount();
    main->refreshMember();
    settle();
    EXPECT_EQ(VQCustomerPointExchangeProductUIManager::verifiedCount(), asked + 1);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("31x2")});
}

} // namespace mainstart_test
