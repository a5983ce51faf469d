// The dining cart's totals in the sale modes and the captions of the no-sale modes.
#include "DiningCartFixture.h"

#include "foundation/crypto/VQNRandomDigitManager.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQItemPackage.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"

namespace diningtotalstest {

using namespace diningcarttest;

class DiningTotalsTest : public DiningCartTest {
protected:
    // `combos` combos of group 41, each one of `product`.
    void addCombo(const std::shared_ptr<VQProduct>& product, std::int32_t combos)
    {
        VQOrderManager::ComboPick pick;
        pick.comboGroupUid = 41;
        pick.groupBatchUid = VQNRandomDigitManager::simpleRandomDigit();
        pick.quantity = combos;
        pick.comboPrice = dec("10");
        auto request = std::make_shared<VQSummaryItem>(tap(product, 1));
        request->comboGroupUid = 41;
        request->groupBatchUId = pick.groupBatchUid;
        request->package = std::make_shared<VQItemPackage>();
        request->package->promotionComboGroupUId = 41;
        request->package->groupBatchUId = pick.groupBatchUid;
        request->package->qty = combos;
        request->package->sellPrice = pick.comboPrice;
        request->package->price = pick.comboPrice * platform::Decimal(combos);
        pick.summaryItems << request;
        engine->addItemsForComboGroup(pick);
    }
};

TEST_F(DiningTotalsTest, AnEmptySaleShowsZeroTotals)
{
    makeDining();
    EXPECT_EQ(dvm->totalQuantity.get(), u("共 0 件"));
    EXPECT_EQ(dvm->totalAmount.get(), u("总额 ") + money("0"));
    EXPECT_EQ(dvm->totalDiscount.get(), u("折扣 100%"));
    EXPECT_EQ(dvm->totalAmountForReceiptView.get(), money("0"));
    EXPECT_EQ(dvm->taxFeeAndServiceFee.get(), u("税费 ") + money("0") + u(" 服务费 ") + money("0"));
}

TEST_F(DiningTotalsTest, TheAmountIsWrittenFromTheDecimalInFull)
{
    struct Case {
        const char* price;
        const char* shown;
    };
    const Case cases[] = {{"12.50", "12.5"}, {"12.00", "12"}, {"1234567.891", "1234567.89"}, {"123456.789", "123456.79"}};
    makeDining();
    std::int64_t uid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        engine->clearItems();
        addLine(addProduct(uid++, QString::fromLatin1(c.price)));
        refresh();
        EXPECT_EQ(dvm->totalAmountForReceiptView.get(), money(c.shown));
        EXPECT_EQ(dvm->totalAmount.get(), u("总额 ") + money(c.shown));
    }
}

TEST_F(DiningTotalsTest, ACounterCountsLinesByQuantityAndCombosByTheirMultiple)
{
    useNewComboDisplay(true);
    const auto dish = addProduct(1, QStringLiteral("8"));
    const auto side = addProduct(2, QStringLiteral("3"));
    makeDining();
    addLine(dish, 2);
    addCombo(side, 3);
    refresh();
    EXPECT_EQ(dvm->totalQuantity.get(), u("共 5 件"));
}

TEST_F(DiningTotalsTest, TheDiscountRateLeavesFeesOut)
{
    const auto dish = addProduct(1, QStringLiteral("100"));
    makeDining();
    auto request = tap(dish, 1, 80);
    engine->actualAddToSalesListFromSummaryItem(request);
    refresh();
    ASSERT_EQ(engine->orderNetAmount(), dec("80"));
    EXPECT_EQ(dvm->totalDiscount.get(), u("折扣 80%"));

    ASSERT_TRUE(engine->promotion->result);
    engine->promotion->result->serviceFee = dec("10"); // not tax-inclusive, no tax fee
    refresh();
    EXPECT_EQ(dvm->totalDiscount.get(), u("折扣 70%"));
    EXPECT_EQ(dvm->taxFeeAndServiceFee.get(), u("税费 ") + money("0") + u(" 服务费 ") + money("10"));
}

TEST_F(DiningTotalsTest, StockCountShowsEntriesOverTheCatalogue)
{
    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        for (int uid = 1; uid <= 350; ++uid)
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`) values(?,?,1)"),
                                         QString::number(uid), QStringLiteral("p%1").arg(uid)));
    }));
    makeDining(3);
    EXPECT_EQ(dvm->okForNOSaleMode.get(), QStringLiteral("0/350"));
    EXPECT_EQ(dvm->okTitleForNOSaleMode.get(), u("下一步"));
    *dvm->modeDataList << std::make_shared<VQCount>() << std::make_shared<VQCount>();
    refresh();
    EXPECT_EQ(dvm->okForNOSaleMode.get(), QStringLiteral("2/350"));
    EXPECT_EQ(dvm->clearButtonForCountStockTitle.get(), u("清空"));
    dvm->modeDataList->clear();
    refresh();
    EXPECT_EQ(dvm->clearButtonForCountStockTitle.get(), u("暂无盘点商品"));
    EXPECT_EQ(dvm->clearButtonForDiscardTitle.get(), u("暂无报损商品"));
}

TEST_F(DiningTotalsTest, GoodsOrderingPricesCasesThroughTheirUnit)
{
    const auto water = addProduct(1, QStringLiteral("1.5"));
    ASSERT_TRUE(insertRow(QStringLiteral("product_unit_exchange"),
                          {{QStringLiteral("productUid"), QStringLiteral("1")},
                           {QStringLiteral("productUnitUid"), QStringLiteral("20")},
                           {QStringLiteral("exchangeQuantity"), QStringLiteral("12")},
                           {QStringLiteral("enable"), 1}}));
    makeDining(7);
    EXPECT_EQ(dvm->okForNOSaleMode.get(), u("共0款0件"));
    auto cases = std::make_shared<VQBookingItem>();
    cases->productUid = 1; // no product yet: loaded by its uid
    cases->productUnitUid = 20;
    cases->quantity = dec("2");
    *dvm->modeDataList << cases;
    refresh();
    EXPECT_EQ(dvm->totalAmountForBookingView.get(), u("总额 ") + money("36"));
    EXPECT_EQ(dvm->okForNOSaleMode.get(), u("共1款2件"));
    EXPECT_TRUE(cases->product);
}

} // namespace diningtotalstest
