// Reading stored orders back, their upload, reversal and handover marks, and
// the clean-ups.

#include "sale/order/VQOrderDao.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/time/DateFormats.h"
#include "platform/dispatch/Clock.h"
#include "sale/order/VQOrder.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSaleOrder)

namespace vqorderdaoqueries_detail {

using Orders = VQOrderDao::Orders;

Orders ordersFor(const QString& sql, const QVariantList& args = {})
{
    Orders orders;
    VQDatabase::inDatabase([&](DBConnection& db) { orders = fetchEntity<VQOrder>(db, sql, args); });
    return orders;
}

std::shared_ptr<VQOrder> firstOf(const Orders& orders)
{
    return orders.isEmpty() ? nullptr : orders.first();
}

std::int64_t countFor(const QString& sql)
{
    std::int64_t count = 0;
    VQDatabase::inDatabase([&](DBConnection& db) { count = db.intForQuery(sql).value_or(0); });
    return count;
}

QString uidText(std::int64_t uid)
{
    return QString::number(uid);
}

// An order the cloud has received and that holds no pending reversal: the
// only kind a clean-up may remove.
const QString kReceived =
    QStringLiteral("`sent` in (1,2) and (`reversed`=0 or (`reversed`=1 and `reversed_sent`=1))");

// Lines first, while their orders can still be found.
bool deleteWhere(DBConnection& db, const QString& where, const QVariantList& args)
{
    const bool items = db.executeUpdate(
        QStringLiteral("delete from `item` where `order_uid` in (select `uid` from 'order' where %1)").arg(where), args);
    const bool orders = db.executeUpdate(QStringLiteral("delete from 'order' where %1").arg(where), args);
    return items && orders;
}

} // namespace vqorderdaoqueries_detail

VQOrderDao::Orders VQOrderDao::findUnsentOrder(int limit)
{
    Orders sendable;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const Orders unsent =
            fetchEntity<VQOrder>(db, QStringLiteral("select * from 'order' where `sent`=0 order by `datetime` desc limit ?"),
                                 limit);
        for (const auto& order : unsent) {
            if (order->datetime.isValid()) {
                sendable.append(order);
                continue;
            }
            qCWarning(lcSaleOrder) << "order" << order->uid << order->sn << "has no date; kept, not uploaded";
            (void)markOrderKeptByUid(order->uid, db);
        }
    });
    return sendable;
}

VQOrderDao::Orders VQOrderDao::findAll()
{
    return vqorderdaoqueries_detail::ordersFor(QStringLiteral("select * from 'order' order by `datetime` desc"));
}

VQOrderDao::Orders VQOrderDao::findByCashierUid(std::int64_t cashierUid, const QDateTime& loginDateTime)
{
    using namespace vqorderdaoqueries_detail;
    return ordersFor(QStringLiteral("select * from 'order' where `datetime`>= ? and `cashier_uid` = ?"),
                     {loginDateTime.isValid() ? QVariant(DateFormats::string(loginDateTime)) : QVariant(),
                      uidText(cashierUid)});
}

VQOrderDao::Orders VQOrderDao::findReversedOrder()
{
    return vqorderdaoqueries_detail::ordersFor(
        QStringLiteral("select * from 'order' where `reversed`=1 and `reversed_sent`=0 order by `datetime` desc"));
}

VQOrderDao::Orders VQOrderDao::findUnreversedOrder()
{
    return vqorderdaoqueries_detail::ordersFor(
        QStringLiteral("select * from 'order' where `reversed`=0 and `reversed_sent`=0 and `handover`=0"));
}

VQOrderDao::Orders VQOrderDao::findUnreversedOrder(const QString& sn)
{
    using namespace vqorderdaoqueries_detail;
    if (sn.isEmpty())
        return ordersFor(
            QStringLiteral("select * from 'order' where `reversed`=0 and `reversed_sent`=0 order by `datetime` desc"));
    return ordersFor(QStringLiteral("select * from 'order' where `reversed`=0 and `reversed_sent`=0 and `sn` like ? "
                                    "order by `datetime` desc"),
                     {QString(QLatin1Char('%') + sn + QLatin1Char('%'))});
}

std::shared_ptr<VQOrder> VQOrderDao::findOrderByOrderNo(const QString& orderNO)
{
    using namespace vqorderdaoqueries_detail;
    return firstOf(ordersFor(
        QStringLiteral("select * from 'order' where `order_no`=? and `reversed`=0 and `reversed_sent`=0 limit 1"),
        {orderNO}));
}

std::shared_ptr<VQOrder> VQOrderDao::findByRid(std::int64_t rid)
{
    using namespace vqorderdaoqueries_detail;
    if (rid == 0)
        return nullptr;
    return firstOf(ordersFor(QStringLiteral("select * from 'order' where `rid`=? limit 1"), {QVariant::fromValue(rid)}));
}

std::shared_ptr<VQOrder> VQOrderDao::findByUid(std::int64_t uid)
{
    using namespace vqorderdaoqueries_detail;
    if (uid == 0)
        return nullptr;
    return firstOf(ordersFor(QStringLiteral("select * from 'order' where `uid`=? limit 1"), {uidText(uid)}));
}

