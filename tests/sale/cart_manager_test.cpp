// The cart controller of a sale screen: clearing and resetting the sale cart,
// attaching members and their shopping cards, the kiosk's cashier prompt, and
// the lists of the no-sale working modes with their resumable stores.
#include "EngineFixture.h"

#include "account/VQCashierDao.h"
#include "catalog/VQProductUnit.h"
#include "core/options/VQUserConfigAssist.h"
#include "members/VQMember.h"
#include "members/VQShoppingCard.h"
#include "orders/VQOrderNotice.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "stock/VQBooking.h"
#include "stock/VQDiscardReason.h"
#include "stock/VQNAuditControl.h"
#include "stock/VQNCountControl.h"
#include "stock/VQNSupplier.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace cartmanagertest {

using Manager = VQNShoppingCartManager;
using testsupport::ScriptedPrompts;

class CartManagerTest : public EngineTest {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        prompts = ScriptedPrompts::install();
        engine = std::make_shared<VQOrderManager>();
        manager.setOrderManager(engine);
        manager.setModeDataList(std::make_shared<VQModeDataList>());
        manager.refreshTableStatusStream()->subscribe([this](const bool&) { ++tableRefreshes; });
        manager.isRefreshProductViewStream()->subscribe([this](const bool&) { ++productViewRefreshes; });
        notices = platform::NotificationCenter::defaultCenter().addObserver(
            QStringLiteral("RefreshMainProductViewShowNotification"), nullptr,
            [this](const platform::Notification&) { ++gridNotices; });
        VQNCountControl::removeAll();
    }
    void TearDown() override
    {
        platform::NotificationCenter::defaultCenter().removeObserver(notices);
        VQNCountControl::removeAll();
        VQModeStatusHelper::setModeStatus(1);
        VQAppContext::setClientMode(0);
        platform::Prompts::install(nullptr);
        EngineTest::TearDown();
    }

    // Sets the screen's and the screen-wide working mode.
    void enterMode(int mode)
    {
        manager.setModeStatus(mode);
        VQModeStatusHelper::setModeStatus(mode);
    }
    // Queues the answer of the next alert (answers are taken when asked).
    void willAnswer(int button) { prompts->answerAlert(button); }
    // Lets the queued answers arrive, and the prompts they lead to.
    static void settle()
    {
        for (int round = 0; round < 20; ++round)
            testsupport::processEvents();
    }
    QList<ScriptedPrompts::Request> alerts() const { return prompts->requests(ScriptedPrompts::Kind::Alert); }
    qsizetype listSize() const { return manager.modeDataList()->size(); }
    template <class T>
    std::shared_ptr<T> entry(qsizetype index) const
    {
        return std::get<std::shared_ptr<T>>(manager.modeDataList()->at(index));
    }
    static std::shared_ptr<VQProductUnit> unit(std::int64_t uid)
    {
        auto made = std::make_shared<VQProductUnit>();
        made->uid = uid;
        return made;
    }

    std::shared_ptr<ScriptedPrompts> prompts;
    std::shared_ptr<VQOrderManager> engine;
    Manager manager;
    int tableRefreshes = 0;
    int productViewRefreshes = 0;
    int gridNotices = 0;
    platform::NotificationCenter::Token notices;
};

// ---- Sale mode ----

