// Whether a product may be sold now and what a member pays for it; the
// serial number, totals and surcharges of an order.
#include "EngineFixture.h"

#include "catalog/VQProductLoader.h"
#include "members/VQMember.h"
#include "payment/VQTicketPayment.h"
#include "sale/VQNOperationModeControl.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderNumberControl.h"
#include "support/LogGuard.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

#include <tuple>

namespace {

class SaleCheckTest : public EngineTest {
public:
    void TearDown() override
    {
        VQProductLoader::clear();
        EngineTest::TearDown();
    }

    static void exec(const QString& sql)
    {
        bool ok = false;
        VQDatabase::inDatabase([&](DBConnection& db) { ok = db.executeUpdate(sql); });
        ASSERT_TRUE(ok) << qPrintable(sql);
    }

    static QString stockOf(std::int64_t uid)
    {
        return VQProductDao::findByUid(uid)->stock.stringValue();
    }
};

TEST_F(SaleCheckTest, CanBuyFollowsEditionOptionAndKindOfProduct)
{
    addProduct(1, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("-5")}});
    addProduct(2, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("-5")}, {QStringLiteral("code"), QString()}});
    addProduct(3, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("0")}});
    addProduct(4, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("3")}});
    // 5 and 6: combinations whose pools are empty and stocked; 7 and 8 their items.
    addProduct(5, QStringLiteral("5"), {{QStringLiteral("attribute9"), QStringLiteral("1")}, {QStringLiteral("stock"), QStringLiteral("9")}});
    addProduct(6, QStringLiteral("5"), {{QStringLiteral("attribute9"), QStringLiteral("1")}, {QStringLiteral("stock"), QStringLiteral("2")}});
    addProduct(7, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("0")}});
    addProduct(8, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("4")}});
    exec(QStringLiteral("insert into `combproductitem`(`uid`,`combProductUid`,`combItemProductUid`) values"
                        "('51','5','7'),('61','6','8')"));
    // 9: a case of 6 units of 10; 11: a service without stock; 12: a case of nothing but marked no-stock.
    addProduct(9, QStringLiteral("5"), {{QStringLiteral("is_case_product"), 1}, {QStringLiteral("stock"), QStringLiteral("0")}});
    addProduct(10, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("10")}});
    addProduct(11, QStringLiteral("5"), {{QStringLiteral("noStock"), 1}, {QStringLiteral("stock"), QStringLiteral("0")}});
    addProduct(12, QStringLiteral("5"),
               {{QStringLiteral("noStock"), 1}, {QStringLiteral("is_case_product"), 1}, {QStringLiteral("stock"), QStringLiteral("0")}});
    addProduct(13, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("0")}});
    exec(QStringLiteral("insert into `case_product`(`uid`,`case_product_uid`,`case_item_product_uid`,"
                        "`case_item_product_quantity`) values('90','9','10','6'),('120','12','7','1')"));
    exec(QStringLiteral("insert into `cate_setting`(`productUid`,`sellState`) values('13',1)"));

    VQOrder oneCase;
    auto caseLine = std::make_shared<VQItem>();
    caseLine->productUid = 9;
    caseLine->quantity = 1;
    caseLine->setProduct(VQProductDao::findByUid(9));
    oneCase.items << caseLine;

    struct Case {
        const char* name;
        int edition;
        int stockBelowZero;
        std::int64_t product;
        bool saleMode;
        double quantity;
        double inOrder;
        const VQOrder* order;
        bool expected;
    };
    const Case cases[] = {
        {"no code, limited, stock -5", 0, 1, 2, true, 1, 0, nullptr, true},
        {"not the sale mode", 0, 1, 3, false, 1, 0, nullptr, true},
        {"unlimited, stock -5", 0, 0, 1, true, 1, 0, nullptr, true},
        {"unlimited, combination with an empty pool", 0, 0, 5, true, 1, 0, nullptr, false},
        {"unlimited, combination with stock in its pool", 0, 0, 6, true, 1, 0, nullptr, true},
        {"limited, stock 0, half a unit", 0, 1, 3, true, 0.5, 0, nullptr, false},
        {"limited, stock 3, 2 held, 1 more", 0, 1, 4, true, 1, 2, nullptr, true},
        {"limited, stock 3, 2 held, 1.5 more", 0, 1, 4, true, 1.5, 2, nullptr, false},
        {"limited, combination beyond its own stock", 0, 1, 6, true, 3, 0, nullptr, false},
        {"limited, combination within its stock", 0, 1, 6, true, 2, 0, nullptr, true},
        {"limited, case covered by its item", 0, 1, 9, true, 1, 0, nullptr, true},
        {"limited, second case beyond its item", 0, 1, 9, true, 1, 1, &oneCase, false},
        {"limited, keeps no stock", 0, 1, 11, true, 5, 0, nullptr, true},
        {"limited, the case rule before no-stock", 0, 1, 12, true, 1, 0, nullptr, false},
        {"dining, unlimited, product in sell state", 1, 0, 13, true, 1, 0, nullptr, false},
        {"retail, unlimited, product in sell state", 0, 0, 13, true, 1, 0, nullptr, true},
        {"beauty, no-stock case allowed first", 6, 1, 12, true, 1, 0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQNTradeVersionControl::setVersion(c.edition);
        setStockBelowZero(c.stockBelowZero);
        const auto product = VQProductDao::findByUid(c.product);
        ASSERT_TRUE(product);
        EXPECT_EQ(VQNOrderAssist::canBuy(*product, c.saleMode, c.quantity, c.inOrder, c.order), c.expected);
    }
}

