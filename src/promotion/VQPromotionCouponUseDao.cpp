#include "promotion/VQPromotionCouponUseDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/VQDatabase.h"

#include <QVariant>

bool VQPromotionCouponUseDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("create table if not exists `VQPromotionCouponUse` ("
                                           "`id` INTEGER PRIMARY KEY AUTOINCREMENT, `code` TEXT, "
                                           "`ticketUid` TEXT, `customerUid` TEXT)"));
}

bool VQPromotionCouponUseDao::save(const VQPromotionCouponUse& use)
{
    bool saved = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        // Made on first need: the table is the device's own and not part of the synchronised schema.
        if (!createTableWithDB(db))
            return;
        const QVariant customer = use.customerUid ? QVariant(QString::number(*use.customerUid)) : QVariant();
        saved = db.executeUpdate(
            QStringLiteral("insert into `VQPromotionCouponUse` (`code`, `ticketUid`, `customerUid`) values (?, ?, ?)"),
            QVariantList{use.code, QString::number(use.ticketUid), customer});
    });
    return saved;
}

std::optional<QList<VQPromotionCouponUse>> VQPromotionCouponUseDao::findAll()
{
    std::optional<QList<VQPromotionCouponUse>> uses;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (!db.tableExists(tableName)) {
            if (!db.hadError())
                uses.emplace();
            return;
        }
        auto rs = db.executeQuery(
            QStringLiteral("select `id`, `code`, `ticketUid`, `customerUid` from `VQPromotionCouponUse` order by `id`"));
        if (!rs)
            return;
        QList<VQPromotionCouponUse> rows;
        while (rs->next()) {
            VQPromotionCouponUse use;
            use.id = rs->longLongIntForColumnIndex(0);
            use.code = rs->stringForColumnIndex(1);
            use.ticketUid = rs->stringForColumnIndex(2).toLongLong();
            if (!rs->columnIndexIsNull(3))
                use.customerUid = rs->stringForColumnIndex(3).toLongLong();
            rows.append(use);
        }
        if (!rs->failed())
            uses = rows;
    });
    return uses;
}

bool VQPromotionCouponUseDao::deleteById(std::int64_t id)
{
    bool deleted = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        deleted = db.executeUpdate(QStringLiteral("delete from `VQPromotionCouponUse` where `id` = ?"), id);
    });
    return deleted;
}

bool VQPromotionCouponUseDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQPromotionCouponUse`"));
}

namespace vqpromotioncouponusedao_registration {
// The table is made on first need, so before any coupon use the step finds none.
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionCouponUseDao, {"VQPromotionCouponUse"},
                                               &VQPromotionCouponUseDao::deleteAllWithDB);
} // namespace vqpromotioncouponusedao_registration
