#include "catalog/VQProductOptionDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>
#include <QVariantList>

#include <algorithm>
#include <QString>

VQProductOption::VQProductOption(DBResultSet& rs, DBConnection&)
    : productUid(uidForColumn(rs, QStringLiteral("productUid")))
    , hideFromEShop(rs.intForColumn(QStringLiteral("hideFromEShop")))
    , productOrder(rs.intForColumn(QStringLiteral("productOrder")))
{ }

bool VQProductOptionDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("create table if not exists `product_option`(`productUid` TEXT PRIMARY KEY, "
                                           "`hideFromEShop` INTEGER DEFAULT 0, `productOrder` INTEGER DEFAULT 0)"));
}

VQProductOption::List VQProductOptionDao::findAll(DBConnection& db)
{
    return fetchEntity<VQProductOption>(db, QStringLiteral("select * from `product_option` order by `productOrder`"));
}

VQProductOption::List VQProductOptionDao::findAll()
{
    VQProductOption::List rows;
    VQDatabase::inDatabase([&](DBConnection& db) { rows = findAll(db); });
    return rows;
}

std::shared_ptr<VQProductOption> VQProductOptionDao::findProductOptionByProductUid(std::int64_t productUid)
{
    VQProductOption::List rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntity<VQProductOption>(
            db, QStringLiteral("select * from `product_option` where `productUid`=? limit 1"), QString::number(productUid));
    });
    return rows.isEmpty() ? nullptr : rows.first();
}

QSet<std::int64_t> VQProductOptionDao::findHiddenProductUids(const QList<std::int64_t>& productUids)
{
    // By primary key, a few hundred at a time (below SQLite's limit of bound
    // arguments), so a short list never reads the whole table.
    constexpr qsizetype kPerStatement = 500;
    QSet<std::int64_t> hidden;
    if (productUids.isEmpty())
        return hidden;
    catalogdb::read([&](DBConnection& db) {
        for (qsizetype from = 0; from < productUids.size(); from += kPerStatement) {
            const qsizetype to = std::min(productUids.size(), from + kPerStatement);
            QString sql = QStringLiteral(
                "select `productUid` from `product_option` where `hideFromEShop`=1 and `productUid` in (");
            QVariantList args;
            for (qsizetype i = from; i < to; ++i) {
                sql += i == from ? QStringLiteral("?") : QStringLiteral(",?");
                args << QString::number(productUids.at(i));
            }
            sql += QLatin1Char(')');
            auto rs = db.executeQuery(sql, args);
            while (rs && rs->next())
                hidden.insert(uidForColumnIndex(*rs, 0));
        }
    });
    return hidden;
}

QHash<std::int64_t, std::shared_ptr<VQProductOption>> VQProductOptionDao::byProductUid(
    const VQProductOption::List& rows)
{
    QHash<std::int64_t, std::shared_ptr<VQProductOption>> map;
    map.reserve(rows.size());
    for (const auto& row : rows) {
        if (!map.contains(row->productUid))
            map.insert(row->productUid, row);
    }
    return map;
}

bool VQProductOptionDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QString uid = foundation::textValue(json.value(QStringLiteral("productUid")));
    if (uid.isEmpty())
        return false;
    const QVariant hide = json.contains(QStringLiteral("hideFromEShop"))
        ? QVariant(foundation::intValue(json.value(QStringLiteral("hideFromEShop"))))
        : QVariant::fromValue(nullptr);
    const QVariant order = json.contains(QStringLiteral("productOrder"))
        ? QVariant(foundation::intValue(json.value(QStringLiteral("productOrder"))))
        : QVariant::fromValue(nullptr);
    const auto count
        = db.intForQuery(QStringLiteral("select count(1) from `product_option` where `productUid`=?"), uid);
    if (!count)
        return false;
    if (*count <= 0)
        return db.executeUpdate(
            QStringLiteral("insert into `product_option`(`productUid`,`hideFromEShop`,`productOrder`) values(?,?,?)"),
            uid, hide, order);
    return db.executeUpdate(
        QStringLiteral("update `product_option` set `hideFromEShop`=?,`productOrder`=? where `productUid`=?"), hide,
        order, uid);
}

bool VQProductOptionDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_option`"));
}

namespace vqproductoptiondao_registration {
const localschema::CreationRegistration tables("VQProductOptionDao", &VQProductOptionDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(
    LocalDataWipeStep::VQProductOptionDao, {"product_option"}, &VQProductOptionDao::deleteAllWithDB);
} // namespace vqproductoptiondao_registration