TEST_F(SaleCheckTest, SoldOutTilesOnlyInTheSaleModeWithStockLimiting)
{
    const auto empty = addProduct(1, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("0")}});
    const auto pack = addProduct(2, QStringLiteral("5"), {{QStringLiteral("is_case_product"), 1}});
    const auto item = addProduct(3, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("0.5")}});
    exec(QStringLiteral("insert into `case_product`(`uid`,`case_product_uid`,`case_item_product_uid`,"
                        "`case_item_product_quantity`) values('20','2','3','1')"));

    setStockBelowZero(1);
    EXPECT_TRUE(VQNProductAssist::isProductSoldOut(*empty));
    EXPECT_FALSE(VQNProductAssist::isProductSoldOut(*pack)); // its item has 0.5 left
    exec(QStringLiteral("update `product` set `stock`='0' where `uid`='3'"));
    EXPECT_TRUE(VQNProductAssist::isProductSoldOut(*pack));

    VQNOperationModeControl::setOperationMode(2); // refund
    EXPECT_FALSE(VQNProductAssist::isProductSoldOut(*empty));
    VQNOperationModeControl::setOperationMode(1);
    setStockBelowZero(0);
    EXPECT_FALSE(VQNProductAssist::isProductSoldOut(*empty));
}

TEST_F(SaleCheckTest, MemberUnitPriceWithAndWithoutACategory)
{
    const auto discounted = addProduct(1, QStringLiteral("10"), {{QStringLiteral("is_member_discount"), 1}});
    const auto fixed = addProduct(2, QStringLiteral("10"), {{QStringLiteral("member_price"), QStringLiteral("7")}});
    VQMember own;
    own.discount = platform::Decimal(95);
    VQMember categorised = own;
    categorised.memberCategory = VQMemberCategory();
    categorised.memberCategory->uid = 3;
    categorised.memberCategory->discount = platform::Decimal(88);

    EXPECT_EQ(VQNProductAssist::sellPriceByProduct(*discounted, nullptr), platform::Decimal(10));
    EXPECT_EQ(VQNProductAssist::sellPriceByProduct(*discounted, &own), dec("9.5"));
    EXPECT_EQ(VQNProductAssist::sellPriceByProduct(*discounted, &categorised), dec("8.8"));
    EXPECT_EQ(VQNProductAssist::sellPriceByProduct(*fixed, &categorised), platform::Decimal(7));
}

TEST_F(SaleCheckTest, SettingAndAttributeFlagsAnswerOnlyForOne)
{
    exec(QStringLiteral("insert into `cate_setting`(`productUid`,`isWeighing`) values('1',1),('2',2)"));
    exec(QStringLiteral("insert into `product_common_attribute`(`productUid`,`canAppointed`) values('1',1),('2',0)"));
    EXPECT_TRUE(VQNProductAssist::isWeighingProductWithProductUid(1));
    EXPECT_FALSE(VQNProductAssist::isWeighingProductWithProductUid(2));
    EXPECT_FALSE(VQNProductAssist::isWeighingProductWithProductUid(3)); // no row
    EXPECT_TRUE(VQNProductAssist::canAppointedByProductUid(1));
    EXPECT_FALSE(VQNProductAssist::canAppointedByProductUid(2));
    EXPECT_FALSE(VQNProductAssist::canAppointedByProductUid(3));
}

