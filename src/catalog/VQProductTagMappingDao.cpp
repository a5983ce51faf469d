#include "catalog/VQProductTagMappingDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <QSet>
#include <QVariantList>

#include <algorithm>

bool VQProductTagMappingDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `producttagmapping` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, "
        "`productUid` TEXT NOT NULL, `productTagUid` TEXT NOT NULL, `createdDateTime` TEXT NOT NULL, "
        "UNIQUE(`productUid`, `productTagUid`))"));
}

QList<std::shared_ptr<VQProductTagMapping>> VQProductTagMappingDao::findAll()
{
    return catalogqueries::rows<VQProductTagMapping>(QStringLiteral("select * from `producttagmapping`"));
}

QList<std::shared_ptr<VQProductTagMapping>> VQProductTagMappingDao::findByProductTagUidStr(const QString& productTagUid)
{
    return catalogqueries::rows<VQProductTagMapping>(
        QStringLiteral("select * from `producttagmapping` where `productTagUid`=?"), productTagUid);
}

QList<std::shared_ptr<VQProductTagMapping>> VQProductTagMappingDao::findByProductTagUid(std::int64_t productTagUid)
{
    return findByProductTagUidStr(QString::number(productTagUid));
}

QList<std::shared_ptr<VQProductTagMapping>> VQProductTagMappingDao::findByProductUid(std::int64_t productUid)
{
    return catalogqueries::rows<VQProductTagMapping>(
        QStringLiteral("select * from `producttagmapping` where `productUid`=?"), QString::number(productUid));
}

QHash<std::int64_t, QList<std::int64_t>>
VQProductTagMappingDao::tagUidsByProductUids(const QList<std::int64_t>& productUids)
{
    QList<std::int64_t> distinct;
    QSet<std::int64_t> seen;
    for (const std::int64_t uid : productUids) {
        if (!seen.contains(uid)) {
            seen.insert(uid);
            distinct.append(uid);
        }
    }
    QHash<std::int64_t, QList<std::int64_t>> tags;
    if (distinct.isEmpty())
        return tags;
    // Well below the statement's limit of bound values.
    constexpr qsizetype kUidsPerStatement = 500;
    VQDatabase::inDatabase([&](DBConnection& db) {
        for (qsizetype from = 0; from < distinct.size(); from += kUidsPerStatement) {
            const qsizetype count = std::min<qsizetype>(kUidsPerStatement, distinct.size() - from);
            QVariantList args;
            args.reserve(count);
            QString marks;
            for (qsizetype i = 0; i < count; ++i) {
                args.append(QString::number(distinct.at(from + i)));
                marks += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
            }
            const auto rs = db.executeQuery(
                QStringLiteral("select `productUid`, `productTagUid` from `producttagmapping` where `productUid` in (%1)")
                    .arg(marks),
                args);
            if (!rs)
                continue;
            while (rs->next())
                tags[uidForColumnIndex(*rs, 0)].append(uidForColumnIndex(*rs, 1));
        }
    });
    return tags;
}

bool VQProductTagMappingDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `producttagmapping`"));
}

namespace vqproducttagmappingdao_registration {
const localschema::CreationRegistration tables("VQProductTagMappingDao", &VQProductTagMappingDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductTagMappingDao, {"producttagmapping"},
                                               &VQProductTagMappingDao::deleteAllWithDB);
} // namespace vqproducttagmappingdao_registration
