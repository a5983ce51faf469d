#include "catalog/VQNType.h"
#include "catalog/device/VQNProduct.h"
#include "catalog/device/VQNProductCategory.h"
#include "platform/dispatch/Clock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>
#include <QVariant>

namespace devicerecordstest {

TEST(DeviceProductForm, KeepsOutWhatTheEditorNeverSet)
{
    VQNProduct product;
    product.uid = 7001;
    product.name = QStringLiteral("酸奶");
    product.sellPrice = platform::Decimal::fromString(QStringLiteral("12.50"));
    product._description = QStringLiteral("");
    const QVariantMap form = product.cloudForm();
    EXPECT_FALSE(form.contains(QStringLiteral("description"))) << "an emptied description is none";
    EXPECT_FALSE(form.contains(QStringLiteral("_description")));
    EXPECT_FALSE(form.contains(QStringLiteral("attribute1"))) << "the label switch was never touched";
    EXPECT_FALSE(form.contains(QStringLiteral("sdkCategory")));
    EXPECT_FALSE(form.contains(QStringLiteral("printProductSetting")));
    EXPECT_EQ(form.value(QStringLiteral("isGift")).toInt(), 0) << "numbers always go";
    EXPECT_EQ(form.value(QStringLiteral("sellPrice")).value<platform::Decimal>().stringValue(), QStringLiteral("12.5"));

    product._description = QStringLiteral("新品");
    product.attribute1 = QStringLiteral("n");
    product.sdkCategory = std::make_shared<VQNType>();
    product.sdkCategory->uid = 31;
    const QVariantMap described = product.cloudForm();
    EXPECT_EQ(described.value(QStringLiteral("description")).toString(), QStringLiteral("新品"));
    EXPECT_EQ(described.value(QStringLiteral("attribute1")).toString(), QStringLiteral("n"));
    EXPECT_EQ(described.value(QStringLiteral("sdkCategory")).toMap().value(QStringLiteral("uid")).toLongLong(), 31);
    EXPECT_EQ(product.keyValues().value(QStringLiteral("_description")).toString(), QStringLiteral("新品"));
}

TEST(DeviceProductForm, NewAndEditedProductsCarryOneStampEach)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5)));
    VQNProduct product;
    product.stampForSending(true);
    QVariantMap form = product.cloudForm();
    EXPECT_EQ(form.value(QStringLiteral("createdDatetime")).toString(), QStringLiteral("2026-12-17 09:30:05"));
    EXPECT_FALSE(form.contains(QStringLiteral("updatedDatetime")));
    product.stampForSending(false);
    form = product.cloudForm();
    EXPECT_EQ(form.value(QStringLiteral("updatedDatetime")).toString(), QStringLiteral("2026-12-17 09:30:05"));
    EXPECT_FALSE(form.contains(QStringLiteral("createdDatetime")));
    platform::Clock::setReal();
}

TEST(DeviceCategories, NamesEnteredTogetherGetTheirOwnUids)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5)));
    const auto categories = VQNProductCategory::categoriesWithNames(
        {QStringLiteral("饮料"), QStringLiteral("零食"), QStringLiteral("日用")}, 3);
    platform::Clock::setReal();
    ASSERT_EQ(categories.size(), 3);
    QSet<std::int64_t> uids;
    for (const auto& c : categories) {
        uids.insert(c->categoryUid);
        EXPECT_EQ(c->categoryParentUid, 0);
        EXPECT_EQ(c->enable, 1);
        EXPECT_EQ(c->categoryType, 3);
    }
    EXPECT_EQ(uids.size(), 3);
    EXPECT_EQ(categories.at(1)->cloudForm().value(QStringLiteral("categoryName")).toString(), QStringLiteral("零食"));
    EXPECT_EQ(VQNProductCategory().categoryType, 0);
}

} // namespace devicerecordstest