TEST_F(CartManagerTest, ClearAsksFirstAndOnlyOkEmptiesTheCartKeepingTheRefundFlag)
{
    const auto cola = addProduct(1, QStringLiteral("5"));
    struct Case {
        int mode;
        int button; // 0 取消, 1 确定
        bool cleared;
    };
    for (const Case c : {Case{1, 1, true}, Case{1, 0, false}, Case{2, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " button " << c.button);
        enterMode(c.mode);
        engine->isRefund = c.mode == 2;
        auto request = tap(cola);
        engine->actualAddToSalesListFromSummaryItem(request);
        std::optional<bool> reported;
        const qsizetype asked = alerts().size();
        willAnswer(c.button);
        manager.clearShoppingCartWithCompletionBlock([&](bool cleared) { reported = cleared; });
        settle();
        ASSERT_EQ(alerts().size(), asked + 1);
        EXPECT_EQ(alerts().last().message, QStringLiteral("是否清空列表"));
        EXPECT_EQ(alerts().last().buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
        EXPECT_EQ(reported, std::optional<bool>(c.cleared));
        EXPECT_EQ(engine->order->items.isEmpty(), c.cleared);
        EXPECT_EQ(engine->isRefund, c.mode == 2);
        engine->clearItems();
    }
}

TEST_F(CartManagerTest, ClearInANoSaleModeNeverCallsTheCompletionAndNamesTheEmptyList)
{
    struct Case {
        int mode;
        const char16_t* message; // null: the alert has no message
    };
    for (const Case c : {Case{4, u"暂无货流商品"}, Case{8, u"暂无报损商品"}, Case{5, nullptr}}) {
        SCOPED_TRACE(c.mode);
        enterMode(c.mode);
        bool called = false;
        willAnswer(0);
        manager.clearShoppingCartWithCompletionBlock([&](bool) { called = true; });
        settle();
        ASSERT_FALSE(alerts().isEmpty());
        EXPECT_EQ(alerts().last().message, c.message ? QString::fromUtf16(c.message) : QString());
        EXPECT_EQ(alerts().last().buttons, QStringList{QStringLiteral("OK")});
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(productViewRefreshes, 3);
}

TEST_F(CartManagerTest, TheSameMemberIsNotRecomputedButGetsItsCardsUnlessChosenAtCheckout)
{
    const auto cola = addProduct(1, QStringLiteral("5"));
    auto request = tap(cola);
    engine->actualAddToSalesListFromSummaryItem(request);
    auto member = std::make_shared<VQMember>();
    member->uid = 7;
    member->discount = platform::Decimal(100);
    const Manager::Cards cards{std::make_shared<VQShoppingCard>()};

    manager.processMember(member, cards);
    EXPECT_EQ(engine->getMember(), member);
    ASSERT_TRUE(engine->shoppingCardList.has_value());
    EXPECT_EQ(engine->shoppingCardList->size(), 1);

    // A recompute would put the total back.
    engine->order->netAmount = platform::Decimal(999);
    engine->setCustomerShoppingCardList(std::nullopt);
    manager.processMember(member, cards);
    EXPECT_EQ(engine->order->netAmount, platform::Decimal(999)) << "the same member object was recomputed";
    EXPECT_TRUE(engine->shoppingCardList.has_value()) << "the cards are still handed over";

    // Without a member the amounts are recomputed.
    manager.processMember(nullptr, std::nullopt);
    EXPECT_EQ(engine->getMember(), nullptr);
    EXPECT_EQ(engine->order->netAmount, platform::Decimal(5));

    setConfig(174, QStringLiteral("1"));
    ASSERT_TRUE(VQUserConfigAssist::isSelectShoppingCard());
    manager.processMember(member, cards);
    EXPECT_FALSE(engine->shoppingCardList.has_value()) << "cards chosen at checkout are not handed over";
}

TEST_F(CartManagerTest, ResetForgetsTheMemberAndMarksOnlyTheNoticeTheCartCameFrom)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral(
            "create table if not exists `order_notice` (`id` integer primary key, `order_id` integer, "
            "`is_sale` integer default 0, `is_delivery` integer default 0, `is_invalid` integer default 0)")));
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `order_notice` (`order_id`) values (41), (42)")));
    });
    const auto changes = [] {
        qint64 count = -1;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("select total_changes()"));
            if (rs && rs->next())
                count = rs->longLongIntForColumnIndex(0);
        });
        return count;
    };
    const auto soldOrders = [] {
        QList<qint64> sold;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("select `order_id` from `order_notice` where `is_sale` = 1"));
            while (rs && rs->next())
                sold << rs->longLongIntForColumnIndex(0);
        });
        return sold;
    };
    int memberUpdates = 0;
    manager.setUpdateMemberBlock([&](std::shared_ptr<VQMember> member, std::shared_ptr<VQObject> other) {
        EXPECT_EQ(member, nullptr);
        EXPECT_EQ(other, nullptr);
        ++memberUpdates;
    });
    manager.setMember(std::make_shared<VQMember>());

    const qint64 before = changes();
    manager.resetShoppingCart();
    EXPECT_EQ(changes(), before) << "a reset without a notice writes nothing";
    EXPECT_EQ(manager.member(), nullptr);
    EXPECT_EQ(memberUpdates, 1);

    auto notice = std::make_shared<VQOrderNotice>();
    notice->orderID = 42;
    manager.setOrderNotice(notice);
    manager.resetShoppingCart();
    EXPECT_TRUE(notice->isSale);
    EXPECT_EQ(manager.orderNotice(), nullptr);
    EXPECT_EQ(soldOrders(), QList<qint64>{42});
}

