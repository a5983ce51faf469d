#include "sale/order/VQOrderDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "members/VQPrepaidCard.h"
#include "sale/cart/VQItem.h"

#include <QString>

#include <cstddef>
#include <iterator>

namespace vqorderdao_detail {

// Column additions, in the order they run, numbered as they were added. The
// ones that run with `item` include two for `order` (3 and 4): they were added
// there, and the order of additions decides the column order of new files.
constexpr const char* kItemSteps[] = {
    "alter table `item` add `guiderUids` TEXT",  // 1
    "alter table `item` add `is_point_exchange` INTEGER DEFAULT 0",  // 2
    "alter table `order` add `pointAmountForCustomerPointRule` TEXT",  // 3
    "alter table `order` add `alreadyCalculatePointToMoney` INTEGER DEFAULT 0",  // 4
    "alter table `item` add `discount_types` TEXT DEFAULT 0",  // 5
    "alter table `item` add `discount_details` TEXT",  // 6
    "alter table `item` add `is_point` INTEGER DEFAULT 0",  // 7
    "alter table `item` add `guider` TEXT DEFAULT '0'",  // 8
    "alter table `item` add `combo_group_uid` TEXT DEFAULT '0'",  // 9
    "alter table `item` add `customerPassProductCost` TEXT",  // 10
    "alter table `item` add `orderGuideStatus` INTEGER DEFAULT 0",  // 11
    "alter table `item` add `pointExchangeOneProduct` TEXT",  // 12
    "alter table `item` add `is_no_code_product` INTEGER DEFAULT 0",  // 13
    "alter table `item` add `taxFeeRate` TEXT",  // 14
    "alter table `item` add `taxFee` TEXT",  // 15
    "alter table `item` add `promotionPassProductUid` TEXT DEFAULT 0",  // 16
    "alter table `item` add `promotionuid` TEXT DEFAULT 0",  // 17
    "alter table `item` add `e_shop_sell_price` TEXT",  // 18
    "alter table `item` add `group_batch_uid` TEXT DEFAULT 0",  // 19
    "alter table `item` add `serving_flag` TEXT DEFAULT 0",  // 20
    "alter table `item` add `package` TEXT",  // 21
};
constexpr const char* kOrderSteps[] = {
    "alter table `order` add `spendOutStore` INTEGER DEFAULT 0",  // 22
    "alter table `order` add `order_id_for_union_pay` TEXT",  // 23
    "alter table `order` add `peoples` INTEGER DEFAULT 0",  // 24
    "alter table `order` add `desk_no` TEXT DEFAULT 0",  // 25
    "alter table `order` add `reversed_sent` INTEGER DEFAULT 0",  // 26
    "alter table `order` add `orderDatetime` TEXT DEFAULT 0",  // 27
    "alter table `order` add `ticketDeliveryTypeId` INTEGER DEFAULT 0",  // 28
    "alter table `order` add `sellTicketUid` TEXT DEFAULT 0",  // 29
    "alter table `order` add `guiderUid` TEXT DEFAULT 0",  // 30
    "alter table `order` add `ticketpayments` TEXT",  // 31
    "alter table `order` add `ticketpaymentsJDPos` TEXT",  // 32
    "alter table `order` add `real_receive_amount` TEXT",  // 33
    "alter table `order` add `change_amount` TEXT",  // 34
    "alter table `order` add `orderRemark` TEXT",  // 35
    "alter table `order` add `shoppingCardCosts` TEXT",  // 36
    "alter table `order` add `handover` INTEGER DEFAULT 0",  // 37
    "alter table `order` add `taxFeeRate` TEXT DEFAULT 0",  // 38
    "alter table `order` add `serviceFeeRate` TEXT DEFAULT 0",  // 39
    "alter table `order` add `creditAmount` TEXT DEFAULT 0",  // 40
    "alter table `order` add `cbTradeNo` TEXT",  // 41
    "alter table `order` add `outTradeNo` TEXT",  // 42
    "alter table `order` add `order_source` TEXT",  // 43
    "alter table `order` add `extraCharge` TEXT DEFAULT 0",  // 44
    "alter table `order` add `extraChargeRate` TEXT DEFAULT 0",  // 45
    "alter table `order` add `shippingFee` TEXT DEFAULT 0",  // 46
    "alter table `order` add `gratuity` TEXT DEFAULT 0",  // 47
    "alter table `order` add `coverCharge` TEXT DEFAULT 0",  // 48
    "alter table `order` add `packageFee` TEXT DEFAULT 0",  // 49
    "alter table `order` add `boxFee` TEXT DEFAULT 0",  // 50
    "alter table `order` add `extraFee` TEXT DEFAULT 0",  // 51
    "alter table `order` add `invoiceAmount` TEXT DEFAULT 0",  // 52
    "alter table `order` add `appointmentTicketUId` TEXT DEFAULT 0",  // 53
    "alter table `order` add `userTicketTagUidList` TEXT",  // 54
    "alter table `order` add `externalOrderNo` TEXT",  // 55
    "alter table `order` add `localOrderNo` TEXT",  // 56
    "alter table `order` add `couponFee` TEXT",  // 57
    "alter table `order` add `iszqvcardconpom` TEXT DEFAULT '0'",  // 58
    "alter table `order` add `iszqvrecordorder` TEXT DEFAULT '0'",  // 59
    "alter table `order` add `is_netorder_pay_on_line` TEXT DEFAULT 0",  // 60
};

void runSteps(DBConnection& db, const char* const* steps, std::size_t count)
{
    // Each fails once its column is there (every start but the first).
    for (std::size_t i = 0; i < count; ++i)
        (void)VQDBUpdateManager::alterTableWithSQL(QString::fromLatin1(steps[i]), db);
}

} // namespace vqorderdao_detail

