// The product grid's memory: the category bar with its pseudo-categories,
// the debounced rebuild after pushed changes, and the copies it hands out.
#include "account/VQCashier.h"
#include "account/rights/VQCashierAuthDao.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/CatalogFixture.h"
#include "catalog/CatalogNotices.h"
#include "catalog/VQCombProductItemDao.h"
#include "catalog/VQProductLoader.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserConfigDao.h"
#include "foundation/time/DateFormats.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "passes/VQPassProductDao.h"
#include "passes/VQPassProductPromotionDao.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionRuleDao.h"
#include "sale/VQNOperationModeControl.h"
#include "support/EventLoop.h"

#include <QDate>
#include <QList>

#include <cstdint>
#include <memory>

namespace {

QList<std::int64_t> uids(const std::optional<VQProductLoader::Types>& types)
{
    QList<std::int64_t> out;
    for (const auto& type : types.value_or(VQProductLoader::Types()))
        out << type->uid;
    return out;
}

class ProductLoaderTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
            EXPECT_TRUE(VQUserConfigDao::createTableWithDB(db));
            EXPECT_TRUE(VQPromotionRuleDao::createTableWithDB(db));
            EXPECT_TRUE(VQPromotionComboGroupDao::createTableWithDB(db));
            EXPECT_TRUE(VQPassProductDao::createTableWithDB(db));
            EXPECT_TRUE(VQPassProductPromotionDao::createTableWithDB(db));
            EXPECT_TRUE(VQCombProductItemDao::createTableWithDB(db));
            EXPECT_TRUE(VQCashierAuthDao::createTableWithDB(db));
        }));
        exec(QStringLiteral("insert into `user_config`(`configTypeNumber`,`configValue`) values(163,'1')"));
        VQUserConfigAssist::clearCache();
        VQNOperationModeControl::setOperationMode(1);
        // The signed-in cashier may add products.
        exec(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_enable`) values('7','%1',1)")
                 .arg(cashierauth::kAddAndEditProducts));
        auto cashier = std::make_shared<VQCashier>();
        cashier->uid = 7;
        VQAppContext::setCashier(cashier);
        VQProductLoader::clear();

        exec(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`) values"
                            "('1','A',1,1,'0'),('2','B',2,1,'0'),('3','Hidden',3,1,'0')"));
        exec(QStringLiteral(
            "insert into `type_option`(`categoryUid`,`categoryOrder`,`hideFromClient`) values('3',3,1)"));
        // A combo group shown in the bar, under a rule valid all year.
        exec(QStringLiteral("insert into `promotion_rule`(`uid`,`start_date`,`end_date`,`enabled`) values"
                            "('50','2000-01-01 00:00:00','2999-01-01 00:00:00',1)"));
        exec(QStringLiteral(
            "insert into `promotion_combo_group`(`uid`,`rule_uid`,`show_in_category`) values('60','50','1')"));
        // A pass product sold through a promotion of product 70.
        exec(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`,`type_uid`,`selling_price`) values"
                            "('70','Card',1,'9','100'),('71','Tea',1,'1','5')"));
        exec(QStringLiteral("insert into `pass_product`(`uid`,`productUid`,`price`,`enable`,`timeLimitType`,"
                            "`showInRShop`) values('80','70','30',1,0,'1')"));
        exec(QStringLiteral("insert into `pass_product_promotion`(`uid`,`passProductUid`,`productUid`,`enable`) values"
                            "('90','80','70',1)"));
    }
    void TearDown() override
    {
        VQProductLoader::clear();
        VQAppContext::setCashier(nullptr);
        VQNOperationModeControl::setOperationMode(1);
        platform::Clock::setReal();
        CatalogTest::TearDown();
    }
};

TEST_F(ProductLoaderTest, TheBarHoldsCombosCategoriesPassProductsAndTheAddTile)
{
    EXPECT_FALSE(VQProductLoader::getTypes()); // nothing before the first build
    VQProductLoader::loadProductLoader();
    const auto types = VQProductLoader::getTypes();
    EXPECT_EQ(uids(types), (QList<std::int64_t> {-1, 1, 2, -2, 0}));
    EXPECT_EQ(types->last()->categoryOrder, 4);
    EXPECT_EQ(VQProductLoader::typeByTypeUid(-2)->name, QStringLiteral("次卡"));

    // The pseudo-categories list their groups and offers like products.
    const auto combos = VQProductLoader::productsByTypeUid(-1);
    ASSERT_EQ(combos.size(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<VQPromotionComboGroup>(combos.first())->uid, 60);
    const auto offers = VQProductLoader::productsByTypeUid(-2);
    ASSERT_EQ(offers.size(), 1);
    const auto offer = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(offers.first());
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->passProductPromotionUid, 90);
    EXPECT_EQ(offer->product->sellingPrice, platform::Decimal(30)); // priced at the pass price

    // Six entries leave no room for the tile; without the right there is none either.
    exec(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`) values('4','D',4,1),('5','E',5,1)"));
    VQProductLoader::clear();
    VQProductLoader::loadProductLoader();
    EXPECT_EQ(uids(VQProductLoader::getTypes()), (QList<std::int64_t> {-1, 1, 2, 4, 5, -2}));
    exec(QStringLiteral("delete from `type` where `uid` in ('4','5')"));
    VQAppContext::setCashier(nullptr);
    VQProductLoader::loadProductLoader();
    EXPECT_EQ(uids(VQProductLoader::getTypes()), (QList<std::int64_t> {-1, 1, 2, -2}));
}

