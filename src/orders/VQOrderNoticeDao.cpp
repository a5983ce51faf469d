#include "orders/VQOrderNoticeDao.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "orders/VQOrderNotice.h"

QList<std::shared_ptr<VQOrderNotice>> VQOrderNoticeDao::findAllNoDelivery()
{
    QList<std::shared_ptr<VQOrderNotice>> notices;
    VQDatabase::inDatabase([&](DBConnection& db) {
        // The table comes with the first data download; before it there is nothing to remind of.
        if (!VQDBManager::tableExists(QStringLiteral("order_notice"), db))
            return;
        notices = fetchEntity<VQOrderNotice>(
            db, QStringLiteral("select * from `order_notice` where `is_delivery`= ? and  `is_invalid`=? order by `datetime` desc"),
            false, false);
    });
    return notices;
}

bool VQOrderNoticeDao::updateSaleWithOrderID(std::int64_t orderID, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `order_notice` set `is_sale` = 1 where `order_id` = ?"),
                            static_cast<qint64>(orderID));
}
