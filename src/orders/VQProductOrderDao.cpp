#include "orders/VQProductOrderDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

std::shared_ptr<VQProductOrder> VQProductOrder::initWithResultSet(DBResultSet& rs, DBConnection&)
{
    auto order = std::make_shared<VQProductOrder>();
    order->orderNo = rs.stringForColumn(QStringLiteral("order_no"));
    order->payType = rs.intForColumn(QStringLiteral("pay_type"));
    return order;
}

std::shared_ptr<VQProductOrder> VQProductOrderDao::findProductOrderByOrderNo(const QString& orderNo)
{
    std::shared_ptr<VQProductOrder> order;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (!db.tableExists(QStringLiteral("product_order")))
            return;
        const auto rows = fetchEntity<VQProductOrder>(
            db, QStringLiteral("select * from `product_order` where `order_no`= ? limit 1"), orderNo);
        if (!rows.isEmpty())
            order = rows.first();
    });
    return order;
}
