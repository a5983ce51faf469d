#include "restaurant/VQRestaurantAreaDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "restaurant/VQRestaurantArea.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QVariant>

bool VQRestaurantAreaDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `restaurant_area` (    `uid` TEXT PRIMARY KEY,    `user_id` TEXT,"
        "    `name` TEXT    )"));
    return created;
}

bool VQRestaurantAreaDao::saveJsonDataFromSocket(const QJsonObject& json, DBConnection& db)
{
    const std::int64_t uid = foundation::longLongValue(json.value(QStringLiteral("uid")));
    if (uid == 0)
        return false;
    using storeoptionrecord::bindValue;
    // The pushed area carries its whole table list: tables it no longer names are gone.
    bool ok = deleteByUid(uid, db);
    ok = ok
        && db.executeUpdate(
            QStringLiteral("insert into `restaurant_area` (`uid`,`user_id`,`name`) values (?,?,?)"),
            QVariantList{QString::number(uid), bindValue(json.value(QStringLiteral("userId"))),
                         bindValue(json.value(QStringLiteral("name")))});
    for (const QJsonValue& value : json.value(QStringLiteral("tables")).toArray()) {
        if (!ok)
            break;
        const QJsonObject table = value.toObject();
        const QJsonValue enable = table.value(QStringLiteral("enable"));
        ok = db.executeUpdate(
            QStringLiteral("insert or replace into `restaurant_table` (`uid`,`restaurant_area_uid`,`number`,`name`,"
                           "`enabled`,`tableOrder`) values (?,?,?,?,?,?)"),
            QVariantList{QString::number(foundation::longLongValue(table.value(QStringLiteral("uid")))),
                         QString::number(uid), bindValue(table.value(QStringLiteral("number"))),
                         bindValue(table.value(QStringLiteral("name"))),
                         enable.isUndefined() || enable.isNull() ? QVariant(qint64(1)) : bindValue(enable),
                         static_cast<qint64>(foundation::longLongValue(table.value(QStringLiteral("tableOrder"))))});
    }
    return ok;
}

bool VQRestaurantAreaDao::deleteByUid(std::int64_t uid, DBConnection& db)
{
    const QString text = QString::number(uid);
    const bool tables = db.executeUpdate(QStringLiteral("delete from `restaurant_table` where `restaurant_area_uid`=?"), text);
    return db.executeUpdate(QStringLiteral("delete from `restaurant_area` where `uid`=?"), text) && tables;
}

namespace vqrestaurantareadao_registration {
const localschema::CreationRegistration tables("VQRestaurantAreaDao", &VQRestaurantAreaDao::createTableWithDB);
} // namespace vqrestaurantareadao_registration

QList<std::shared_ptr<VQRestaurantArea>> VQRestaurantAreaDao::findAll()
{
    QList<std::shared_ptr<VQRestaurantArea>> areas;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select * from `restaurant_area`"));
        while (rs && rs->next())
            areas.append(std::make_shared<VQRestaurantArea>(*rs, db));
    });
    return areas;
}
