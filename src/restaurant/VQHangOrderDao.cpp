#include "restaurant/VQHangOrderDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "restaurant/VQHangOrder.h"

#include <QString>
#include <QVariant>

bool VQHangOrderDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `hang_order` (    `uid` TEXT,    `datetime` TEXT,    `discount` TEXT,"
        "    `cashier_uid` TEXT DEFAULT NULL,    `member_json` TEXT,    `area_uid` TEXT,"
        "    `area_name` TEXT,    `table_list` TEXT,    `mark_no` TEXT,    `tablet_no` TEXT,"
        "    `peoples` INTEGER DEFAULT 0,    `net_amount` TEXT    )"));
    (void)alterTableWithGuiderUid(db);
    (void)alterTableWithReminderCount(db);
    (void)alterTableWithRemarks(db);
    (void)alterTableWithPaymentInfo(db);
    (void)alterTableWithPayFlag(db);
    (void)alterTableWithShowName(db);
    (void)alterTableWithAppointmentTicketUId(db);
    (void)createHangItemTableWithDB(db);
    return created;
}

bool VQHangOrderDao::alterTableWithGuiderUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_order` add `guiderUid` TEXT DEFAULT 0"), db);
}

bool VQHangOrderDao::alterTableWithReminderCount(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_order` add `reminderCount` INTEGER DEFAULT 0"), db);
}

bool VQHangOrderDao::alterTableWithRemarks(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_order` add `remarks` TEXT"), db);
}

bool VQHangOrderDao::alterTableWithPaymentInfo(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_order` add `paymentInfo` TEXT"), db);
}

bool VQHangOrderDao::alterTableWithPayFlag(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_order` add `payFlag` INTEGER DEFAULT 0"), db);
}

bool VQHangOrderDao::alterTableWithShowName(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_order` add `showName` TEXT"), db);
}

bool VQHangOrderDao::alterTableWithAppointmentTicketUId(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_order` add `appointmentTicketUId` TEXT DEFAULT 0"), db);
}

bool VQHangOrderDao::createHangItemTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `hang_item` (    `uid` TEXT PRIMARY KEY,    `quantity` TEXT,"
        "    `net_amount` TEXT,    `net_profit` TEXT,    `discount` TEXT,    `member_discount` TEXT,"
        "    `order_uid` TEXT DEFAULT NULL,    `product_uid` TEXT DEFAULT NULL,    `product_name` TEXT,"
        "    `product_buying_price` TEXT,    `product_selling_price` TEXT,"
        "    `product_member_price` TEXT,    `product_is_member_discount` INTEGER DEFAULT 0,"
        "    `promotion_uid` TEXT DEFAULT NULL,    `remark` TEXT,    `existing_remark` TEXT    )"));
    (void)alterHangItemWithGuiderUids(db);
    (void)alterHangItemWithComboGroupUid(db);
    (void)alterHangItemWithServingFlag(db);
    (void)alterHangItemWithDiscountTypes(db);
    (void)alterHangItemWithCustomerPassProductCost(db);
    (void)alterHangItemWithPromotionuid(db);
    (void)alterHangItemWithGroupBatchUid(db);
    (void)alterHangItemWithPackage(db);
    (void)alterHangItemWithIsNoCodeProduct(db);
    return created;
}

bool VQHangOrderDao::alterHangItemWithGuiderUids(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_item` add `guiderUids` TEXT"), db);
}

bool VQHangOrderDao::alterHangItemWithComboGroupUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_item` add `combo_group_uid` TEXT DEFAULT '0'"), db);
}

bool VQHangOrderDao::alterHangItemWithServingFlag(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_item` add `serving_flag` TEXT DEFAULT '0'"), db);
}

bool VQHangOrderDao::alterHangItemWithDiscountTypes(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_item` add `discount_types` TEXT DEFAULT 0"), db);
}

bool VQHangOrderDao::alterHangItemWithCustomerPassProductCost(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_item` add `customerPassProductCost` TEXT"), db);
}

bool VQHangOrderDao::alterHangItemWithPromotionuid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_item` add `promotionuid` TEXT DEFAULT 0"), db);
}

bool VQHangOrderDao::alterHangItemWithGroupBatchUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_item` add `group_batch_uid` TEXT DEFAULT 0"), db);
}

bool VQHangOrderDao::alterHangItemWithPackage(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_item` add `package` TEXT DEFAULT 0"), db);
}

bool VQHangOrderDao::alterHangItemWithIsNoCodeProduct(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `hang_item` add `is_no_code_product` INTEGER DEFAULT 0"), db);
}

bool VQHangOrderDao::updateNetAmountWithMarkNO(const QString& markNO, const platform::Decimal& netAmount,
                                               DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `hang_order` set `net_amount`=? where `mark_no`=?"),
                            netAmount.isNaN() ? QVariant() : QVariant(netAmount.stringValue()), markNO);
}

namespace vqhangorderdao_detail {

// Every parked order keyed by one of its number columns.
VQHangOrderDao::Groups groupBy(bool byMark)
{
    VQHangOrderDao::Groups groups;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(
            QStringLiteral("select `uid`,`mark_no`,`tablet_no`,`net_amount` from `hang_order` order by `datetime`"));
        while (rs && rs->next()) {
            auto order = std::make_shared<VQHangOrder>();
            order->uid = rs->stringForColumn(QStringLiteral("uid"));
            order->markNO = rs->stringForColumn(QStringLiteral("mark_no"));
            order->tabletNO = rs->stringForColumn(QStringLiteral("tablet_no"));
            order->netAmount = platform::Decimal::fromString(rs->stringForColumn(QStringLiteral("net_amount")));
            groups[byMark ? order->markNO : order->tabletNO].append(order);
        }
    });
    return groups;
}

} // namespace vqhangorderdao_detail

VQHangOrderDao::Groups VQHangOrderDao::findAllGroupByMarkNO()
{
    return vqhangorderdao_detail::groupBy(true);
}

VQHangOrderDao::Groups VQHangOrderDao::findAllGroupByTabletNO()
{
    return vqhangorderdao_detail::groupBy(false);
}

bool VQHangOrderDao::deleteByUids(const QStringList& uids, DBConnection& db)
{
    bool ok = true;
    for (const QString& uid : uids) {
        ok = db.executeUpdate(QStringLiteral("delete from `hang_item` where `order_uid`=?"), uid) && ok;
        ok = db.executeUpdate(QStringLiteral("delete from `hang_order` where `uid`=?"), uid) && ok;
    }
    return ok;
}

namespace vqhangorderdao_registration {
const localschema::CreationRegistration tables("VQHangOrderDao", &VQHangOrderDao::createTableWithDB);
} // namespace vqhangorderdao_registration
