// Attribute packages: their order, the options of each, and required packages.
#include "catalog/CatalogFixture.h"
#include "catalog/VQNProductAttributePackageManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductAttributePackageDao.h"

#include <QStringList>

#include <cstdint>

namespace {

using Manager = VQNProductAttributePackageManager;

class PackageTest : public CatalogTest {
protected:
    static void package(std::int64_t uid, const char* name, int type, int sortValue)
    {
        exec(QStringLiteral("insert into `product_attribute_package`(`uid`,`packageName`,`packageType`,`sortValue`) "
                            "values(?,?,?,?)"),
             {QString::number(uid), QString::fromUtf8(name), type, sortValue});
    }

    // An option of the product in a package.
    static void option(std::int64_t uid, std::int64_t productUid, std::int64_t packageUid, int sortValue = 0)
    {
        exec(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,`attribute_name`,`attribute_value`,"
                            "`packageUid`,`sortValue`) values(?,'标签',?,'0',?,?)"),
             {QString::number(uid), QString::number(uid), QString::number(packageUid), sortValue});
        exec(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,`product_uid`) values(?,?)"),
             {QString::number(uid), QString::number(productUid)});
    }

    static QStringList names(const Manager::PackageList& packages)
    {
        QStringList result;
        for (const auto& p : packages)
            result << p->packageName;
        return result;
    }
};

TEST_F(PackageTest, ChoiceDataOrdersPackagesAndTheirOptions)
{
    package(10, "A", 1, 0);
    package(20, "B", 2, 2);
    package(30, "C", 1, 1);
    package(40, "D", 2, -1);
    package(50, "Unused", 2, 5);
    option(1, 100, 10);
    option(2, 100, 20);
    option(3, 100, 30);
    option(4, 100, 40);
    option(11, 100, 20, 0);
    option(12, 100, 20, 3);
    option(13, 100, 20, 1);
    option(14, 100, 0);  // in no package
    option(15, 100, 60); // its package row is missing

    Manager::AttributeMap map;
    Manager::PackageList list;
    Manager::getProductAttributeDataFromProductUid(100, map, list);
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(map.size(), 6);
    QList<std::int64_t> inB;
    for (const auto& a : map.value(20))
        inB << a->uid;
    EXPECT_EQ(inB, (QList<std::int64_t>{13, 12, 2, 11}));
    EXPECT_EQ(map.value(0).size(), 1);
    EXPECT_EQ(map.value(60).size(), 1);
}

TEST_F(PackageTest, RequiredPackagesAreRecognised)
{
    package(1, "Optional", 2, 0);
    package(2, "Required", 3, 0);
    package(3, "RequiredOne", 4, 0);
    package(4, "Odd", 7, 0);
    option(1, 100, 1);
    option(2, 200, 1);
    option(3, 200, 2);
    option(4, 200, 2);
    option(5, 300, 0);
    option(6, 400, 99);
    option(7, 500, 3);
    option(8, 600, 4);

    struct Case {
        std::int64_t product;
        bool required;
        bool hasAttributes;
        int packages;
    };
    const Case cases[] = {
        {100, false, true, 1}, {200, true, true, 3}, {300, false, false, 0}, {400, false, false, 0},
        {500, true, true, 1},  {600, false, true, 1}, {700, false, false, 0}, {0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        EXPECT_EQ(Manager::hasRequiredWithProductUid(c.product), c.required);
        EXPECT_EQ(Manager::hasAttributesWithProductUid(c.product), c.hasAttributes);
        EXPECT_EQ(Manager::productAttributePackagesWithProductUid(c.product).size(), c.packages);
    }
    VQProduct product;
    product.uid = 200;
    EXPECT_TRUE(Manager::hasRequiredWithProduct(&product));
    EXPECT_FALSE(Manager::hasRequiredWithProduct(nullptr));

    VQProductAttribute attribute;
    attribute.packageUid = 2;
    EXPECT_TRUE(Manager::hasRequiredWithProductAttribute(attribute));
    attribute.packageUid = 99; // no such package
    EXPECT_FALSE(Manager::hasRequiredWithProductAttribute(attribute));

    Manager::AttributeMap map;
    Manager::PackageList list;
    Manager::getProductAttributeDataFromProductUid(300, map, list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(map.keys(), (QList<std::int64_t>{0}));
}

TEST_F(PackageTest, IdenticalCopiesOfAPackageAreReadOnce)
{
    package(1, "Same", 3, 1);
    package(1, "Same", 3, 1);
    package(2, "First", 2, 0);
    package(2, "Second", 4, 0);
    EXPECT_EQ(names(VQProductAttributePackageDao::findAll()),
              (QStringList{QStringLiteral("Same"), QStringLiteral("First"), QStringLiteral("Second")}));

    option(1, 100, 2);
    const auto packages = Manager::productAttributePackagesWithProductUid(100);
    ASSERT_EQ(packages.size(), 1);
    EXPECT_EQ(packages[0]->packageName, QStringLiteral("First")); // the first copy in table order
    EXPECT_FALSE(Manager::hasRequiredWithProductUid(100));
}

} // namespace