// ---- The kiosk's cashier prompt ----

class CashierPromptTest : public CartManagerTest {
public:
    void SetUp() override
    {
        CartManagerTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQCashierDao::saveJsonData(
                QJsonObject{{"uid", 11}, {"jobNumber", "1001"}, {"name", "甲"}, {"password", "pw1"},
                            {"authFrontend", 1}, {"authBackend", 1}, {"enable", 1}},
                db));
            ASSERT_TRUE(VQCashierDao::saveJsonData(
                QJsonObject{{"uid", 12}, {"jobNumber", "1002"}, {"name", "乙"}, {"password", "pw2"},
                            {"authFrontend", 1}, {"authBackend", 0}, {"enable", 1}},
                db));
        });
        VQAppContext::setClientMode(2);
        platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    }

    // Taps the member button after queuing "确定" for the first question and
    // the given answers for the prompts that follow.
    void openPrompt(const QList<std::pair<QString, QString>>& answers)
    {
        willAnswer(1);
        for (const auto& [job, password] : answers)
            prompts->answerCredentials(platform::Prompts::Credentials{job, password});
        manager.chooseMemberWithBlock([this](Manager::MemberSelector sel) { opened << sel; });
        settle();
    }
    QStringList promptMessages() const
    {
        QStringList messages;
        for (const auto& request : prompts->requests(ScriptedPrompts::Kind::Credentials))
            messages << request.message;
        return messages;
    }
    ScriptedPrompts::Request last() const { return prompts->requests().last(); }

    QList<Manager::MemberSelector> opened;
};

