// The category record and the category lists in the store's display order.
#include "catalog/CatalogFixture.h"
#include "catalog/VQType.h"
#include "catalog/VQTypeDao.h"
#include "core/database/VQOptionDao.h"

#include <QStringList>

namespace {

QStringList names(const QList<std::shared_ptr<VQType>>& types)
{
    QStringList result;
    for (const auto& t : types)
        result << t->name;
    return result;
}

TEST_F(CatalogTest, CategoryRowsCopiesAndEquality)
{
    exec(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`,`categoryType`) "
                        "values('5','Drinks',NULL,1,'0',NULL),('6','Tea',4,1,'5',3)"));
    const auto all = VQTypeDao::findAll();
    ASSERT_EQ(names(all), (QStringList{QStringLiteral("Drinks"), QStringLiteral("Tea")}));
    const auto& drinks = all[0];
    EXPECT_EQ(drinks->categoryOrder, 0); // not the -1 it starts from
    EXPECT_FALSE(drinks->hide);
    EXPECT_EQ(drinks->categoryType, 0);

    const auto& tea = all[1];
    tea->setIsSelected(true);
    const auto copy = tea->copyWithZone();
    EXPECT_FALSE(copy->isSelected());
    EXPECT_EQ(copy->uid, 6);
    EXPECT_EQ(copy->parentUid, 5);
    EXPECT_EQ(copy->name, QStringLiteral("Tea"));
    EXPECT_EQ(copy->categoryOrder, 4);
    EXPECT_EQ(copy->categoryType, 3);

    VQType renamed = *tea;
    renamed.name = QStringLiteral("Other");
    EXPECT_TRUE(renamed == *tea);
    EXPECT_FALSE(*drinks == *tea);
}

TEST_F(CatalogTest, CategoryListsFollowTheStoresOrderAndHiding)
{
    exec(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`) values"
                        "('1','A',1,1,'0'),('2','B',2,1,'0'),('3','C',3,1,'0'),('4','D',4,1,'1'),('7','Off',0,0,'0')"));
    exec(QStringLiteral("insert into `type_option`(`categoryUid`,`categoryOrder`,`hideFromClient`) values"
                        "('1',9,0),('2',0,1),('4',-1,0)"));

    // A row of its own sets the order and can hide; without one the category keeps its own order.
    EXPECT_EQ(names(VQTypeDao::findAll()), (QStringList{QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_EQ(names(VQTypeDao::findAllIncludeHide()),
              (QStringList{QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));

    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("vq_display_second_product_type")));
    EXPECT_EQ(names(VQTypeDao::findAll()), (QStringList{QStringLiteral("C"), QStringLiteral("A")}));
}

} // namespace
