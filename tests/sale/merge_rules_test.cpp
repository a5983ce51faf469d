#include "CartLineFixture.h"

#include "core/neighbours/VQGuiderCommission.h"

#include <functional>

namespace {

using platform::Decimal;

class MergeRulesTest : public CartLineTest {
public:
    static VQItem base()
    {
        VQItem item;
        item.productUid = 1;
        item.productSellingPrice = Decimal(5);
        item.discount = Decimal(100);
        item.quantity = 1;
        item.existingRemark = {attribute(11, QStringLiteral("加辣"), QStringLiteral("2")),
                               attribute(12, QStringLiteral("少冰"), QStringLiteral("0"))};
        return item;
    }
};

TEST_F(MergeRulesTest, WhichDifferencesEachRuleSees)
{
    // Columns: isEqualToItem, ForManual, WithOutComboGroupUid, ForLockComboGroup, isEqualRemarksToItem.
    struct Row {
        const char* change;
        std::function<void(VQItem&)> apply;
        const char* expected;
    };
    auto commission = [](const QString& guider) {
        auto c = std::make_shared<VQGuiderCommission>();
        c->guiderUid = guider;
        return c;
    };
    const Row rows[] = {
        {"nothing", [](VQItem&) {}, "11111"},
        {"quantity, net amount, member discount", [](VQItem& i) {
             i.quantity = 7;
             i.netAmount = Decimal(3);
             i.memberDiscount = Decimal(80);
         }, "11111"},
        {"price 5.00", [](VQItem& i) { i.productSellingPrice = Decimal::fromString(QStringLiteral("5.00")); }, "11111"},
        {"price 6", [](VQItem& i) { i.productSellingPrice = Decimal(6); }, "00011"},
        {"discount", [](VQItem& i) { i.discount = Decimal(90); }, "00011"},
        {"product", [](VQItem& i) { i.productUid = 2; }, "00000"},
        {"remark empty instead of none", [](VQItem& i) { i.remark = QStringLiteral(""); }, "00000"},
        {"attributes reordered", [](VQItem& i) { std::swap(i.existingRemark[0], i.existingRemark[1]); }, "00000"},
        {"attribute renamed and repriced", [](VQItem& i) {
             i.existingRemark[0] = attribute(11, QStringLiteral("微辣"), QStringLiteral("1"));
         }, "11111"},
        {"attribute id as text", [](VQItem& i) { i.existingRemark[0].insert(QStringLiteral("id"), QStringLiteral("11")); },
         "11111"},
        {"promotion rule", [](VQItem& i) { i.promotionRuleUid = 3; }, "01011"},
        {"combo group", [](VQItem& i) { i.comboGroupUid = 3; }, "01101"},
        {"batch", [](VQItem& i) { i.groupBatchUId = 3; }, "01111"},
        {"pass product", [](VQItem& i) { i.promotionPassProductUid = 3; }, "00010"},
        {"point exchange", [](VQItem& i) { i.isPointExchange = true; }, "01011"},
        {"pass cost", [](VQItem& i) { i.customerPassProductCost = QJsonObject{{QStringLiteral("uid"), 1}}; }, "01011"},
        {"pass cost none instead of empty", [](VQItem& i) { i.customerPassProductCost = std::nullopt; }, "11111"},
        {"commission", [&](VQItem& i) { i.guidersCommissionData = {commission(QStringLiteral("5"))}; }, "00111"},
        {"guider uids", [](VQItem& i) { i.guiderUids = QList<std::int64_t>{5}; }, "11111"},
    };
    const VQItem line = base();
    for (const Row& row : rows) {
        VQItem other = base();
        row.apply(other);
        const bool answers[] = {line.isEqualToItem(other), line.isEqualToItemForManual(other),
                                line.isEqualToItemWithOutComboGroupUid(other),
                                line.isEqualToItemForLockComboGroup(other), line.isEqualRemarksToItem(other)};
        QString got;
        for (bool answer : answers)
            got += answer ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(got.toStdString(), row.expected) << row.change;
    }
}

TEST_F(MergeRulesTest, IdentityIsTheUid)
{
    VQItem line = base();
    line.uid = 42;
    const auto copy = line.copy();
    copy->quantity = 9;
    EXPECT_TRUE(line.isEqual(*copy));
    EXPECT_EQ(line.hash(), copy->hash());
    VQItem other = base();
    other.uid = 43;
    EXPECT_FALSE(line.isEqual(other));
    EXPECT_TRUE(VQItem().isEqual(VQItem())); // two new lines
}

} // namespace
