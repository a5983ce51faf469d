#include "SaleFixture.h"

#include "core/database/LocalDataWipe.h"
#include "sale/order/VQOrderExt.h"

namespace saleorderexttest {

using OrderExtTest = SaleTest;

bool save(std::int64_t orderUid, const std::optional<QVariantMap>& map)
{
    VQOrderExt ext;
    ext.orderUid = orderUid;
    ext.comboGroupUidAndMultipleMap = map;
    bool saved = false;
    VQDatabase::inDatabase([&](DBConnection& db) { saved = VQOrderExtDao::saveData(ext, db); });
    return saved;
}

TEST_F(OrderExtTest, OneRowPerOrderHoldingTheLastMap)
{
    ASSERT_TRUE(save(77, QVariantMap{{"123", 2}}));
    ASSERT_TRUE(save(77, QVariantMap{{"123", 3}, {"456", 1}}));
    ASSERT_EQ(VQOrderExtDao::findAll().size(), 1);
    const auto ext = VQOrderExtDao::findByOrderUid(77);
    ASSERT_TRUE(ext && ext->comboGroupUidAndMultipleMap);
    EXPECT_EQ(ext->comboGroupUidAndMultipleMap->value("123").toInt(), 3);
    EXPECT_EQ(ext->comboGroupUidAndMultipleMap->value("456").toInt(), 1);
}

TEST_F(OrderExtTest, EmptyMapStoresAnEmptyBlobAndReadsAsNoMap)
{
    ASSERT_TRUE(save(78, QVariantMap{}));
    VQDatabase::inDatabase([](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select `comboGroupUidAndMultipleMap` from `OrderExt`"));
        ASSERT_TRUE(rs && rs->next());
        EXPECT_FALSE(rs->columnIndexIsNull(0));
        EXPECT_TRUE(rs->dataForColumnIndex(0).isEmpty());
    });
    const auto ext = VQOrderExtDao::findByOrderUid(78);
    ASSERT_TRUE(ext);
    EXPECT_FALSE(ext->comboGroupUidAndMultipleMap.has_value());
}

TEST_F(OrderExtTest, LookupsThatFindNothing)
{
    ASSERT_TRUE(save(0, QVariantMap{{"1", 1}})); // stored, yet never looked up
    EXPECT_FALSE(VQOrderExtDao::findByOrderUid(0));
    EXPECT_FALSE(VQOrderExtDao::findByOrderUid(79));
}

TEST_F(OrderExtTest, LogOffWipeEmptiesTheSaleTables)
{
    ASSERT_TRUE(save(80, QVariantMap{{"1", 1}}));
    ASSERT_TRUE(insertRow("order", {{"uid", "80"}, {"sn", "s80"}}));
    ASSERT_TRUE(insertRow("item", {{"uid", "81"}, {"order_uid", "80"}}));
    ASSERT_TRUE(insertRow("prepaidcardcost", {{"uid", "82"}, {"card_number", "P-82"}, {"order_uid", "80"}}));
    VQDatabase::inDatabase([](DBConnection& db) {
        localdatawipe::runStep(LocalDataWipeStep::VQOrderDao, db);
        localdatawipe::runStep(LocalDataWipeStep::VQOrderExtDao, db);
        for (const char* table : {"order", "item", "prepaidcardcost", "OrderExt"}) {
            EXPECT_EQ(db.intForQuery(QStringLiteral("select count(1) from `%1`").arg(QLatin1String(table))), 0)
                << table;
        }
    });
}

} // namespace saleorderexttest
