#include "CatalogSideFixture.h"

#include "catalog/VQNutrientDao.h"
#include "catalog/VQProductNutrientDao.h"

namespace {

using NutrientsTest = CatalogSideTest;

TEST_F(NutrientsTest, EntriesAreFoundByProductNutrientAndUid)
{
    exec(QStringLiteral("insert into `nutrient` (`uid`,`userId`,`name`,`unitName`,`standardQuantity`) "
                        "values ('9','1','蛋白质','g','0')"));
    exec(QStringLiteral("insert into `product_nutrient` (`uid`,`userId`,`productUid`,`nutrientUid`,`quantity`) values "
                        "('1','1','100','9','1.5'), ('2','1','100','8','x'), ('3','1','101','9','0.30')"));
    const auto entries = VQProductNutrientDao::findByProductUid(100);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->quantity, platform::Decimal::fromString(QStringLiteral("1.5")));
    // Exact: two lines of 2 and 3 units print 7.5.
    EXPECT_EQ(entries[0]->quantity * platform::Decimal(5), platform::Decimal::fromString(QStringLiteral("7.5")));
    EXPECT_EQ(entries[1]->quantity, platform::Decimal()) << "a text that is no number";
    EXPECT_EQ(VQProductNutrientDao::findByNutrientUid(9).size(), 2);
    EXPECT_EQ(VQProductNutrientDao::findByProductNutrientUid(3).first()->productUid, 101);
    EXPECT_EQ(VQProductNutrientDao::findAll().size(), 3);

    const auto productWithout = VQProductNutrientDao::findByProductUid(555);
    EXPECT_TRUE(productWithout.isEmpty());

    const auto nutrient = VQNutrientDao::findByNutrientUid(9);
    ASSERT_EQ(nutrient.size(), 1);
    EXPECT_EQ(nutrient.first()->name, QStringLiteral("蛋白质"));
    EXPECT_TRUE(nutrient.first()->standardQuantity.isZero());
}

} // namespace
