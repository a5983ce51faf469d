#include "catalog/VQTypeDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQOptionDao.h"
#include "foundation/json/JsonHelpers.h"

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cstdint>

namespace vqtypedao_detail {

struct Placement {
    std::int32_t order = 0;
    bool hidden = false;
};

enum class Levels { FirstOnlyWhenShown, BothLevels };

const QString kEnabled = QStringLiteral("select * from `type` where `enabled`=1");

VQTypeDao::List categories(
    const QString& sql, const QVariantList& args, Levels levels, bool showSecond, bool keepHidden)
{
    VQTypeDao::List list;
    QHash<std::int64_t, Placement> placements;
    catalogdb::read([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral(
            "select `categoryUid`,`categoryOrder`,`hideFromClient` from `type_option` order by `categoryOrder`"));
        while (rs && rs->next()) {
            // The first row of a category decides, as the table is read in order.
            const std::int64_t uid = uidForColumnIndex(*rs, 0);
            if (!placements.contains(uid))
                placements.insert(uid, {rs->intForColumnIndex(1), rs->intForColumnIndex(2) != 0});
        }
        rs.reset();
        list = fetchEntity<VQType>(db, sql, args);
    });

    const bool firstLevelOnly = levels == Levels::FirstOnlyWhenShown && showSecond;
    VQTypeDao::List result;
    for (const auto& type : list) {
        if (firstLevelOnly && type->parentUid != 0)
            continue;
        const auto placement = placements.constFind(type->uid);
        if (placement != placements.cend()) {
            if (placement->hidden && !keepHidden)
                continue;
            type->categoryOrder = placement->order;
        }
        result.append(type);
    }
    std::stable_sort(
        result.begin(), result.end(), [](const auto& a, const auto& b) { return a->categoryOrder < b->categoryOrder; });
    return result;
}

bool alter(DBConnection& db, const char* sql)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(QStringLiteral("SyncCategory"), QString::fromLatin1(sql), db);
}

QVariant valueOrNull(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return QVariant::fromValue(nullptr);
    if (value.isDouble())
        return foundation::longLongValue(value);
    return foundation::textValue(value);
}

} // namespace vqtypedao_detail

namespace tdao = vqtypedao_detail;

bool VQTypeDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `type`(    `uid` TEXT PRIMARY KEY,    `name` TEXT,    `order` INTEGER "
        "DEFAULT 0,    `enabled` INTEGER DEFAULT 1    )"));
    // Each fails quietly once its column is there.
    alterTableWithParentUid(db);
    alterTableWithCategoryType(db);
    return created;
}

bool VQTypeDao::alterTableWithParentUid(DBConnection& db)
{
    return tdao::alter(db, "alter table `type` add `parentUid` text");
}

bool VQTypeDao::alterTableWithCategoryType(DBConnection& db)
{
    return tdao::alter(db, "alter table `type` add `categoryType` INTEGER DEFAULT 0");
}

VQTypeDao::List VQTypeDao::findAll()
{
    return tdao::categories(
        tdao::kEnabled, {}, tdao::Levels::FirstOnlyWhenShown, VQOptionDao::isDisplaySecondProductType(), false);
}

VQTypeDao::List VQTypeDao::findAllIncludeHide()
{
    return tdao::categories(
        tdao::kEnabled, {}, tdao::Levels::FirstOnlyWhenShown, VQOptionDao::isDisplaySecondProductType(), true);
}

VQTypeDao::List VQTypeDao::findAllIncludeHideWithIsDisplaySecondProductType(bool isDisplaySecondProductType)
{
    return tdao::categories(tdao::kEnabled, {}, tdao::Levels::FirstOnlyWhenShown, isDisplaySecondProductType, true);
}

VQTypeDao::List VQTypeDao::findAllByBigPictureMode()
{
    return tdao::categories(tdao::kEnabled, {}, tdao::Levels::BothLevels, false, false);
}

VQTypeDao::List VQTypeDao::findSecondProductTypesWithTypeUid(std::int64_t typeUid)
{
    return tdao::categories(QStringLiteral("select * from `type` where `enabled`=1 and `parentUid` = ?"),
        {QString::number(typeUid)}, tdao::Levels::BothLevels, false, false);
}

VQTypeDao::List VQTypeDao::findSecondProductTypesContainsHideFromClientWithTypeUid(std::int64_t typeUid)
{
    return tdao::categories(QStringLiteral("select * from `type` where `enabled`=1 and `parentUid` = ?"),
        {QString::number(typeUid)}, tdao::Levels::BothLevels, false, true);
}

VQTypeDao::List VQTypeDao::findSecondProductTypes()
{
    return tdao::categories(QStringLiteral("select * from `type` where `enabled`=1 and `parentUid` != '0'"), {},
        tdao::Levels::BothLevels, false, false);
}

bool VQTypeDao::hasSecondTypesByUid(std::int64_t uid)
{
    std::optional<std::int64_t> count;
    catalogdb::read([&](DBConnection& db) {
        count = db.intForQuery(
            QStringLiteral("select count(1) from `type` where `enabled`=1 and `parentUid` = ?"), QString::number(uid));
    });
    return count.value_or(0) != 0;
}

std::shared_ptr<VQType> VQTypeDao::findTypeByUid(std::int64_t uid)
{
    List rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntity<VQType>(
            db, QStringLiteral("select * from `type` where `enabled`=1 and `uid`=? limit 1"), QString::number(uid));
    });
    return rows.isEmpty() ? nullptr : rows.first();
}

bool VQTypeDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QString key = foundation::textValue(json.value(QStringLiteral("uid")));
    if (key.isEmpty())
        return false;
    const QVariant name = tdao::valueOrNull(json, "name");
    const QVariant enable = tdao::valueOrNull(json, "enable");
    const auto count = db.intForQuery(QStringLiteral("select count(1) from `type` where `uid`=?"), key);
    if (!count)
        return false;
    // A category saved one by one has no position from the cloud: it goes after the positioned ones.
    if (*count <= 0)
        return db.executeUpdate(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`) values(?,?,?,?)"),
            key, name, 10000, enable);
    return db.executeUpdate(
        QStringLiteral("update `type` set `name`=?,`order`=?,`enabled`=? where `uid`=?"), name, 10000, enable, key);
}

bool VQTypeDao::virtualDeleteByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `type` set `enabled`=? where `uid`=?"), -1, QString::number(uid));
}

bool VQTypeDao::deleteAllWithDB(DBConnection& db)
{
    const bool deleted = db.executeUpdate(QStringLiteral("delete from `type`"));
    catalogdb::postCategoriesChangedWhenSettled(db);
    return deleted;
}

namespace vqtypedao_registration {
const localschema::CreationRegistration tables("VQTypeDao", &VQTypeDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQTypeDao, {"type"}, &VQTypeDao::deleteAllWithDB);
} // namespace vqtypedao_registration
