#include "CartPanelFixture.h"
#include "core/FormListener.h"

#include "core/support/SupportSettings.h"
#include "core/support/VQWebReportOper.h"
#include "orders/VQOrderNotice.h"
#include "stock/VQBooking.h"
#include "stock/VQCount.h"
#include "orders/VQOrderNoticeDao.h"

#include <algorithm>

namespace cartpaytest {

using namespace cartpaneltest;
using coretest::FormListener;

class CartPayTest : public CartPanelTest {
protected:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        SupportSettings::setOverride(QStringLiteral("LEDRIX_USAGE_REPORT_URL"), listener.baseUrl() + QLatin1Char('/'));
        VQWebReportOper::resetForTesting();
        makeViewModel();
        vm->pushPayControllerBlock = [this](bool refund, const std::shared_ptr<VQOrderManager>& manager,
                                            const std::shared_ptr<VQOrderNotice>& notice) {
            pays << QStringLiteral("pay refund=%1 same=%2 notice=%3")
                        .arg(refund)
                        .arg(manager == engine)
                        .arg(notice ? notice->orderNO : QStringLiteral("-"));
        };
    }
    void TearDown() override
    {
        SupportSettings::clearOverrides();
        CartPanelTest::TearDown();
    }

    // The usage events received, as "key=value", sorted.
    QStringList events(int expected)
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return listener.answered() >= expected; }));
        testsupport::processEvents();
        QStringList all;
        for (const auto& request : listener.requests())
            all << request.field(QStringLiteral("reportKey")) + QLatin1Char('=') + request.field(QStringLiteral("value"));
        std::sort(all.begin(), all.end());
        return all;
    }

    FormListener listener;
    QStringList pays;
};