TEST_F(ProductLoaderTest, ANoSaleModeShowsHiddenCategoriesOnly)
{
    VQNOperationModeControl::setOperationMode(3);
    VQProductLoader::loadProductLoader();
    EXPECT_EQ(uids(VQProductLoader::getTypes()), (QList<std::int64_t> {1, 2, 3}));
}

TEST_F(ProductLoaderTest, RulesAndPassProductsOutOfTimeDropTheirPseudoCategories)
{
    const QString today = DateFormats::stringWithFormat(platform::Clock::now(), DateFormats::dateFormatString());
    VQProductLoader::loadProductLoader();
    EXPECT_TRUE(uids(VQProductLoader::getTypes()).contains(-1));

    // The change check rebuilds the bar once the rule's day is excluded and the pass has run out.
    exec(QStringLiteral("update `promotion_rule` set `excludeDateTime`=?"), {today});
    exec(QStringLiteral("update `pass_product` set `timeLimitType`=2, `limitEndDateTime`='2001-01-01 00:00:00'"));
    VQProductLoader::clear(); // the pass products are read again
    VQProductLoader::loadProductLoader();
    EXPECT_EQ(uids(VQProductLoader::getTypes()), (QList<std::int64_t> {1, 2, 0}));

    exec(QStringLiteral("update `promotion_rule` set `excludeDateTime`=NULL"));
    VQProductLoader::checkRefershProductTypes();
    EXPECT_EQ(uids(VQProductLoader::getTypes()), (QList<std::int64_t> {-1, 1, 2, 0}));
}

TEST_F(ProductLoaderTest, ABurstOfClearNoticesRebuildsOnceASecondAfterTheLast)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    VQProductLoader::loadProductLoader();
    exec(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`) values('4','New',0,1)"));
    auto rebuilt = [] { return uids(VQProductLoader::getTypes()).contains(4); };

    platform::NotificationCenter::defaultCenter().post(ClearCacheOnProductLoaderKey);
    platform::Clock::advanceSeconds(0.5);
    platform::NotificationCenter::defaultCenter().post(ClearCacheOnProductLoaderKey);
    platform::Clock::advanceSeconds(0.9); // the first notice's second has passed
    EXPECT_FALSE(testsupport::waitUntil(rebuilt, 300));
    platform::Clock::advanceSeconds(0.1);
    EXPECT_TRUE(testsupport::waitUntil(rebuilt));
}

TEST_F(ProductLoaderTest, AClearDropsTheRebuildStillWaitingForItsSecond)
{
    // After a log-off or at the end of a test the rebuild would read tables
    // that are gone.
    platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    VQProductLoader::loadProductLoader();
    platform::NotificationCenter::defaultCenter().post(ClearCacheOnProductLoaderKey);
    VQProductLoader::clear();
    platform::Clock::advanceSeconds(1.5);
    EXPECT_FALSE(testsupport::waitUntil([] { return VQProductLoader::getTypes().has_value(); }, 300));
}

TEST_F(ProductLoaderTest, HandedOutProductsAreCopies)
{
    exec(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`,`type_uid`,`stock`,`attribute9`) values"
                        "('72','Mix',1,'1','0','1'),('73','Item',1,'2','4',NULL)"));
    exec(QStringLiteral("insert into `combproductitem`(`uid`,`combProductUid`,`combItemProductUid`) values"
                        "('1','72','73'),('2','72','71')"));

    auto first = VQProductLoader::productsByTypeUid(1);
    ASSERT_EQ(first.size(), 2);
    for (const auto& element : first) {
        auto product = std::dynamic_pointer_cast<VQProduct>(element);
        if (product->uid == 72) {
            EXPECT_EQ(product->stock, platform::Decimal(4)); // from its items (Tea has none)
        }
        product->name = QStringLiteral("changed");
    }
    for (const auto& element : VQProductLoader::productsByTypeUid(1))
        EXPECT_NE(std::dynamic_pointer_cast<VQProduct>(element)->name, QStringLiteral("changed"));

    // Also the first time a product is asked for by uid.
    auto tea = VQProductLoader::productByUid(71);
    ASSERT_TRUE(tea);
    tea->name = QStringLiteral("changed");
    EXPECT_EQ(VQProductLoader::productByUid(71)->name, QStringLiteral("Tea"));
    auto item = VQProductLoader::productByUid(73);
    ASSERT_TRUE(item);
    item->stock = platform::Decimal(99);
    EXPECT_EQ(VQProductLoader::productByUid(73)->stock, platform::Decimal(4));

    // A missing product stays missing until the next clear.
    EXPECT_FALSE(VQProductLoader::productByUid(74));
    exec(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`) values('74','Late',1)"));
    EXPECT_FALSE(VQProductLoader::productByUid(74));
    VQProductLoader::clear();
    EXPECT_TRUE(VQProductLoader::productByUid(74));

    // The combo list asked for before any build is empty and stays so.
    EXPECT_TRUE(VQProductLoader::productsByTypeUid(-1).isEmpty());
    VQProductLoader::loadProductLoader();
    EXPECT_TRUE(VQProductLoader::productsByTypeUid(-1).isEmpty());
    VQProductLoader::invalidProductsCache();
    EXPECT_EQ(VQProductLoader::productsByTypeUid(-1).size(), 1);
}

} // namespace
