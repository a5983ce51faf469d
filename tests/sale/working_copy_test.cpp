#include "CartLineFixture.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "sale/cart/VQNItem.h"

namespace {

using WorkingCopyTest = CartLineTest;

TEST_F(WorkingCopyTest, CopyOfACopyStartsAgain)
{
    auto product = std::make_shared<VQProduct>();
    auto attribute = std::make_shared<VQProductAttribute>();
    attribute->uid = 11;
    attribute->attributeName = QStringLiteral("加辣");
    VQNItem copy;
    copy.itemUid = 42;
    copy.originalQuantity = 3;
    copy.quantity = 5;
    copy.unitPrice = platform::Decimal(12);
    copy.netAmount = platform::Decimal(60);
    copy.discount = platform::Decimal(90);
    copy.promotionUid = 7;
    copy.groupBatchUId = 8;
    copy.product = product;
    copy.productAttributes = QList<std::shared_ptr<VQProductAttribute>>{attribute};
    copy.remarks = QStringLiteral("打包");
    copy.guiderUids = QList<std::int64_t>{5, 9};
    copy.guidersCommissionData = QList<std::shared_ptr<VQGuiderCommission>>{std::make_shared<VQGuiderCommission>()};
    copy.order = 4;

    const auto again = copy.copyWithZone();
    EXPECT_EQ(again->itemUid, 42);
    EXPECT_EQ(again->quantity, 5);
    EXPECT_EQ(again->originalQuantity, 0); // all of its quantity counts as added
    EXPECT_TRUE(again->unitPrice.isNaN());
    EXPECT_EQ(again->groupBatchUId, 0);
    EXPECT_FALSE(again->guidersCommissionData.has_value());
    EXPECT_EQ(again->netAmount, platform::Decimal(60));
    EXPECT_EQ(again->discount, platform::Decimal(90));
    EXPECT_EQ(again->promotionUid, 7);
    EXPECT_EQ(again->product, product); // the same product
    ASSERT_EQ(again->productAttributes->size(), 1);
    EXPECT_NE(again->productAttributes->first(), attribute); // attributes are copied
    EXPECT_EQ(again->productAttributes->first()->attributeName, QStringLiteral("加辣"));
    EXPECT_EQ(again->remarks, QStringLiteral("打包"));
    EXPECT_EQ(again->guiderUids, (QList<std::int64_t>{5, 9}));
    EXPECT_EQ(again->order, 4);

    // Editing the copy's attributes leaves the original alone.
    again->productAttributes->first()->attributeName = QStringLiteral("不辣");
    EXPECT_EQ(attribute->attributeName, QStringLiteral("加辣"));
}

} // namespace