TEST_F(CashierPromptTest, EachFailureAsksAgainWithItsReasonWithoutTellingWhichJobNumbersExist)
{
    const QString job = QStringLiteral("1001");
    openPrompt({{QString(), QStringLiteral("x")},
                {job, QString()},
                {QStringLiteral("9999"), QStringLiteral("pw1")},
                {job, QStringLiteral("bad")},
                {QStringLiteral("1002"), QStringLiteral("pw2")},
                {job, QStringLiteral("pw1")}});
    EXPECT_EQ(alerts().first().message, QStringLiteral("请输入收银员工号密码"));
    EXPECT_EQ(promptMessages(), (QStringList{QStringLiteral("请输入收银员工号密码"),
                                             QStringLiteral("收银员工号为空,请重新输入"),
                                             QStringLiteral("收银员密码为空,请重新输入"),
                                             QStringLiteral("工号或密码错误,请重新输入"),
                                             QStringLiteral("工号或密码错误,请重新输入"),
                                             QStringLiteral("您没有后台权限")}));

    // Success opens the member search, or the detail once a member is attached.
    manager.setMember(std::make_shared<VQMember>());
    openPrompt({{job, QStringLiteral("pw1")}});
    EXPECT_EQ(opened, (QList<Manager::MemberSelector>{Manager::MemberSelector::pushMemberSearchController,
                                                      Manager::MemberSelector::pushMemberController}));

    // Cancelling the first question or the prompt opens nothing.
    willAnswer(0);
    manager.chooseMemberWithBlock([this](Manager::MemberSelector sel) { opened << sel; });
    settle();
    willAnswer(1);
    prompts->answerCredentials(std::nullopt);
    manager.chooseMemberWithBlock([this](Manager::MemberSelector sel) { opened << sel; });
    settle();
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(CashierPromptTest, FiveFailuresInARowRefuseThePromptForAMinute)
{
    const QString refused = QStringLiteral("错误次数过多,请稍后再试");
    QList<std::pair<QString, QString>> wrong;
    for (int i = 0; i < Manager::kMaxCashierFailures; ++i)
        wrong.append({QStringLiteral("1001"), QStringLiteral("bad")});
    openPrompt(wrong);
    EXPECT_EQ(promptMessages().size(), Manager::kMaxCashierFailures);
    EXPECT_EQ(last().kind, ScriptedPrompts::Kind::Alert);
    EXPECT_EQ(last().message, refused);

    // Refused, even before a password is typed, until the minute is over.
    platform::Clock::advanceSeconds(59);
    openPrompt({});
    EXPECT_EQ(promptMessages().size(), Manager::kMaxCashierFailures);
    EXPECT_EQ(last().message, refused);
    platform::Clock::advanceSeconds(1);
    openPrompt({{QStringLiteral("1001"), QStringLiteral("pw1")}});
    EXPECT_EQ(promptMessages().size(), Manager::kMaxCashierFailures + 1);
    EXPECT_EQ(opened, QList<Manager::MemberSelector>{Manager::MemberSelector::pushMemberSearchController});
}

TEST_F(CashierPromptTest, AnyOtherDeviceOpensTheMemberScreenAtOnce)
{
    VQAppContext::setClientMode(0);
    manager.chooseMemberWithBlock([this](Manager::MemberSelector sel) { opened << sel; });
    EXPECT_EQ(opened, QList<Manager::MemberSelector>{Manager::MemberSelector::pushMemberSearchController});
    EXPECT_TRUE(prompts->requests().isEmpty());
}

// ---- No-sale working modes ----

TEST_F(CartManagerTest, AddingAProductTwiceKeepsOneEntryAddingOnlyTransfersAndPurchases)
{
    addProduct(1, QStringLiteral("5"), {{QStringLiteral("buying_price"), QStringLiteral("2.5")}});
    const auto product = VQProductDao::findByUid(1);
    const auto reason = std::make_shared<VQDiscardReason>();
    reason->uid = 3;
    struct Case {
        int mode;
        bool defaults; // adding with defaults, else adding
        int second;
        int expected;
    };
    const Case cases[] = {
        {3, true, 3, 3}, {4, true, 1, 2},  {6, true, 3, 3},  {7, true, 3, 3},  {8, true, 3, 3},
        {10, true, 1, 2}, {4, false, 3, 3}, {10, false, 3, 3}, {7, false, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.defaults ? " defaults" : " adding"));
        enterMode(c.mode);
        manager.setModeDataList(std::make_shared<VQModeDataList>());
        manager.setSelectedbooking(nullptr);
        for (const auto& [quantity, unitUid] : {std::pair{1, 21}, std::pair{c.second, 22}}) {
            if (c.defaults)
                manager.addDefaultShoppingCartData(product, c.mode, platform::Decimal(quantity), unit(unitUid), reason,
                                                   nullptr);
            else
                manager.addShoppingCartData(product, c.mode, platform::Decimal(quantity), dec("2.5"), unit(unitUid),
                                            reason, nullptr);
        }
        ASSERT_EQ(listSize(), 1);
        const platform::Decimal expected(c.expected);
        switch (c.mode) {
        case 3:
            EXPECT_EQ(entry<VQCount>(0)->actualStock, expected);
            EXPECT_EQ(entry<VQCount>(0)->productUnitUid, 22);
            EXPECT_EQ(VQNCountControl::modifyStocks().value(1).quantity, expected);
            break;
        case 4:
        case 10:
            EXPECT_EQ(entry<VQFlowIn>(0)->updateStock, expected);
            EXPECT_EQ(entry<VQFlowIn>(0)->productUnitUid, 22);
            EXPECT_EQ(entry<VQFlowIn>(0)->buyPrice, dec("2.5"));
            break;
        case 6:
            EXPECT_EQ(entry<VQAuditStockRecord>(0)->auditStock, expected);
            EXPECT_EQ(VQNAuditControl::findAll().value(QStringLiteral("1")).modifyStock, expected);
            EXPECT_EQ(VQNAuditControl::findAll().value(QStringLiteral("1")).productUnitUid, QStringLiteral("22"));
            break;
        case 7:
            EXPECT_EQ(entry<VQBookingItem>(0)->quantity, expected);
            ASSERT_NE(manager.selectedbooking(), nullptr);
            EXPECT_EQ(manager.selectedbooking()->sdkProductRequestItems,
                      QList<std::shared_ptr<VQBookingItem>>{entry<VQBookingItem>(0)});
            EXPECT_EQ(entry<VQBookingItem>(0)->bookingUid, manager.selectedbooking()->uid);
            break;
        case 8:
            EXPECT_EQ(entry<VQDiscardInventory>(0)->quantity, expected);
            EXPECT_EQ(entry<VQDiscardInventory>(0)->reasonUid, 3);
            EXPECT_TRUE(entry<VQDiscardInventory>(0)->reasonDetail.isNull()) << "a reason not in the table has no text";
            break;
        }
    }

    // Modes 5 and 9 keep no list.
    for (int mode : {5, 9}) {
        enterMode(mode);
        manager.setModeDataList(std::make_shared<VQModeDataList>());
        const int refreshes = tableRefreshes;
        manager.addDefaultShoppingCartData(product, mode, platform::Decimal(1), nullptr, nullptr, nullptr);
        manager.addShoppingCartData(product, mode, platform::Decimal(1), dec("0"), nullptr, nullptr, nullptr);
        manager.delShoppingCartDataWithProductUid(1, mode);
        EXPECT_EQ(listSize(), 0);
        EXPECT_EQ(tableRefreshes, refreshes);
        EXPECT_EQ(manager.delShoppingCartDataWithObj(std::make_shared<VQCount>(), mode), QStringLiteral("0"));
    }
}