bool VQOrderDao::createTableWithDB(DBConnection& db)
{
    using namespace vqorderdao_detail;
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `order` ("
        "`rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "`uid` TEXT,"
        "`sn` TEXT,"
        "`datetime` TEXT,"
        "`payment` TEXT,"
        "`net_amount` TEXT,"
        "`deduct_amount` TEXT,"
        "`net_profit` TEXT,"
        "`discount` TEXT,"
        "`reversed` INTEGER DEFAULT 0,"
        "`locked` INTEGER DEFAULT 0,"
        "`refund` INTEGER DEFAULT 0,"
        "`cashier_uid` TEXT DEFAULT NULL,"
        "`member_uid` TEXT DEFAULT NULL,"
        "`member_amount` TEXT,"
        "`member_point` INTEGER,"
        "`sent` INTEGER DEFAULT 0,"
        "`member_json` TEXT,"
        "`order_no` TEXT,"
        "`number` TEXT,"
        "`tablet_no` TEXT,"
        "`food_type` TEXT)"));
    (void)db.executeUpdate(QStringLiteral("create index if not exists `reversed_index` on `order`(`reversed`)"));
    (void)db.executeUpdate(QStringLiteral("create index if not exists `datetime_index` on `order`(`datetime`)"));
    (void)db.executeUpdate(QStringLiteral("create unique index if not exists `uid_index` on `order`(`uid`)"));
    (void)db.executeUpdate(QStringLiteral("create unique index if not exists `sn_index` on `order`(`sn`)"));
    (void)createItemTableWithDB(db);
    (void)createPrepaidCardCostWithDB(db);
    runSteps(db, kOrderSteps, std::size(kOrderSteps));
    return created;
}

