#include "CatalogSideFixture.h"

#include "catalog/VQProductTagDao.h"
#include "catalog/VQProductTagExtDao.h"
#include "catalog/VQProductTagGroupDao.h"
#include "catalog/VQProductTagMappingDao.h"

#include <QSet>

namespace {

using TagsTest = CatalogSideTest;

void group(std::int64_t uid, const QString& name, int orderIndex)
{
    CatalogSideTest::exec(QStringLiteral("insert into `producttaggroup` (`uid`,`name`,`orderIndex`) values (?,?,?)"),
                          {QString::number(uid), name, orderIndex});
}
void tag(std::int64_t uid, const QString& name, std::int64_t groupUid)
{
    CatalogSideTest::exec(
        QStringLiteral("insert into `producttag` (`uid`,`name`,`orderIndex`,`groupUid`) values (?,?,'0',?)"),
        {QString::number(uid), name, QString::number(groupUid)});
}
void map(std::int64_t productUid, std::int64_t tagUid)
{
    CatalogSideTest::exec(QStringLiteral("insert into `producttagmapping` (`productUid`,`productTagUid`,"
                                         "`createdDateTime`) values (?,?,'2024-01-02 03:04:05')"),
                          {QString::number(productUid), QString::number(tagUid)});
}
void tax(std::int64_t tagUid, const QString& percent)
{
    CatalogSideTest::exec(QStringLiteral("insert into `producttagext` (`productTagUid`,`taxPercent`) values (?,?)"),
                          {QString::number(tagUid), percent});
}

TEST_F(TagsTest, TaxRateIsTheHighestOfTheProductsTagsOrTheDefault)
{
    const platform::Decimal defaultRate = platform::Decimal::fromString(QStringLiteral("0.09"));
    tax(1, QStringLiteral("6"));
    tax(2, QStringLiteral("13"));
    tax(4, QStringLiteral("abc"));
    map(100, 1);
    map(100, 2);
    map(100, 3); // a tag without a tax row
    map(200, 3);
    map(300, 4);
    EXPECT_EQ(VQProductTagExtDao::taxRateWithProductUid(100, defaultRate),
              platform::Decimal::fromString(QStringLiteral("0.13")));
    EXPECT_EQ(VQProductTagExtDao::taxRateWithProductUid(200, defaultRate), defaultRate);
    EXPECT_EQ(VQProductTagExtDao::taxRateWithProductUid(999, defaultRate), defaultRate);
    // A tax text that is no number reads as zero: a rate of 0, not the default.
    EXPECT_EQ(VQProductTagExtDao::taxRateWithProductUid(300, defaultRate), platform::Decimal());
    EXPECT_EQ(VQProductTagExtDao::findByProductTagUid(3), nullptr);
}

TEST_F(TagsTest, DuplicateMappingTaxRowOrGroupIsRefused)
{
    map(100, 1);
    tax(1, QStringLiteral("6"));
    group(5, QStringLiteral("季节"), 0);
    EXPECT_FALSE(tryExec(QStringLiteral("insert into `producttagmapping` (`productUid`,`productTagUid`,"
                                        "`createdDateTime`) values ('100','1','2024-01-01')")));
    EXPECT_FALSE(tryExec(QStringLiteral("insert into `producttagext` (`productTagUid`,`taxPercent`) values ('1','9')")));
    EXPECT_FALSE(tryExec(QStringLiteral("insert into `producttaggroup` (`uid`,`name`) values ('5','其他')")));
    EXPECT_EQ(VQProductTagMappingDao::findAll().size(), 1);
    EXPECT_EQ(VQProductTagExtDao::findAll().size(), 1);
    EXPECT_EQ(VQProductTagGroupDao::findAll().size(), 1);
}

TEST_F(TagsTest, PickerListsTheDefaultGroupFirstWithTheUngroupedTags)
{
    group(7, QStringLiteral("材质"), 2);
    group(8, QStringLiteral("季节"), 0);
    tag(1, QStringLiteral("棉"), 7);
    tag(2, QStringLiteral("新品"), 0);
    tag(3, QStringLiteral("夏"), 8);

    const auto groups = VQProductTagGroupDao::findAllWithDefaultGroup();
    QStringList names;
    for (const auto& g : groups)
        names << g->name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("默认分组"), QStringLiteral("季节"), QStringLiteral("材质")}));
    EXPECT_EQ(groups.first()->uid, 0);
    EXPECT_EQ(groups.first()->_id, -1);
    const auto ungrouped = VQProductTagDao::findByGroupUid(groups.first()->uid);
    ASSERT_EQ(ungrouped.size(), 1);
    EXPECT_EQ(ungrouped.first()->name, QStringLiteral("新品"));
    EXPECT_EQ(VQProductTagDao::findByGroupUid(7).first()->uid, 1);
}

TEST_F(TagsTest, FindersAndGroupIdentity)
{
    group(7, QStringLiteral("材质"), 2);
    map(100, 1);
    map(100, 2);
    map(101, 2);
    EXPECT_EQ(VQProductTagGroupDao::findByUid(8), nullptr);
    EXPECT_TRUE(VQProductTagMappingDao::findByProductUid(555).isEmpty());
    EXPECT_EQ(VQProductTagMappingDao::findByProductUid(100).size(), 2);
    EXPECT_EQ(VQProductTagMappingDao::findByProductTagUid(2).size(), 2);
    EXPECT_EQ(VQProductTagMappingDao::findByProductTagUidStr(QStringLiteral("2")).size(), 2);
    EXPECT_TRUE(VQProductTagMappingDao::findByProductTagUidStr(QStringLiteral("02")).isEmpty()) << "bound unchanged";

    const auto stored = VQProductTagGroupDao::findByUid(7);
    ASSERT_NE(stored, nullptr);
    VQProductTagGroup renamed = *stored;
    renamed.name = QStringLiteral("面料");
    EXPECT_TRUE(renamed == *stored);
    EXPECT_EQ(renamed.orderIndex, 2) << "a copy carries every field";
    const QSet<VQProductTagGroup> keys{*stored, renamed};
    EXPECT_EQ(keys.size(), 1);
}

} // namespace
