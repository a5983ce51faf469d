#include "catalog/VQProductAttributeDao.h"

#include "catalog/CatalogDatabase.h"
#include "catalog/VQProductAttributeMappingDao.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

namespace vqproductattributedao_detail {

// A missing group or name matches nothing.
bool matches(const QString& text, const QString& key, Qt::CaseSensitivity cs)
{
    return !text.isNull() && text.compare(key, cs) == 0;
}

bool hasSwitch(std::int64_t productUid, const QString& name, Qt::CaseSensitivity cs)
{
    if (productUid == 0)
        return false;
    const auto attributes = VQProductAttributeDao::findByProductUid(productUid);
    for (const auto& a : attributes) {
        if (matches(a->attributeGroup, VQProductAttribute::kSwitchGroup, cs) && matches(a->attributeName, name, cs)
            && leadingInteger(a->attributeValue) == 1)
            return true;
    }
    return false;
}

} // namespace vqproductattributedao_detail

bool VQProductAttributeDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `product_attribute` (    `uid` TEXT PRIMARY KEY,    `attribute_group` "
                       "TEXT,    `attribute_name` TEXT,    `attribute_value` TEXT    )"));
    catalogschema::addColumns(db, "SyncProductAttribute",
                              {"alter table `product_attribute` add `packageUid` text",
                               "alter table `product_attribute` add `isDefault` INTEGER DEFAULT 0",
                               "alter table `product_attribute` add `sortValue` INTEGER DEFAULT 0"});
    return created;
}

VQProductAttributeDao::List VQProductAttributeDao::findAll()
{
    List rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntity<VQProductAttribute>(db, QStringLiteral("select * from `product_attribute`"));
    });
    return rows;
}

std::shared_ptr<VQProductAttribute> VQProductAttributeDao::findByUid(std::int64_t uid, DBConnection& db)
{
    if (uid == 0)
        return nullptr;
    const auto rows = fetchEntity<VQProductAttribute>(
        db, QStringLiteral("select * from `product_attribute` where `uid`=? limit 1"), QString::number(uid));
    return rows.isEmpty() ? nullptr : rows.first();
}

std::shared_ptr<VQProductAttribute> VQProductAttributeDao::findByUid(std::int64_t uid)
{
    if (uid == 0)
        return nullptr;
    std::shared_ptr<VQProductAttribute> attribute;
    catalogdb::read([&](DBConnection& db) { attribute = findByUid(uid, db); });
    return attribute;
}

VQProductAttributeDao::List VQProductAttributeDao::findByPackageUID(std::int64_t packageUid)
{
    if (packageUid == 0)
        return {};
    List rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntity<VQProductAttribute>(db, QStringLiteral("select * from `product_attribute` where `packageUid`=?"),
                                               QString::number(packageUid));
    });
    return rows;
}

VQProductAttributeDao::List VQProductAttributeDao::findByProductUid(std::int64_t productUid, DBConnection& db)
{
    List result;
    if (productUid == 0)
        return result;
    for (const auto& mapping : VQProductAttributeMappingDao::findByProductUid(productUid, db)) {
        if (auto attribute = findByUid(mapping->productAttributeUid, db))
            result.append(std::move(attribute));
    }
    return result;
}

VQProductAttributeDao::List VQProductAttributeDao::findByProductUid(std::int64_t productUid)
{
    List result;
    if (productUid == 0)
        return result;
    catalogdb::read([&](DBConnection& db) { result = findByProductUid(productUid, db); });
    return result;
}

VQProductAttributeDao::List VQProductAttributeDao::findTagByProductUid(std::int64_t productUid, DBConnection& db)
{
    List result;
    if (productUid == 0)
        return result;
    for (const auto& mapping : VQProductAttributeMappingDao::findByProductUid(productUid, db)) {
        auto attribute = findByUid(mapping->productAttributeUid, db);
        if (!attribute
            || !vqproductattributedao_detail::matches(attribute->attributeGroup, VQProductAttribute::kOptionGroup,
                                                      Qt::CaseInsensitive))
            continue;
        std::shared_ptr<VQProductAttribute> kept;
        for (const auto& listed : result) {
            if (*listed == *attribute) {
                kept = listed;
                break;
            }
        }
        if (!kept) {
            kept = attribute;
            result.append(attribute);
        }
        if (mapping->suggest == 1)
            kept->isDefault = 1;
    }
    return result;
}

VQProductAttributeDao::List VQProductAttributeDao::findTagByProductUid(std::int64_t productUid)
{
    List result;
    if (productUid == 0)
        return result;
    catalogdb::read([&](DBConnection& db) { result = findTagByProductUid(productUid, db); });
    return result;
}

bool VQProductAttributeDao::isDisableEntireDiscountByProductUid(std::int64_t productUid)
{
    return vqproductattributedao_detail::hasSwitch(productUid, QStringLiteral("disableEntireDiscount"),
                                                   Qt::CaseInsensitive);
}

bool VQProductAttributeDao::isCurrentByProductUid(std::int64_t productUid)
{
    return vqproductattributedao_detail::hasSwitch(productUid, QStringLiteral("isCurrent"), Qt::CaseSensitive);
}

bool VQProductAttributeDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QJsonArray uids = json.value(QStringLiteral("uids")).toArray();
    if (!uids.isEmpty()) {
        bool all = true;
        for (const QJsonValue& element : uids) {
            const std::int64_t uid = foundation::longLongValue(element);
            // Both deletes run: a failed one must not leave the other undone.
            const bool attribute = deleteByUid(uid, db);
            const bool mappings = VQProductAttributeMappingDao::deleteByProductAttributeUid(uid, db);
            all = all && attribute && mappings;
        }
        return all;
    }

    const QString uid = foundation::stringValue(json.value(QStringLiteral("uid")));
    const QString group = foundation::textValue(json.value(QStringLiteral("attributeGroup")));
    const QString name = foundation::textValue(json.value(QStringLiteral("attributeName")));
    const QJsonValue rawValue = json.value(QStringLiteral("attributeValue"));
    const QString value = VQObject::verifyObject(rawValue) ? foundation::textValue(rawValue) : QStringLiteral("0");

    const auto count = db.intForQuery(QStringLiteral("select count(1) from `product_attribute` where `uid`=?"), uid);
    bool saved = false;
    if (count && *count > 0)
        saved = db.executeUpdate(QStringLiteral("update `product_attribute` set `attribute_group`=?,`attribute_name`=?,"
                                                "`attribute_value`=? where `uid`=?"),
                                 group, name, value, uid);
    else if (count)
        saved = db.executeUpdate(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,`attribute_name`,"
                                                "`attribute_value`) values(?,?,?,?)"),
                                 uid, group, name, value);

    (void)db.executeUpdate(QStringLiteral("delete from `product_attribute_mapping` where `product_attribute_uid` = ?"),
                           uid);
    for (const QJsonValue& mapping : json.value(QStringLiteral("sdkProductAttributeMappings")).toArray())
        (void)VQProductAttributeMappingDao::saveJsonData(mapping.toObject(), db);
    return saved;
}

bool VQProductAttributeDao::deleteByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_attribute` where `uid` = ?"), QString::number(uid));
}

bool VQProductAttributeDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_attribute`"));
}

namespace vqproductattributedao_detail {
const localschema::CreationRegistration tables("VQProductAttributeDao", &VQProductAttributeDao::createTableWithDB);
}