bool VQOrderDao::createItemTableWithDB(DBConnection& db)
{
    using namespace vqorderdao_detail;
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `item` ("
        "`uid` TEXT PRIMARY KEY,"
        "`quantity` TEXT,"
        "`net_amount` TEXT,"
        "`net_profit` TEXT,"
        "`discount` TEXT,"
        "`member_discount` TEXT,"
        "`order_uid` TEXT DEFAULT NULL,"
        "`product_uid` TEXT DEFAULT NULL,"
        "`product_name` TEXT,"
        "`product_buying_price` TEXT,"
        "`product_selling_price` TEXT,"
        "`product_member_price` TEXT,"
        "`product_is_member_discount` INTEGER DEFAULT 0,"
        "`promotion_uid` TEXT DEFAULT NULL,"
        "`remark` TEXT,"
        "`existing_remark` TEXT)"));
    runSteps(db, kItemSteps, std::size(kItemSteps));
    // An order's lines are read by order uid: without an index that is a scan
    // of every line ever sold.
    (void)db.executeUpdate(QStringLiteral("create index if not exists `item_order_uid_index` on `item`(`order_uid`)"));
    return created;
}

bool VQOrderDao::createPrepaidCardCostWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("create table if not exists `prepaidcardcost` ("
                                           "`rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
                                           "`uid` TEXT,"
                                           "`amount` TEXT,"
                                           "`balance` TEXT,"
                                           "`card_number` TEXT,"
                                           "`order_uid` TEXT DEFAULT NULL)"));
}

QList<std::shared_ptr<VQItem>> VQOrderDao::findItemsForOrderUid(std::int64_t orderUid, DBConnection& db)
{
    return fetchEntity<VQItem>(db, QStringLiteral("select * from `item` where `order_uid`=?"), QString::number(orderUid));
}

QList<std::shared_ptr<VQItem>> VQOrderDao::findItemsForOrderUid(std::int64_t orderUid)
{
    QList<std::shared_ptr<VQItem>> items;
    VQDatabase::inDatabase([&](DBConnection& db) { items = findItemsForOrderUid(orderUid, db); });
    return items;
}

QList<std::shared_ptr<VQItem>> VQOrderDao::findItemsForItemUid(std::int64_t itemUid, DBConnection& db)
{
    return fetchEntity<VQItem>(db, QStringLiteral("select * from `item` where `uid`=?"), QString::number(itemUid));
}

QList<std::shared_ptr<VQItem>> VQOrderDao::findItemsForItemUid(std::int64_t itemUid)
{
    QList<std::shared_ptr<VQItem>> items;
    VQDatabase::inDatabase([&](DBConnection& db) { items = findItemsForItemUid(itemUid, db); });
    return items;
}

QList<std::shared_ptr<VQPrepaidCard>> VQOrderDao::findPrepaidCardCostListForOrderUid(std::int64_t orderUid,
                                                                                     DBConnection& db)
{
    return fetchEntity<VQPrepaidCard>(db, QStringLiteral("select * from `prepaidcardcost` where `order_uid`=?"),
                                      QString::number(orderUid));
}

QList<std::shared_ptr<VQPrepaidCard>> VQOrderDao::findPrepaidCardCostListForOrderUid(std::int64_t orderUid)
{
    QList<std::shared_ptr<VQPrepaidCard>> cards;
    VQDatabase::inDatabase([&](DBConnection& db) { cards = findPrepaidCardCostListForOrderUid(orderUid, db); });
    return cards;
}

bool VQOrderDao::deleteAllWithDB(DBConnection& db)
{
    const bool orders = db.executeUpdate(QStringLiteral("delete from `order`"));
    const bool items = db.executeUpdate(QStringLiteral("delete from `item`"));
    const bool cards = db.executeUpdate(QStringLiteral("delete from `prepaidcardcost`"));
    return orders && items && cards;
}

// Registered at start: the table creation that data synchronisation runs and
// the log-off wipe step that empties the tables.
namespace vqorderdao_registration {
const localschema::CreationRegistration tables("VQOrderDao", &VQOrderDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQOrderDao, {"order", "item", "prepaidcardcost"},
                                               &VQOrderDao::deleteAllWithDB);
} // namespace vqorderdao_registration
