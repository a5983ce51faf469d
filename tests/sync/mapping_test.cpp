#include "SyncFixture.h"

#include "sync/VQSyncMappingCollection.h"

#include <QHash>

#include <memory>
#include <optional>

namespace {

using MappingTest = SyncTest;

QString column(const char* field, const char* entity)
{
    return VQSyncMappingCollection::getLocalFieldNameWithCloudFieldName(QString::fromLatin1(field),
                                                                        QString::fromLatin1(entity));
}

TEST_F(MappingTest, EveryEntityIsRegisteredWhenTheHandlerIsMadeAndNamesMatchExactly)
{
    EXPECT_EQ(VQSyncMappingCollection::getAllCloudTable().size(), 96);
    EXPECT_EQ(VQSyncMappingCollection::getLocalTableNameWithCloudTableName(QStringLiteral("SyncProduct")),
              QStringLiteral("product"));
    EXPECT_TRUE(VQSyncMappingCollection::getLocalTableNameWithCloudTableName(QStringLiteral("syncproduct")).isNull());
    EXPECT_TRUE(VQSyncMappingCollection::getLocalTableNameWithCloudTableName(QString()).isNull());

    const struct {
        const char* entity;
        const char* field;
        const char* column; // nullptr: not stored
    } cases[] = {
        {"SyncProduct", "barcode", "code"},
        {"SyncProduct", "uid", "uid"},
        {"SyncProduct", "description", "description"},
        {"SyncProduct", "Barcode", nullptr},
        {"SyncProductCommonAttribute", "isPacking", nullptr},
        {"SyncProductCommonAttribute", "brandUid", "brandUid"},
        {"SyncUser", "id", "_id"},
        {"SyncCashier", "jobNumber", "code"},
        {"SyncPromotionGradientDiscountItem", "promotiongradientdiscountUid", "promotionGradientDiscountUid"},
        {"SyncPrepaidCardRule", "rid", "rid"},
        {"SyncPassProductItem", "updateDatetime", "updatedDatetime"},
        {"SyncChargeRule", "customerCategoryUids", nullptr},
        {"LogisticsOrderDistributionInfo", "id", "tid"},
        {"SyncAppointment", "uid", "uid"},
    };
    for (const auto& c : cases) {
        const QString found = column(c.field, c.entity);
        if (c.column)
            EXPECT_EQ(found, QString::fromLatin1(c.column)) << c.entity << "." << c.field;
        else
            EXPECT_TRUE(found.isNull()) << c.entity << "." << c.field;
    }
}

TEST_F(MappingTest, EveryMappedColumnOfACreatedTableExists)
{
    // The mapping and the schema must agree, or downloaded rows lose fields.
    // SyncAppointment names a table that is never created (its changes go to
    // the reservations), and the user table keeps its own key name.
    for (const QString& entity : VQSyncMappingCollection::getAllCloudTable()) {
        const QString table = VQSyncMappingCollection::getLocalTableNameWithCloudTableName(entity);
        bool exists = false;
        VQDatabase::inDatabase([&](DBConnection& db) { exists = db.tableExists(table); });
        if (!exists)
            continue;
        VQDatabase::inDatabase([&](DBConnection& db) {
            // The name comes from the mapping, and the table exists.
            const auto columns = fetchStringWithColumnNameQuery(
                db, QStringLiteral("name"), QStringLiteral("pragma table_info(`%1`)").arg(table));
            const std::optional<VQSyncMapping> mapping = VQSyncMappingCollection::mappingOf(entity);
            ASSERT_TRUE(mapping);
            for (const QString& cloudField : mapping->fieldMap().keys()) {
                const QString local = VQSyncMappingCollection::getLocalFieldNameWithCloudFieldName(cloudField, entity);
                // SQLite compares column names without regard to case.
                EXPECT_TRUE(columns.contains(local, Qt::CaseInsensitive))
                    << entity.toStdString() << "." << cloudField.toStdString() << " -> " << table.toStdString() << "."
                    << local.toStdString();
            }
        });
    }
}

TEST_F(MappingTest, RegisteringAgainReplacesTheWholeMapAndAnAbsentMapRegistersNothing)
{
    VQSyncMappingCollection::setLocalTableName(
        QStringLiteral("t"), QStringLiteral("SyncTest"),
        std::make_shared<const QHash<QString, QString>>(
            QHash<QString, QString>{{QStringLiteral("a"), QStringLiteral("col_a")}, {QStringLiteral("e"), QString()}}));
    EXPECT_EQ(column("a", "SyncTest"), QStringLiteral("col_a"));
    EXPECT_TRUE(column("e", "SyncTest").isNull()); // mapped to nothing: not stored

    VQSyncMappingCollection::setLocalTableName(
        QStringLiteral("t2"), QStringLiteral("SyncTest"),
        std::make_shared<const QHash<QString, QString>>(QHash<QString, QString>{{QStringLiteral("b"), QStringLiteral("b")}}));
    EXPECT_TRUE(column("a", "SyncTest").isNull());
    EXPECT_EQ(column("b", "SyncTest"), QStringLiteral("b"));
    EXPECT_EQ(VQSyncMappingCollection::getLocalTableNameWithCloudTableName(QStringLiteral("SyncTest")),
              QStringLiteral("t2"));

    VQSyncMappingCollection::setLocalTableName(QStringLiteral("t3"), QStringLiteral("SyncOther"), nullptr);
    EXPECT_TRUE(VQSyncMappingCollection::getLocalTableNameWithCloudTableName(QStringLiteral("SyncOther")).isNull());
}

TEST_F(MappingTest, LegacyRecordTypesAndMembersNameTheirStoringClass)
{
    const auto& byType = handler->syncDaosByType();
    EXPECT_EQ(byType.size() + handler->syncDaosByMember().size(), 46);
    EXPECT_EQ(byType.value(111), QStringLiteral("VQRestaurantAreaDao"));
    EXPECT_EQ(byType.value(112), QStringLiteral("VQRestaurantAreaDao"));
    EXPECT_TRUE(byType.value(150).isNull());
    EXPECT_EQ(handler->syncDaosByMember().value(QStringLiteral("sdkRestaurantTables")),
              QStringLiteral("VQRestaurantTableDao"));
}

} // namespace