TEST_F(CartPayTest, TheChecksComeInTheirOrder)
{
    const QString noRight = QStringLiteral("没有收银权限，请到云端设置该权限，交接班退出重新登录");
    const QString settings = QStringLiteral("请进入<系统设置->总分机设置->分机允许收银>中设置");
    const QString empty = QStringLiteral("请添加商品进购物车");
    struct Case {
        const char* name;
        bool frontDesk;
        std::int64_t role;
        const char* option; // null: absent
        std::int64_t mode;
        QString message;
    };
    const Case cases[] = {
        {"no front-desk right on a host with an empty cart", false, 0, nullptr, 1, noRight},
        {"extension without the option", true, 1, nullptr, 1, settings},
        {"extension with the option off", true, 1, "0", 1, settings},
        {"extension with the option on", true, 1, "1", 1, empty},
        {"self-service needs no option", true, 2, nullptr, 1, empty},
        {"an unknown role", true, 3, "1", 1, settings},
        {"refund with an empty cart", true, 0, nullptr, 2, empty},
        {"a no-sale mode with an empty list", true, 0, nullptr, 3, QStringLiteral("数据为空")},
        {"append mode with an empty list", true, 0, nullptr, 9, QStringLiteral("数据为空")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedCashier(kCashier, QStringLiteral("1001"), QStringLiteral("Pw0"), c.frontDesk);
        VQAppContext::setCashier(VQCashierDao::findByUid(kCashier));
        VQAppContext::setClientMode(c.role);
        ASSERT_TRUE(VQOptionDao::setOptionValue(c.option ? QString::fromLatin1(c.option) : QString(),
                                                QStringLiteral("OPTION_CAN_EXTEXSION_RECEIPT")));
        vm->modeStatus.set(c.mode);
        const int before = alerts().size();
        vm->ok();
        ASSERT_EQ(alerts().size(), before + 1);
        EXPECT_EQ(alerts().last(), c.message);
        EXPECT_EQ(prompts->requests(Kind::Alert).last().buttons, QStringList{QStringLiteral("OK")});
    }
    EXPECT_TRUE(pays.isEmpty());
    EXPECT_EQ(listener.answered(), 0);
}

TEST_F(CartPayTest, ACheckoutReportsItsFiguresAndOpensThePayScreen)
{
    auto cola = addProduct(1, QStringLiteral("3"));
    addLine(cola, 3); // the first product enters 1.5 s before the tap
    platform::Clock::advanceSeconds(1.5);
    vm->ok();
    EXPECT_EQ(pays, QStringList{QStringLiteral("pay refund=0 same=1 notice=-")});
    EXPECT_EQ(events(3), (QStringList{QStringLiteral("12000003=1"), QStringLiteral("12000005=1500"),
                                      QStringLiteral("12000006=3.000000")}));

    // Refund, two scans and a loaded web-shop notice: four events, the flag and the notice.
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("create table if not exists `order_notice` (`order_id` TEXT, "
                                                    "`order_no` TEXT, `is_sale` INTEGER DEFAULT 0, "
                                                    "`is_delivery` INTEGER DEFAULT 0, `is_invalid` INTEGER DEFAULT 0, "
                                                    "`datetime` TEXT)")));
        ASSERT_TRUE(db.executeUpdate(
            QStringLiteral("insert into `order_notice` (`order_id`,`order_no`,`datetime`) values ('88','W88','2026-12-17 09:00:00')")));
    });
    auto notice = std::make_shared<VQOrderNotice>();
    notice->orderNO = QStringLiteral("W88");
    notice->orderID = 88;
    vm->orderNotice.set(notice);
    vm->modeStatus.set(2);
    VQWebReportOper::increaseProductQuantityByScan();
    VQWebReportOper::increaseProductQuantityByScan();
    vm->ok();
    EXPECT_EQ(pays.last(), QStringLiteral("pay refund=1 same=1 notice=W88"));
    EXPECT_EQ(events(7).filter(QStringLiteral("12000002")), QStringList{QStringLiteral("12000002=2")});
    EXPECT_TRUE(alerts().isEmpty());

    // After the sale the notice is marked sold and dropped; a second call has nothing to mark.
    vm->resetOtherData();
    EXPECT_TRUE(notice->isSale);
    EXPECT_FALSE(vm->orderNotice.get());
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_EQ(db.intForQuery(QStringLiteral("select `is_sale` from `order_notice` where `order_id`='88'")), 1);
    });
    vm->resetOtherData();
}

// Each no-sale mode starts its own document (the documents themselves are
// tested against the stand-in cloud); none goes to the pay screen.
TEST_F(CartPayTest, NoSaleModesHandTheirListOnByMode)
{
    QStringList calls;
    vm->popupRemarksBlock = [&](std::int64_t mode, const QString&, std::function<void(const QString&, bool)>) {
        calls << QStringLiteral("remarks %1").arg(mode);
    };
    vm->popupInputAdvancePaymentAndRemarksControllerBlock =
        [&](std::function<void(const platform::Decimal&, const QString&)>) { calls << QStringLiteral("advance"); };
    vm->modeDataList->append(std::make_shared<VQCount>());
    for (const std::int64_t mode : {3, 6, 8, 9, 10}) {
        vm->modeStatus.set(mode);
        vm->ok();
    }
    EXPECT_EQ(calls, (QStringList{QStringLiteral("remarks 8"), QStringLiteral("advance")}));
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("确认盘点？")});

    // A delivery request goes on only with a chosen goods order.
    vm->modeStatus.set(5);
    vm->ok();
    EXPECT_EQ(alerts().last(), QStringLiteral("数据为空"));
    manager->setSelectedbooking(std::make_shared<VQBooking>());
    for (const std::int64_t mode : {5, 7}) {
        vm->modeStatus.set(mode);
        vm->ok();
    }
    EXPECT_EQ(calls.mid(2), (QStringList{QStringLiteral("remarks 5"), QStringLiteral("remarks 7")}));
    EXPECT_TRUE(pays.isEmpty());
}

} // namespace cartpaytest
