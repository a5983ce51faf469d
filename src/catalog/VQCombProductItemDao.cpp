#include "catalog/VQCombProductItemDao.h"

#include "catalog/CatalogNotices.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"

#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <utility>
#include <vector>

VQCombProductItem::VQCombProductItem(DBResultSet& rs, DBConnection&)
    : userId(uidForColumn(rs, QStringLiteral("userId")))
    , uid(uidForColumn(rs, QStringLiteral("uid")))
    , combProductUid(uidForColumn(rs, QStringLiteral("combProductUid")))
    , combItemProductUid(uidForColumn(rs, QStringLiteral("combItemProductUid")))
    , combItemCostStock(decimalForColumn(rs, QStringLiteral("combItemCostStock")))
{ }

namespace vqcombproductitemdao_detail {

// The item products that count: enabled, with stock above zero, and not the
// combination itself.
std::vector<std::shared_ptr<VQProduct>> stockedItems(const QString& uid, DBConnection& db)
{
    const std::int64_t self = leadingInteger(uid);
    std::vector<std::shared_ptr<VQProduct>> items;
    for (const auto& row : VQCombProductItemDao::findByUID(uid, db)) {
        if (row->combItemProductUid == self)
            continue;
        auto product = VQProductDao::findByUid(row->combItemProductUid, db);
        if (product && product->stock.sign() > 0)
            items.push_back(std::move(product));
    }
    return items;
}

} // namespace vqcombproductitemdao_detail

namespace cdao = vqcombproductitemdao_detail;

bool VQCombProductItemDao::createTableWithDB(DBConnection& db)
{
    if (!VQDBManager::tableExists(QStringLiteral("combproductitem"), db))
        VQDBUpdateManager::setTableName(QStringLiteral("SyncCombProductItem"), true);
    return db.executeUpdate(
        QStringLiteral("create table if not exists `combproductitem` (`uid` TEXT NOT NULL, `userId` "
                       "TEXT, `combProductUid` TEXT, `combItemProductUid` TEXT, `combItemCostStock` "
                       "TEXT)"));
}

VQCombProductItemDao::List VQCombProductItemDao::findByUID(const QString& uid, DBConnection& db)
{
    return fetchEntity<VQCombProductItem>(
        db, QStringLiteral("select * from `combproductitem` where `combProductUid`=?"), uid);
}

VQCombProductItemDao::List VQCombProductItemDao::findByUID(const QString& uid)
{
    List rows;
    VQDatabase::inDatabase([&](DBConnection& db) { rows = findByUID(uid, db); });
    return rows;
}

platform::Decimal VQCombProductItemDao::calStock(const QString& uid, DBConnection& db)
{
    platform::Decimal total;
    for (const auto& item : cdao::stockedItems(uid, db))
        total = total + item->stock;
    return total;
}

bool VQCombProductItemDao::isSoldOut(const QString& uid, DBConnection& db)
{
    return cdao::stockedItems(uid, db).empty();
}

void VQCombProductItemDao::updateCombProductStock(
    const QString& uid, const platform::Decimal& stock, bool isRefund, DBConnection& db)
{
    const auto items = cdao::stockedItems(uid, db);
    platform::Decimal total;
    for (const auto& item : items)
        total = total + item->stock;
    for (const auto& item : items) {
        // Full precision: the shares add up to the quantity sold.
        const platform::Decimal share = item->stock / total * stock;
        const platform::Decimal next = isRefund ? item->stock + share : item->stock - share;
        if (!VQProductDao::updateCloudStock(next.doubleValue(), item->uid, db))
            continue;
        const QString itemUid = QString::number(item->uid);
        const platform::Decimal written = VQProductDao::sixDecimals(next.doubleValue());
        platform::DispatchQueue::main()->async([itemUid, written] {
            platform::NotificationCenter::defaultCenter().post(UpdateProductStockNotification, nullptr,
                QVariantMap {{ProductUidForUpdateProductStockNotification, itemUid},
                    {ProductStockForUpdateProductStockNotification, QVariant::fromValue(written)}});
        });
    }
}

bool VQCombProductItemDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `combproductitem`"));
}

namespace vqcombproductitemdao_registration {
const localschema::CreationRegistration tables("VQCombProductItemDao", &VQCombProductItemDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(
    LocalDataWipeStep::VQCombProductItemDao, {"combproductitem"}, &VQCombProductItemDao::deleteAllWithDB);
} // namespace vqcombproductitemdao_registration
