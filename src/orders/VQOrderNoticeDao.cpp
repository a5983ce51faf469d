#include "orders/VQOrderNoticeDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/json/JsonHelpers.h"
#include "orders/VQOrderNotice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantList>

bool VQOrderNoticeDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `order_notice` (`order_id` TEXT PRIMARY KEY, `is_read` char(1) NOT NULL default 0,"
        " `customer_address` TEXT, `customer_name` TEXT, `customer_number` text, `customer_tel` text, `datetime` text,"
        " `discount` REAL, `total_amount` REAL, `total_profit` REAL, `total_quantity` text, `order_items` text,"
        " `order_no` text, `is_sale` char(1) NOT NULL default 0, `payment_method` TEXT,"
        " `is_delivery` char(1) NOT NULL default 0)"));
    (void)alterTableWithCommentWithDB(db);
    (void)alterTableWithIsInvalidWithDB(db);
    (void)alterTableWithReservationTimeWithDB(db);
    return created;
}

bool VQOrderNoticeDao::alterTableWithCommentWithDB(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `order_notice` add `comment` text"), db);
}

bool VQOrderNoticeDao::alterTableWithIsInvalidWithDB(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `order_notice` add `is_invalid` char(1) NOT NULL default 0"), db);
}

bool VQOrderNoticeDao::alterTableWithReservationTimeWithDB(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `order_notice` add `reservationTime` text"),
                                                db);
}

bool VQOrderNoticeDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const auto text = [&](const char* key) { return foundation::textValue(json.value(QLatin1String(key))); };
    const auto number = [&](const char* key) { return foundation::doubleValue(json.value(QLatin1String(key))); };
    // A null or absent text is stored as the empty text, so a lookup by "" finds it.
    const auto orEmpty = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    const QVariantList values{
        foundation::stringValue(json.value(QStringLiteral("id"))),
        orEmpty(text("customerAddress")),
        orEmpty(text("customerName")),
        orEmpty(text("customerNumber")),
        orEmpty(text("customerTel")),
        orEmpty(text("comment")),
        orEmpty(text("datetime")),
        number("discount"),
        number("totalAmount"),
        number("totalProfit"),
        orEmpty(foundation::stringValue(json.value(QStringLiteral("totalQuantity")))),
        QString::fromUtf8(
            QJsonDocument(json.value(QStringLiteral("orderItems")).toArray()).toJson(QJsonDocument::Compact)),
        orEmpty(text("webOrderNo")),
        orEmpty(text("paymentMethod")),
        orEmpty(text("reservationTime")),
    };
    return db.executeUpdate(
        QStringLiteral("insert into `order_notice` (`order_id`,`is_read`,`customer_address`,`customer_name`,"
                       "`customer_number`,`customer_tel`,`comment`,`datetime`,`discount`,`total_amount`,"
                       "`total_profit`,`total_quantity`,`order_items`,`order_no`,`is_sale`,`payment_method`,"
                       "`is_delivery`,`reservationTime`) values (?,0,?,?,?,?,?,?,?,?,?,?,?,?,0,?,0,?)"),
        values);
}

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

std::shared_ptr<VQOrderNotice> VQOrderNoticeDao::findByOrderNO(const QString& orderNO)
{
    std::shared_ptr<VQOrderNotice> notice;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQOrderNotice>(
            db, QStringLiteral("select * from `order_notice` where `order_no`=? limit 1"), orderNO);
        if (!rows.isEmpty())
            notice = rows.first();
    });
    return notice;
}

bool VQOrderNoticeDao::updateSaleWithOrderID(std::int64_t orderID, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `order_notice` set `is_sale` = 1 where `order_id` = ?"),
                            static_cast<qint64>(orderID));
}

namespace vqordernoticedao_registration {
const localschema::CreationRegistration tables("VQOrderNoticeDao", &VQOrderNoticeDao::createTableWithDB);
} // namespace vqordernoticedao_registration