VQOrderDao::Orders VQOrderDao::findBySellTicketUid(std::int64_t sellTicketUid)
{
    using namespace vqorderdaoqueries_detail;
    if (sellTicketUid == 0)
        return {};
    return ordersFor(QStringLiteral("select * from 'order' where sellTicketUid=?"), {uidText(sellTicketUid)});
}

std::int64_t VQOrderDao::unsentOrdersCount()
{
    return vqorderdaoqueries_detail::countFor(QStringLiteral("select count(1) from `order` where `sent`=0"));
}

std::int64_t VQOrderDao::unsentOrdersCountWithDB(DBConnection& db)
{
    return db.intForQuery(QStringLiteral("select count(1) from `order` where `sent`=0")).value_or(0);
}

std::int64_t VQOrderDao::noHandoverCount()
{
    return vqorderdaoqueries_detail::countFor(QStringLiteral("select count(1) from `order` where `handover`=0"));
}

std::int64_t VQOrderDao::getOrderCount()
{
    return vqorderdaoqueries_detail::countFor(QStringLiteral("select count(1) from `order`"));
}

platform::Decimal VQOrderDao::getAmountByPayment(const QString& payment)
{
    platform::Decimal sum = platform::Decimal::zero();
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select sum(`net_amount`) from `order` where `payment`=?"), payment);
        if (rs && rs->next())
            sum = decimalForColumnIndex(*rs, 0);
    });
    return sum;
}

bool VQOrderDao::markOrderSent(std::int64_t rid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update 'order' set `sent`=1 where `rid`=?"), rid);
}

bool VQOrderDao::markOrderSentByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update 'order' set `sent`=1 where `uid`=?"), QString::number(uid));
}

bool VQOrderDao::markOrderSentErrorBySN(const QString& sn, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update 'order' set `sent`=2 where `sn`=?"), sn);
}

bool VQOrderDao::markOrderKeptByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update 'order' set `sent`=3 where `uid`=? and `sent`=0"),
                            QString::number(uid));
}

bool VQOrderDao::markOrderReversed(std::int64_t uid, bool reversedSent, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update 'order' set `reversed`=1,`reversed_sent`=? where `uid`=?"),
                            reversedSent ? 1 : 0, QString::number(uid));
}

bool VQOrderDao::markOrderReversedByRID(std::int64_t rid, bool reversedSent, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update 'order' set `reversed`=1,`reversed_sent`=? where `rid`=?"),
                            reversedSent ? 1 : 0, rid);
}

bool VQOrderDao::markOrderWithCashierUid(std::int64_t cashierUid, int handover, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update 'order' set `handover` =? where `cashier_uid` = ?"), handover,
                            QString::number(cashierUid));
}

bool VQOrderDao::markOrderWithCashierUid(std::int64_t cashierUid, int handover, const QDateTime& datetime,
                                         DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("update 'order' set `handover` =? where `datetime`>= ? and `cashier_uid` = ?"), handover,
        datetime.isValid() ? QVariant(DateFormats::string(datetime)) : QVariant(), QString::number(cashierUid));
}

bool VQOrderDao::deleteByUid(std::int64_t uid, DBConnection& db)
{
    const QString text = QString::number(uid);
    const bool orders = db.executeUpdate(QStringLiteral("delete from `order` where `uid`=?"), text);
    const bool items = db.executeUpdate(QStringLiteral("delete from `item` where `order_uid`=?"), text);
    return orders && items;
}

bool VQOrderDao::deleteWithDateAfterDay(int days, DBConnection& db)
{
    using namespace vqorderdaoqueries_detail;
    const QString cutOff = DateFormats::string(platform::Clock::now().addSecs(static_cast<qint64>(days) * 86400));
    return deleteWhere(db, QStringLiteral("`datetime` <= ? and ") + kReceived, {cutOff});
}

bool VQOrderDao::deleteAllWithNoOffLine(DBConnection& db)
{
    using namespace vqorderdaoqueries_detail;
    return deleteWhere(db, kReceived, {});
}

bool VQOrderDao::deleteAllNoOffLineWithDatetime(const QString& datetime, DBConnection& db)
{
    using namespace vqorderdaoqueries_detail;
    return deleteWhere(db, QStringLiteral("`datetime` <= ? and ") + kReceived, {datetime});
}

bool VQOrderDao::deleteAllByCashierUid(std::int64_t cashierUid, DBConnection& db)
{
    using namespace vqorderdaoqueries_detail;
    return deleteWhere(db, QStringLiteral("`cashier_uid`=? and ") + kReceived, {uidText(cashierUid)});
}

bool VQOrderDao::deleteAllWithNoOffLineByCashierUid(std::int64_t cashierUid, DBConnection& db)
{
    using namespace vqorderdaoqueries_detail;
    return deleteWhere(db, QStringLiteral("`cashier_uid`=? and ") + kReceived, {uidText(cashierUid)});
}