TEST_F(CartManagerTest, ATransferEntrySetToZeroLeavesTheListAndNoEmptyEntryIsMade)
{
    addProduct(1, QStringLiteral("5"));
    addProduct(2, QStringLiteral("5"));
    enterMode(4);
    manager.addDefaultShoppingCartData(VQProductDao::findByUid(1), 4, platform::Decimal(1), nullptr, nullptr, nullptr);
    ASSERT_EQ(listSize(), 1);
    manager.processFlowInWithProductUid(1, platform::Decimal(0), 0, dec("1"), 0);
    EXPECT_EQ(listSize(), 0);
    manager.processFlowInWithProductUid(2, platform::Decimal(0), 0, dec("1"), 0);
    EXPECT_EQ(listSize(), 0);
}

TEST_F(CartManagerTest, BuyPricesAndSuppliersFollowTheModeAndOnlyANewEntryTakesASupplier)
{
    addProduct(1, QStringLiteral("5"),
               {{QStringLiteral("buying_price"), QStringLiteral("3")}, {QStringLiteral("supplier_uid"), 70}});
    const auto product = VQProductDao::findByUid(1);
    const auto supplier = [](std::int64_t uid) {
        auto made = std::make_shared<VQNSupplier>();
        made->uid = uid;
        return made;
    };

    // Purchasing: a cell change keeps the entry's buy price (to six decimals) and supplier.
    enterMode(10);
    manager.addShoppingCartData(product, 10, platform::Decimal(1), dec("2.1234567"), nullptr, nullptr, supplier(80));
    auto purchase = entry<VQFlowIn>(0);
    EXPECT_EQ(purchase->supplierUid, 80);
    manager.modifyShoppingCartDataWithObj(purchase, 10, platform::Decimal(4), dec("0"));
    EXPECT_EQ(purchase->updateStock, platform::Decimal(4));
    EXPECT_EQ(purchase->buyPrice, dec("2.123457"));
    manager.modifyShoppingCartData(product, 10, platform::Decimal(5), dec("2"), nullptr, nullptr, supplier(81));
    EXPECT_EQ(purchase->supplierUid, 80) << "an existing entry keeps its supplier";
    EXPECT_EQ(purchase->buyPrice, dec("2"));

    // Transfer-in: a cell change puts the product's buying price back; without
    // a supplier the new entry takes the product's.
    enterMode(4);
    manager.setModeDataList(std::make_shared<VQModeDataList>());
    manager.modifyShoppingCartData(product, 4, platform::Decimal(2), dec("9"), nullptr, nullptr, nullptr);
    auto transfer = entry<VQFlowIn>(0);
    EXPECT_EQ(transfer->supplierUid, 70);
    EXPECT_EQ(transfer->buyPrice, dec("9"));
    manager.modifyShoppingCartDataWithObj(transfer, 4, platform::Decimal(6), dec("0"));
    EXPECT_EQ(transfer->buyPrice, dec("3"));
    EXPECT_EQ(transfer->supplierUid, 70);

    // Adding with defaults takes the first entry's buy price for its own product.
    manager.addDefaultShoppingCartData(product, 4, platform::Decimal(1), nullptr, nullptr, nullptr);
    EXPECT_EQ(transfer->updateStock, platform::Decimal(7));
    EXPECT_EQ(transfer->buyPrice, dec("3"));
}

