// Product attributes: the cloud save, the product's options and switches,
// flavour products and the transport forms.
#include "catalog/CatalogFixture.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductAttributeMappingDao.h"
#include "support/LogGuard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

class AttributeTest : public CatalogTest {
protected:
    static bool save(const QJsonObject& object)
    {
        bool saved = false;
        EXPECT_TRUE(VQDatabase::inTransaction(
            [&](DBConnection& db, bool&) { saved = VQProductAttributeDao::saveJsonData(object, db); }));
        return saved;
    }

    static void attribute(std::int64_t uid, const QVariant& group, const QVariant& name, const QVariant& value,
                          std::int64_t packageUid = 0, int isDefault = 0, int sortValue = 0)
    {
        exec(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,`attribute_name`,`attribute_value`,"
                            "`packageUid`,`isDefault`,`sortValue`) values(?,?,?,?,?,?,?)"),
             {QString::number(uid), group, name, value, QString::number(packageUid), isDefault, sortValue});
    }

    static void map(std::int64_t attributeUid, std::int64_t productUid, int suggest = 0)
    {
        exec(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,`product_uid`,`suggest`) "
                            "values(?,?,?)"),
             {QString::number(attributeUid), QString::number(productUid), suggest});
    }

    static int count(const QString& sql)
    {
        int n = -1;
        VQDatabase::inDatabase([&](DBConnection& db) { n = static_cast<int>(db.intForQuery(sql).value_or(-1)); });
        return n;
    }

    static QList<std::int64_t> uids(const VQProductAttribute::List& list)
    {
        QList<std::int64_t> result;
        for (const auto& a : list)
            result << a->uid;
        return result;
    }
};

TEST_F(AttributeTest, ASaveKeepsThePackageFieldsAndReplacesTheMappings)
{
    ASSERT_TRUE(save(json(R"({"uid": 9007199254740993, "attributeGroup": "标签", "attributeName": "Hot",
        "attributeValue": null, "sdkProductAttributeMappings": [
            {"productAttributeUid": 9007199254740993, "productUid": 100, "suggest": 0},
            {"productAttributeUid": 9007199254740993, "productUid": 200, "suggest": 1}]})")));
    auto a = VQProductAttributeDao::findByUid(9007199254740993LL);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->attributeValue, QStringLiteral("0"));
    EXPECT_EQ(a->packageUid, 0);
    EXPECT_EQ(a->isDefault, 0);
    EXPECT_EQ(a->sortValue, 0);
    EXPECT_EQ(VQProductAttributeMappingDao::findByProductUid(100).size(), 1);

    // The synchronisation fills the package fields; a later save must keep them.
    exec(QStringLiteral("update `product_attribute` set `packageUid`='77',`isDefault`=1,`sortValue`=3"));
    ASSERT_TRUE(save(json(R"({"uid": 9007199254740993, "attributeGroup": "标签", "attributeName": "Iced",
        "attributeValue": "2.5", "sdkProductAttributeMappings": [
            {"productAttributeUid": 9007199254740993, "productUid": 200, "suggest": 1}]})")));
    a = VQProductAttributeDao::findByUid(9007199254740993LL);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->attributeName, QStringLiteral("Iced"));
    EXPECT_EQ(a->attributeValue, QStringLiteral("2.5"));
    EXPECT_EQ(a->packageUid, 77);
    EXPECT_EQ(a->isDefault, 1);
    EXPECT_EQ(a->sortValue, 3);
    EXPECT_TRUE(VQProductAttributeMappingDao::findByProductUid(100).isEmpty());
    EXPECT_EQ(VQProductAttributeMappingDao::findByProductUid(200).size(), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from `product_attribute`")), 1);
}

TEST_F(AttributeTest, MappingsAreSavedOncePerAttributeProductAndSuggestion)
{
    const QJsonObject mapping = json(R"({"productAttributeUid": 1, "productUid": 2, "suggest": 0})");
    const QJsonObject suggested = json(R"({"productAttributeUid": 1, "productUid": 2, "suggest": 1})");
    ASSERT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        EXPECT_TRUE(VQProductAttributeMappingDao::saveJsonData(mapping, db));
        EXPECT_TRUE(VQProductAttributeMappingDao::saveJsonData(mapping, db));
        EXPECT_TRUE(VQProductAttributeMappingDao::saveJsonData(suggested, db));
    }));
    EXPECT_EQ(count(QStringLiteral("select count(*) from `product_attribute_mapping`")), 2);
}

