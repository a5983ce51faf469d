// Case products sold against their item's stock, and combination products
// whose stock is their item pool's.
#include "catalog/CatalogFixture.h"
#include "catalog/CatalogNotices.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQCaseProductManager.h"
#include "catalog/VQCombProductItemDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "support/EventLoop.h"

#include <QStringList>

#include <memory>

namespace {

class CaseProductTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
            EXPECT_TRUE(VQCaseProductDao::createTableWithDB(db));
            EXPECT_TRUE(VQProductUnitExchangeDao::createTableWithDB(db));
            EXPECT_TRUE(VQCombProductItemDao::createTableWithDB(db));
        }));
        // 1: the item; 2: its case; 3: an empty case; 4: a case of a disabled item 5.
        exec(QStringLiteral("insert into `product`(`uid`,`stock`,`enabled`,`is_case_product`) values"
                            "('1','10',1,0),('2','0',1,1),('3','0',1,1),('4','0',1,1),('5','9',0,0)"));
        exec(QStringLiteral("insert into `case_product`(`uid`,`case_product_uid`,`case_item_product_uid`,"
                            "`case_item_product_quantity`) values('20','2','1','6'),('40','4','5','1')"));
    }

    static std::shared_ptr<VQItem> line(std::int64_t productUid, double quantity)
    {
        auto item = std::make_shared<VQItem>();
        item->productUid = productUid;
        item->quantity = quantity;
        item->setProduct(VQProductDao::findByUid(productUid));
        return item;
    }
};

TEST_F(CaseProductTest, TheItemStockBoundsTheCasesInTheOrder)
{
    VQOrder order;
    order.items << line(2, 1);
    EXPECT_FALSE(VQCaseProductManager::caseProductCanBuy(2, &order, 1)); // 6 + 6 > 10
    EXPECT_TRUE(VQCaseProductManager::caseProductCanBuy(2, nullptr, 1));
    exec(QStringLiteral("update `product` set `stock`='12' where `uid`='1'"));
    EXPECT_TRUE(VQCaseProductManager::caseProductCanBuy(2, &order, 1)); // equal passes
    EXPECT_DOUBLE_EQ(VQCaseProductManager::caseProductQuantityInOrder(&order, 1), 6);

    // A loose line of the same item counts too.
    order.items << line(1, 1);
    EXPECT_FALSE(VQCaseProductManager::caseProductCanBuy(2, &order, 1));
    EXPECT_DOUBLE_EQ(VQCaseProductManager::caseProductQuantityInOrder(&order, 1), 6);
}

TEST_F(CaseProductTest, ARowInALargerUnitCountsItsBaseUnits)
{
    // A box of 4 base units, 3 boxes per case, 24 in stock: two cases.
    exec(QStringLiteral("update `case_product` set `case_item_product_quantity`='3',`caseItemProductUnitUid`='77'"));
    exec(QStringLiteral("insert into `product_unit_exchange`(`productUid`,`productUnitUid`,`exchangeQuantity`,`isBase`,"
                        "`enable`) values('1','77','4',0,1)"));
    exec(QStringLiteral("update `product` set `stock`='24' where `uid`='1'"));
    VQOrder order;
    EXPECT_TRUE(VQCaseProductManager::caseProductCanBuy(2, &order, 2));
    order.items << line(2, 2);
    EXPECT_FALSE(VQCaseProductManager::caseProductCanBuy(2, &order, 1));

    // A loose line is in base units whatever the case rows' unit: 12 + 3 loose + 12 > 24...
    VQOrder mixed;
    mixed.items << line(2, 1) << line(1, 3);
    EXPECT_FALSE(VQCaseProductManager::caseProductCanBuy(2, &mixed, 1));
    // ...but 12 + 3 loose alone fit.
    EXPECT_TRUE(VQCaseProductManager::caseProductCanBuy(2, &mixed, 0.5)); // 12 + 3 + 6 <= 24
}