TEST_F(CartManagerTest, RemovingRedrawsTheGridInCountAndEstimateModesEvenWithoutAnEntry)
{
    addProduct(1, QStringLiteral("5"));
    const auto product = VQProductDao::findByUid(1);
    struct Case {
        int mode;
        bool gridNotice;
    };
    for (const Case c : {Case{3, true}, Case{6, true}, Case{4, false}, Case{8, false}}) {
        SCOPED_TRACE(c.mode);
        enterMode(c.mode);
        manager.addShoppingCartData(product, c.mode, platform::Decimal(2), dec("1"), nullptr, nullptr, nullptr);
        ASSERT_EQ(listSize(), 1);
        const VQModeDataEntry added = manager.modeDataList()->first();
        gridNotices = 0;
        const int refreshes = tableRefreshes;
        EXPECT_EQ(manager.delShoppingCartDataWithObj(added, c.mode), QStringLiteral("1"));
        EXPECT_EQ(listSize(), 0);
        manager.delShoppingCartDataWithProductUid(1, c.mode); // nothing left to remove
        EXPECT_EQ(gridNotices, c.gridNotice ? 2 : 0);
        EXPECT_EQ(tableRefreshes, refreshes + 2);
    }
    EXPECT_TRUE(VQNCountControl::modifyStocks().isEmpty());
    EXPECT_TRUE(VQNAuditControl::findAll().isEmpty());
}

TEST_F(CartManagerTest, GoodsOrderLinesLeaveTheOrderAtTheSamePosition)
{
    for (int uid : {1, 2, 3})
        addProduct(uid, QStringLiteral("5"));
    enterMode(7);
    for (int uid : {1, 2, 3})
        manager.addShoppingCartData(VQProductDao::findByUid(uid), 7, platform::Decimal(uid), dec("0"), nullptr,
                                    nullptr, nullptr);
    manager.delBookingWithProductUid(2);
    ASSERT_EQ(listSize(), 2);
    const auto booking = manager.selectedbooking();
    ASSERT_EQ(booking->sdkProductRequestItems.size(), 2);
    EXPECT_EQ(booking->sdkProductRequestItems.at(0)->productUid, 1);
    EXPECT_EQ(booking->sdkProductRequestItems.at(1)->productUid, 3);
    EXPECT_EQ(manager.getBookingItemWithProductUid(3), entry<VQBookingItem>(1));
    EXPECT_EQ(manager.getBookingItemWithProductUid(2), nullptr);

    // A confirmed clear empties the order's lines but keeps the order.
    willAnswer(1);
    manager.clearForNOSale();
    settle();
    EXPECT_EQ(alerts().last().message, QStringLiteral("确定要清空吗"));
    EXPECT_EQ(listSize(), 0);
    EXPECT_EQ(manager.selectedbooking(), booking);
    EXPECT_TRUE(booking->sdkProductRequestItems.isEmpty());
}

TEST_F(CartManagerTest, ASavedStockCountSurvivesClearsInOtherModesButNotItsOwn)
{
    addProduct(1, QStringLiteral("5"));
    const auto product = VQProductDao::findByUid(1);
    VQNCountControl::addToModifyStocksWithProductUid(9, platform::Decimal(4), 0);

    // A transfer-in list cleared after confirmation, then its empty-list notice.
    enterMode(4);
    manager.addDefaultShoppingCartData(product, 4, platform::Decimal(1), nullptr, nullptr, nullptr);
    willAnswer(0);
    manager.clearForNOSale();
    settle();
    EXPECT_EQ(listSize(), 1) << "cancel changes nothing";
    willAnswer(1);
    manager.clearForNOSale();
    settle();
    EXPECT_EQ(listSize(), 0);
    manager.clearForNOSale(); // the empty-list notice
    settle();
    EXPECT_TRUE(VQNCountControl::modifyStocks().contains(9));
    ASSERT_TRUE(VQNCountControl::loadModifyStocks());
    EXPECT_TRUE(VQNCountControl::modifyStocks().contains(9)) << "the stored count is still in the table";

    // The stock count's own clear empties it.
    enterMode(3);
    manager.addDefaultShoppingCartData(product, 3, platform::Decimal(1), nullptr, nullptr, nullptr);
    willAnswer(1);
    manager.clearForNOSale();
    settle();
    ASSERT_TRUE(VQNCountControl::loadModifyStocks());
    EXPECT_TRUE(VQNCountControl::modifyStocks().isEmpty());
}

} // namespace cartmanagertest