TEST_F(SaleCheckTest, PassProductWindowEndsDifferentlyForTheTwoChecks)
{
    const auto card = addProduct(70, QStringLiteral("100"));
    const auto loose = addProduct(71, QStringLiteral("5"));
    const auto orphan = addProduct(72, QStringLiteral("5"));
    exec(QStringLiteral("insert into `pass_product`(`uid`,`productUid`,`price`,`enable`,`timeLimitType`,`showInRShop`,"
                        "`limitBeginDateTime`,`limitEndDateTime`) values('80','70','30',1,2,'1',"
                        "'2024-01-01 00:00:00','2024-12-31 23:59:59')"));
    exec(QStringLiteral("insert into `pass_product_promotion`(`uid`,`passProductUid`,`productUid`,`enable`) values"
                        "('90','80','70',1),('91','99','72',1)"));
    VQProductLoader::clear();

    platform::Clock::setManual(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    EXPECT_TRUE(VQNProductAssist::hasPassproductEnableWithProductUid(70)); // both ends included
    EXPECT_FALSE(VQNProductAssist::isProductValidate(*card));              // an end equal to now is over
    platform::Clock::setManual(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    EXPECT_TRUE(VQNProductAssist::isProductValidate(*card));
    EXPECT_TRUE(VQNProductAssist::isProductValidate(*loose)); // no pass product
    // Without a promotion a product stays; one naming a pass product not loaded goes.
    const auto kept = VQNProductAssist::filterPassproductsEnableWithProducts({card, loose, orphan});
    EXPECT_EQ(kept, (VQNProductAssist::Products{card, loose}));
}

TEST_F(SaleCheckTest, StockFiguresAreWrittenAllOrNone)
{
    addProduct(1, QStringLiteral("5"));
    addProduct(2, QStringLiteral("5"));
    addProduct(3, QStringLiteral("5"));
    // Product 2 refuses every write, as a damaged row would.
    const testsupport::ExpectedLog refused(QStringLiteral("ledrix.db"), QStringLiteral("refused"));
    exec(QStringLiteral("create trigger refuse_two before update on `product` when old.uid = '2' "
                        "begin select raise(abort, 'refused'); end"));

    EXPECT_FALSE(VQNProductAssist::updateCloudStockUseTransactionWithStockNumberList({7, 8, 9}, {1, 2, 3}));
    const QJsonArray cloud{QJsonObject{{QStringLiteral("productUid"), 1}, {QStringLiteral("stock"), 7}},
                           QJsonObject{{QStringLiteral("productUid"), 2}, {QStringLiteral("stock"), 8}},
                           QJsonObject{{QStringLiteral("productUid"), 3}, {QStringLiteral("stock"), 9}}};
    EXPECT_FALSE(VQNProductAssist::updateCloudStockUseTransactionWithProductList(cloud));
    for (std::int64_t uid : {1, 2, 3})
        EXPECT_EQ(stockOf(uid), QStringLiteral("100")) << uid;

    exec(QStringLiteral("drop trigger refuse_two"));
    EXPECT_TRUE(VQNProductAssist::updateCloudStockUseTransactionWithStockNumberList({7, 8.5}, {1, 2}));
    EXPECT_EQ(stockOf(1), QStringLiteral("7"));
    EXPECT_EQ(stockOf(2), QStringLiteral("8.5"));
    EXPECT_TRUE(VQNProductAssist::updateCloudStockUseTransactionWithStockNumberList({}, {3}));
    EXPECT_EQ(stockOf(3), QStringLiteral("100"));
}

TEST_F(SaleCheckTest, SerialNumberAndStampOfAPaidOrder)
{
    platform::Clock::setManual(QDateTime(QDate(2024, 5, 6), QTime(23, 59, 59, 950)));
    VQOrder order;
    order.tabletNO = QStringLiteral("12");
    order.deskNO = QStringLiteral("A3");
    const QDateTime earlier(QDate(2024, 5, 6), QTime(20, 0));
    order.orderDatetime = earlier;
    VQNOrderAssist::createOrderDatetimeAndSN(order, 7);
    EXPECT_EQ(order.datetime, platform::Clock::now());
    EXPECT_EQ(order.orderDatetime, earlier); // table card and desk: kept
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^20240507000000\\d{3}0007$")).match(order.sn).hasMatch()) << qPrintable(order.sn);

    VQOrder cardOnly;
    cardOnly.tabletNO = QStringLiteral("12");
    VQNOrderAssist::createOrderDatetimeAndSN(cardOnly, 12345);
    EXPECT_EQ(cardOnly.orderDatetime, cardOnly.datetime);
    EXPECT_EQ(cardOnly.sn.size(), 21);
    EXPECT_TRUE(cardOnly.sn.endsWith(QStringLiteral("1234")));

    // The serial date-time lies 100 to 909 ms after the date.
    const QDateTime noon(QDate(2024, 5, 6), QTime(12, 0));
    for (int i = 0; i < 20; ++i) {
        const QDateTime serial = QDateTime::fromString(VQNOrderAssist::serialDatetime(noon), QStringLiteral("yyyyMMddHHmmsszzz"));
        const qint64 shift = noon.msecsTo(serial);
        EXPECT_GE(shift, 100);
        EXPECT_LE(shift, 909);
    }
}

TEST_F(SaleCheckTest, SurchargesTotalsAndPaymentSums)
{
    VQItem line;
    line.quantity = 3;
    line.existingRemark = {attribute(1, QStringLiteral("加辣"), QStringLiteral("2")),
                           attribute(2, QStringLiteral("少冰"), QStringLiteral("0.5"))};
    EXPECT_EQ(VQNOrderAssist::computeRemarksPrice(line), dec("7.5"));

    VQOrder order;
    auto sold = std::make_shared<VQItem>();
    sold->productUid = 1;
    sold->quantity = 2;
    sold->productSellingPrice = platform::Decimal(10);
    sold->existingRemark = {attribute(1, QStringLiteral("加辣"), QStringLiteral("1"))};
    order.items << sold;
    order.realReceiveAmount = dec("19.999");
    order.taxFeeRate = platform::Decimal(0);
    platform::Decimal total, saving;
    double quantity = 0;
    VQNOrderAssist::getTotalAmount(total, saving, quantity, order);
    EXPECT_EQ(total, platform::Decimal(22));
    EXPECT_EQ(saving, dec("2.01"));
    EXPECT_EQ(quantity, 2);
    EXPECT_EQ(VQNOrderAssist::getOrderProductQuantity(1, &order), 2);
    EXPECT_EQ(VQNOrderAssist::getOrderProductQuantity(1, nullptr), 0);

    EXPECT_EQ(VQNOrderAssist::dueAmountWithOrder(order), platform::Decimal(0));
    auto cash = std::make_shared<VQTicketPayment>();
    cash->amount = dec("12.5");
    auto card = std::make_shared<VQTicketPayment>();
    card->amount = dec("7.49");
    order.ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{cash, card};
    EXPECT_EQ(VQNOrderAssist::dueAmountWithOrder(order), dec("19.99"));
    EXPECT_EQ(VQNOrderAssist::realAmountWithOrder(order), dec("19.99"));
}

TEST_F(SaleCheckTest, NewUidStampsTheLinesAndParkingDropsPromotionRates)
{
    VQOrder order;
    auto promoted = std::make_shared<VQItem>();
    promoted->uid = 5;
    promoted->promotionUid = 9;
    promoted->discount = platform::Decimal(80);
    auto manual = std::make_shared<VQItem>();
    manual->uid = 6;
    manual->discount = platform::Decimal(90);
    order.items << promoted << manual;
    const std::int64_t uid = VQNOrderAssist::resetOrderUid(order);
    EXPECT_EQ(order.uid, uid);
    EXPECT_EQ(promoted->orderUid, uid);
    EXPECT_EQ(manual->orderUid, uid);
    EXPECT_EQ(promoted->uid, 5); // lines keep their own uid
    VQNOrderAssist::resetItemsDiscountForHangOrder(order);
    EXPECT_EQ(promoted->discount, platform::Decimal(100));
    EXPECT_EQ(manual->discount, platform::Decimal(90));
}

TEST_F(SaleCheckTest, TheCategoryGridFoldsVariantFamiliesOutsideTheStockCount)
{
    for (const auto& [uid, code, price] : {std::tuple{1, "ABC-12", "30"}, {2, "ABC-13", "10"}, {3, "X9", "7"}})
        addProduct(uid, QString::fromLatin1(price),
                   {{QStringLiteral("type_uid"), QStringLiteral("4")}, {QStringLiteral("enabled"), 1},
                    {QStringLiteral("code"), QString::fromLatin1(code)},
                    {QStringLiteral("pre_barcode"), uid == 3 ? QString() : QStringLiteral("ABC-")}});
    const auto tiles = [] {
        QStringList shown;
        for (const auto& product : VQNProductAssist::findByTypeUid(4))
            shown << QStringLiteral("%1 %2-%3").arg(
                product->code, product->minSellingPrice ? product->minSellingPrice->stringValue() : QString(),
                product->maxSellingPrice ? product->maxSellingPrice->stringValue() : QString());
        shown.sort();
        return shown.join(QStringLiteral(", "));
    };
    VQNOperationModeControl::setOperationMode(1);
    EXPECT_EQ(tiles(), QStringLiteral("ABC-12 10-30, X9 7-7"));
    VQNOperationModeControl::setOperationMode(3); // stock count: every variant on its own
    EXPECT_EQ(tiles(), QStringLiteral("ABC-12 -, ABC-13 -, X9 -")); // taken as they are, no price range
    VQNOperationModeControl::setOperationMode(1);
}

} // namespace
