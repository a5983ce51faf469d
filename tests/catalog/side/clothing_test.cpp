#include "CatalogSideFixture.h"

#include "catalog/VQProductAttributeForClothingDao.h"
#include "catalog/VQProductAttributeForClothingModel.h"

namespace {

using ClothingTest = CatalogSideTest;

// Groups 1 年份, 2 季节, 3 材质, 4 产地 (not a garment group); tags map to
// product 100 in the order given.
void tagProduct(std::int64_t productUid, std::initializer_list<std::tuple<std::int64_t, const char*, std::int64_t>> tags)
{
    for (const auto& [uid, name, groupUid] : tags) {
        CatalogSideTest::exec(
            QStringLiteral("insert or ignore into `producttag` (`uid`,`name`,`orderIndex`,`groupUid`) values (?,?,'0',?)"),
            {QString::number(uid), QString::fromUtf8(name), QString::number(groupUid)});
        CatalogSideTest::exec(QStringLiteral("insert into `producttagmapping` (`productUid`,`productTagUid`,"
                                             "`createdDateTime`) values (?,?,'2024-01-01 00:00:00')"),
                              {QString::number(productUid), QString::number(uid)});
    }
}

class GarmentTest : public ClothingTest {
protected:
    void SetUp() override
    {
        ClothingTest::SetUp();
        for (const auto& [uid, name] : {std::pair{1, "年份"}, {2, "季节"}, {3, "材质"}, {4, "产地"}})
            exec(QStringLiteral("insert into `producttaggroup` (`uid`,`name`) values (?,?)"),
                 {QString::number(uid), QString::fromUtf8(name)});
    }
};

TEST_F(GarmentTest, YearTakesTheLaterTagAndSeasonsJoin)
{
    tagProduct(100, {{11, "2023", 1}, {21, "春", 2}, {12, "2024", 1}, {22, "秋", 2}, {31, "棉", 3}, {41, "上海", 4}});
    exec(QStringLiteral("insert into `productattributeforclothing` (`userId`,`productUid`,`originalPlace`,`tagPrice`,"
                        "`performStandard`,`material`,`STC`) values ('1','100','广州','99','FZ/T 81007','95%棉','B类')"));
    const auto model = VQProductAttributeForClothingModel::modelWithProductUid(100);
    EXPECT_EQ(model->year, QStringLiteral("2024"));
    EXPECT_EQ(model->season, QStringLiteral("春,秋"));
    EXPECT_EQ(model->material, QStringLiteral("棉"));
    EXPECT_EQ(model->style, QStringLiteral(""));
    EXPECT_FALSE(model->style.isNull());
    EXPECT_EQ(model->gender, QStringLiteral(""));
    EXPECT_EQ(model->fabricComposition, QStringLiteral("95%棉"));
    EXPECT_EQ(model->origin, QStringLiteral("广州"));
    EXPECT_EQ(model->safetyTechnologyCategory, QStringLiteral("B类"));
    EXPECT_EQ(model->executiveStandard, QStringLiteral("FZ/T 81007"));
}

TEST_F(GarmentTest, TagOfAMissingGroupAndAProductWithoutARowChangeNothing)
{
    tagProduct(200, {{51, "男", 9}, {52, "2022", 1}});
    const auto model = VQProductAttributeForClothingModel::modelWithProductUid(200);
    QJsonObject json = model->toJsonObject();
    EXPECT_EQ(json.take(QStringLiteral("year")).toString(), QStringLiteral("2022"));
    for (auto it = json.begin(); it != json.end(); ++it)
        EXPECT_EQ(it.value().toString(QStringLiteral("?")), QStringLiteral("")) << it.key().toStdString();
}

TEST_F(ClothingTest, RowsNeedEveryColumnAndTheFirstOfAProductIsFound)
{
    EXPECT_FALSE(tryExec(QStringLiteral("insert into `productattributeforclothing` (`userId`,`productUid`,"
                                        "`originalPlace`,`tagPrice`,`performStandard`,`material`) "
                                        "values ('1','100','a','b','c','d')")))
        << "STC has no default";
    for (const char* place : {"甲", "乙"})
        exec(QStringLiteral("insert into `productattributeforclothing` (`userId`,`productUid`,`originalPlace`,"
                            "`tagPrice`,`performStandard`,`material`,`STC`) values ('12345678901234567','100',?,'','','','')"),
             {QString::fromUtf8(place)});
    const auto row = VQProductAttributeForClothingDao::findByProductUid(100);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->originalPlace, QStringLiteral("甲"));
    EXPECT_EQ(row->userId, 12345678901234567);
    EXPECT_EQ(VQProductAttributeForClothingDao::findAll().size(), 2);
    EXPECT_EQ(VQProductAttributeForClothingDao::findByProductUid(101), nullptr);
}

} // namespace