TEST_F(AttributeTest, DeletingByUidsRemovesAttributesWithTheirMappingsAndReportsFailures)
{
    for (std::int64_t uid : {7, 8, 9}) {
        attribute(uid, QStringLiteral("标签"), QStringLiteral("n"), QStringLiteral("0"));
        map(uid, 100);
    }
    EXPECT_TRUE(save(json(R"({"uids": [7, 8]})")));
    EXPECT_EQ(uids(VQProductAttributeDao::findAll()), (QList<std::int64_t>{9}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from `product_attribute_mapping`")), 1);

    // A delete that fails must not be reported as done.
    exec(QStringLiteral("drop table `product_attribute_mapping`"));
    const testsupport::ExpectedLog expected(QStringLiteral("ledrix.db"), QStringLiteral("product_attribute_mapping"));
    EXPECT_FALSE(save(json(R"({"uids": [9]})")));
    EXPECT_TRUE(VQProductAttributeDao::findAll().isEmpty());
}

TEST_F(AttributeTest, OptionsOfAProduct)
{
    attribute(1, QStringLiteral("标签"), QStringLiteral("Hot"), QStringLiteral("0"));
    attribute(2, QStringLiteral("标签"), QStringLiteral("Big"), QStringLiteral("3"), 0, 1);
    attribute(3, QStringLiteral("priceChanging"), QStringLiteral("isCurrent"), QStringLiteral("1"));
    attribute(4, QVariant::fromValue(nullptr), QStringLiteral("NoGroup"), QStringLiteral("0"));
    map(1, 100);
    map(99, 100); // its attribute is missing
    map(2, 100);
    map(3, 100);
    map(4, 100);
    map(1, 100, 1); // the same option again, suggested
    map(1, 200);

    EXPECT_EQ(uids(VQProductAttributeDao::findByProductUid(100)), (QList<std::int64_t>{1, 2, 3, 4, 1}));
    const auto options = VQProductAttributeDao::findTagByProductUid(100);
    ASSERT_EQ(uids(options), (QList<std::int64_t>{1, 2}));
    EXPECT_EQ(options[0]->isDefault, 1); // suggested for this product
    EXPECT_EQ(options[1]->isDefault, 1); // stored as a default
    const auto elsewhere = VQProductAttributeDao::findTagByProductUid(200);
    ASSERT_EQ(elsewhere.size(), 1);
    EXPECT_EQ(elsewhere[0]->isDefault, 0);
    EXPECT_EQ(VQProductAttributeDao::findByUid(1)->isDefault, 0); // the stored row is unchanged

    EXPECT_TRUE(VQProductAttributeDao::findTagByProductUid(0).isEmpty());
    EXPECT_TRUE(VQProductAttributeDao::findByProductUid(300).isEmpty());
}

TEST_F(AttributeTest, ProductSwitches)
{
    struct Case {
        std::int64_t product;
        QVariant group, name, value;
        bool noEntireDiscount, timePrice;
    };
    const QVariant null = QVariant::fromValue(nullptr);
    const Case cases[] = {
        {101, "priceChanging", "disableEntireDiscount", "1", true, false},
        {102, "PRICECHANGING", "DisableEntireDiscount", "1", true, false},
        {103, "priceChanging", "isCurrent", "1", false, true},
        {104, "PriceChanging", "isCurrent", "1", false, false},
        {105, "priceChanging", "iscurrent", "1", false, false},
        {106, "priceChanging", "isCurrent", "1.5", false, true},
        {107, "priceChanging", "isCurrent", "0", false, false},
        {108, "priceChanging", "isCurrent", "", false, false},
        {109, null, "isCurrent", "1", false, false},
        {110, "priceChanging", null, "1", false, false},
        {111, "标签", "disableEntireDiscount", "1", false, false},
    };
    std::int64_t uid = 1;
    for (const Case& c : cases) {
        attribute(uid, c.group, c.name, c.value);
        map(uid, c.product);
        ++uid;
    }
    for (const Case& c : cases) {
        EXPECT_EQ(VQProductAttributeDao::isDisableEntireDiscountByProductUid(c.product), c.noEntireDiscount) << c.product;
        EXPECT_EQ(VQProductAttributeDao::isCurrentByProductUid(c.product), c.timePrice) << c.product;
    }
    EXPECT_FALSE(VQProductAttributeDao::isCurrentByProductUid(0));
}

TEST_F(AttributeTest, AFlavourOptionCannotBeChosenWhileItsStockLimitedProductIsSoldOut)
{
    attribute(1, QStringLiteral("标签"), QStringLiteral("Plain"), QStringLiteral("0"));
    attribute(2, QStringLiteral("标签"), QStringLiteral("Pearls"), QStringLiteral("1"));
    attribute(3, QStringLiteral("标签"), QStringLiteral("Jelly"), QStringLiteral("1"));
    exec(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`,`stock`) values('500','Pearls',1,'0'),"
                        "('600','Jelly',1,'0')"));
    exec(QStringLiteral("insert into `flavor_product`(`tid`,`userId`,`productattributeUid`,`productUid`) values"
                        "('1','1','2','500'),('2','1','3','600')"));
    exec(QStringLiteral("insert into `cate_setting`(`productUid`,`sellState`) values('500',1)"));

    EXPECT_TRUE(VQProductAttributeDao::findByUid(1)->canChoose());
    EXPECT_TRUE(VQProductAttributeDao::findByUid(3)->canChoose()); // sold beyond its stock
    const auto pearls = VQProductAttributeDao::findByUid(2);
    ASSERT_TRUE(pearls->linkProduct());
    EXPECT_EQ(pearls->linkProduct()->uid, 500);
    EXPECT_FALSE(pearls->canChoose());

    pearls->linkProduct()->stock = platform::Decimal(3); // a sale's stock answer reaches the held product
    EXPECT_TRUE(pearls->canChoose());
    exec(QStringLiteral("update `product` set `stock`='2' where `uid`='500'"));
    EXPECT_TRUE(VQProductAttributeDao::findByUid(2)->canChoose());
}

TEST(ProductAttributeForms, EqualityOfListsAndTransportForms)
{
    auto make = [](std::int64_t uid) {
        auto a = std::make_shared<VQProductAttribute>();
        a->uid = uid;
        return a;
    };
    const auto a = make(1);
    const auto b = make(2);
    using L = VQProductAttribute::List;
    EXPECT_TRUE(VQProductAttribute::isEqualToProductAttributes(L{a, b}, L{b, a}));
    EXPECT_FALSE(VQProductAttribute::isEqualToProductAttributes(L{a, a}, L{a, b}));
    EXPECT_FALSE(VQProductAttribute::isEqualToProductAttributes(L{a}, L{a, b}));
    EXPECT_TRUE(VQProductAttribute::isEqualToProductAttributes(L{}, L{}));

    auto full = make(9007199254740993LL);
    full->attributeGroup = QStringLiteral("标签");
    full->attributeName = QStringLiteral("Hot");
    full->attributeValue = QStringLiteral("1.5");
    full->packageUid = 9007199254740995LL;
    full->isDefault = 1;
    full->sortValue = 4;
    full->hasChooseDefault = true;

    const auto back = VQProductAttribute::fromJsonData(full->toJsonData());
    EXPECT_EQ(back->toJsonData(), full->toJsonData());
    EXPECT_EQ(back->uid, 9007199254740993LL);

    const QJsonArray dicts = VQProductAttribute::productAttributeDictsFromProductAttributes(L{full});
    ASSERT_EQ(dicts.size(), 1);
    EXPECT_EQ(dicts[0].toObject().value(QStringLiteral("price")).toString(), QStringLiteral("1.5"));
    const auto line = VQProductAttribute::productAttributesFromProductAttributeDicts(dicts);
    ASSERT_EQ(line.size(), 1);
    EXPECT_EQ(line[0]->uid, full->uid);
    EXPECT_EQ(line[0]->packageUid, full->packageUid);
    EXPECT_EQ(line[0]->attributeValue, full->attributeValue);
    EXPECT_EQ(line[0]->isDefault, 0);

    const auto copy = full->copyWithZone();
    EXPECT_EQ(copy->toJsonData(), full->toJsonData());
    EXPECT_FALSE(copy->hasChooseDefault);
}

} // namespace
