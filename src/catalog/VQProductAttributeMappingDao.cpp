#include "catalog/VQProductAttributeMappingDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/json/JsonHelpers.h"

#include <QString>

bool VQProductAttributeMappingDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `product_attribute_mapping` (    `uid` INTEGER PRIMARY KEY "
                       "AUTOINCREMENT,    `product_attribute_uid` TEXT,    `product_uid` TEXT    )"));
    catalogschema::addColumns(db, "SyncProductAttributeMapping",
                              {"alter table `product_attribute_mapping` add `suggest` INTEGER DEFAULT 0"});
    return created;
}

VQProductAttributeMappingDao::List VQProductAttributeMappingDao::findAll()
{
    List rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntity<VQProductAttributeMapping>(
            db, QStringLiteral("select`product_attribute_uid`,`product_uid`,`suggest` from `product_attribute_mapping`"));
    });
    return rows;
}

VQProductAttributeMappingDao::List VQProductAttributeMappingDao::findByProductUid(std::int64_t productUid,
                                                                                  DBConnection& db)
{
    if (productUid == 0)
        return {};
    return fetchEntity<VQProductAttributeMapping>(
        db,
        QStringLiteral("select `product_attribute_uid`,`product_uid`,`suggest` from `product_attribute_mapping` where "
                       "`product_uid`=?"),
        QString::number(productUid));
}

VQProductAttributeMappingDao::List VQProductAttributeMappingDao::findByProductUid(std::int64_t productUid)
{
    if (productUid == 0)
        return {};
    List rows;
    catalogdb::read([&](DBConnection& db) { rows = findByProductUid(productUid, db); });
    return rows;
}

bool VQProductAttributeMappingDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QString attributeUid = foundation::stringValue(json.value(QStringLiteral("productAttributeUid")));
    const QString productUid = foundation::stringValue(json.value(QStringLiteral("productUid")));
    const qint64 suggest = foundation::intValue(json.value(QStringLiteral("suggest")));
    auto rs = db.executeQuery(
        QStringLiteral("select `product_attribute_uid`,`product_uid`,`suggest` from `product_attribute_mapping` where "
                       "`product_attribute_uid`=? and `product_uid`=? and `suggest`=?"),
        attributeUid, productUid, suggest);
    if (!rs)
        return false;
    if (rs->next())
        return true;
    if (rs->failed())
        return false;
    rs.reset();
    return db.executeUpdate(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,`product_uid`,"
                                           "`suggest`) values(?,?,?)"),
                            attributeUid, productUid, suggest);
}

bool VQProductAttributeMappingDao::deleteByProductAttributeUid(std::int64_t productAttributeUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_attribute_mapping` where `product_attribute_uid` = ?"),
                            QString::number(productAttributeUid));
}

bool VQProductAttributeMappingDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_attribute_mapping`"));
}

namespace vqproductattributemappingdao_detail {
const localschema::CreationRegistration tables("VQProductAttributeMappingDao",
                                               &VQProductAttributeMappingDao::createTableWithDB);
}