TEST_F(CaseProductTest, MissingRowsAndDisabledItems)
{
    struct Case {
        std::int64_t uid;
        bool canBuy, available;
    };
    const Case cases[] = {{0, false, true}, {3, true, true}, {4, false, false}, {2, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(VQCaseProductManager::caseProductCanBuy(c.uid, nullptr, 1), c.canBuy) << c.uid;
        EXPECT_EQ(VQCaseProductManager::isCaseProductSoldOut(c.uid), c.available) << c.uid;
    }
    exec(QStringLiteral("update `product` set `stock`='0' where `uid`='1'"));
    EXPECT_FALSE(VQCaseProductManager::isCaseProductSoldOut(2));
}

class CombinationTest : public CaseProductTest {
protected:
    void SetUp() override
    {
        CaseProductTest::SetUp();
        // Combination 100 of A (101), B (102), C (103) and itself.
        exec(QStringLiteral("insert into `product`(`uid`,`stock`,`enabled`,`attribute9`) values"
                            "('100','50',1,'1'),('101','6',1,NULL),('102','2',1,NULL),('103','0',1,NULL)"));
        exec(QStringLiteral("insert into `combproductitem`(`uid`,`combProductUid`,`combItemProductUid`,"
                            "`combItemCostStock`) values('1','100','101','x'),('2','100','102','1'),"
                            "('3','100','103','1'),('4','100','100','1')"));
        token_ = platform::NotificationCenter::defaultCenter().addObserver(
            UpdateProductStockNotification, nullptr, [this](const platform::Notification& n) {
                posted_ << n.userInfo.value(ProductUidForUpdateProductStockNotification).toString();
            });
    }
    void TearDown() override
    {
        platform::NotificationCenter::defaultCenter().removeObserver(token_);
        CaseProductTest::TearDown();
    }

    static platform::Decimal stockOf(const char* uid)
    {
        return VQProductDao::findByUid(QByteArray(uid).toLongLong())->stock;
    }
    static void sell(const char* quantity, bool refund)
    {
        EXPECT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            VQCombProductItemDao::updateCombProductStock(
                QStringLiteral("100"), platform::Decimal::fromString(QString::fromLatin1(quantity)), refund, db);
        }));
    }

    platform::NotificationCenter::Token token_;
    QStringList posted_;
};

TEST_F(CombinationTest, SalesAndRefundsMoveTheItemsByTheirShare)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_EQ(VQCombProductItemDao::calStock(QStringLiteral("100"), db), platform::Decimal(8));
        EXPECT_FALSE(VQCombProductItemDao::isSoldOut(QStringLiteral("100"), db));
    });
    EXPECT_TRUE(VQCombProductItemDao::findByUID(QStringLiteral("100")).first()->combItemCostStock.isZero());

    sell("4", false);
    EXPECT_EQ(stockOf("101"), platform::Decimal(3));
    EXPECT_EQ(stockOf("102"), platform::Decimal(1));
    EXPECT_EQ(stockOf("103"), platform::Decimal(0));
    EXPECT_EQ(stockOf("100"), platform::Decimal(50)); // never its own item
    EXPECT_TRUE(testsupport::waitUntil([&] { return posted_.size() == 2; }));
    EXPECT_EQ(posted_, (QStringList {QStringLiteral("101"), QStringLiteral("102")}));

    sell("4", true);
    EXPECT_EQ(stockOf("101"), platform::Decimal(6));
    EXPECT_EQ(stockOf("102"), platform::Decimal(2));
    EXPECT_TRUE(testsupport::waitUntil([&] { return posted_.size() == 4; }));
}

TEST_F(CombinationTest, ItemsWithoutStockMakeItSoldOutAndUntouched)
{
    exec(QStringLiteral("update `product` set `stock`='0' where `uid` in ('101','102')"));
    exec(QStringLiteral("update `product` set `stock`='-1' where `uid`='103'"));
    VQDatabase::inDatabase([](DBConnection& db) {
        EXPECT_TRUE(VQCombProductItemDao::calStock(QStringLiteral("100"), db).isZero());
        EXPECT_TRUE(VQCombProductItemDao::isSoldOut(QStringLiteral("100"), db));
        EXPECT_TRUE(VQCombProductItemDao::isSoldOut(QStringLiteral("999"), db)); // no rows
    });
    sell("4", false);
    testsupport::processEvents();
    EXPECT_TRUE(posted_.isEmpty());
    EXPECT_EQ(stockOf("103"), platform::Decimal(-1));
}

} // namespace
