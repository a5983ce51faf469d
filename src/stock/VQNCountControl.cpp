#include "stock/VQNCountControl.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"

#include <QLoggingCategory>
#include <QString>

#include <mutex>

Q_LOGGING_CATEGORY(lcCountStore, "ledrix.stock.count")

namespace vqncountcontrol_detail {

std::mutex& lock()
{
    static std::mutex mutex;
    return mutex;
}

QMap<std::int64_t, VQNCountControl::ModifyStock>& pending()
{
    static QMap<std::int64_t, VQNCountControl::ModifyStock> counts;
    return counts;
}

} // namespace vqncountcontrol_detail

void VQNCountControl::addToModifyStocksWithProductUid(std::int64_t productUid, const platform::Decimal& quantity,
                                                      std::int64_t productUnitUid)
{
    using namespace vqncountcontrol_detail;
    {
        const std::lock_guard guard(lock());
        pending().insert(productUid, ModifyStock{quantity, productUnitUid});
    }
    const QString uidText = QString::number(productUid);
    bool written = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        written = db.executeUpdate(QStringLiteral("insert or replace into `VQModifyStock` "
                                                  "(`_ID`, `_productUidStr`, `_modifyStock`, `_productUnitUidStr`) "
                                                  "values (?, ?, ?, ?)"),
                                   uidText, uidText, quantity.doubleValue(), QString::number(productUnitUid));
    });
    if (!written)
        qCWarning(lcCountStore) << "count of product" << productUid << "was not stored";
}

void VQNCountControl::removeFromModifyStocksWithProductUid(std::int64_t productUid)
{
    using namespace vqncountcontrol_detail;
    {
        const std::lock_guard guard(lock());
        pending().remove(productUid);
    }
    bool removed = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        removed = db.executeUpdate(QStringLiteral("delete from `VQModifyStock` where `_productUidStr` = ?"),
                                   QString::number(productUid));
    });
    if (!removed)
        qCWarning(lcCountStore) << "count of product" << productUid << "was not removed";
}

void VQNCountControl::removeAll()
{
    using namespace vqncountcontrol_detail;
    {
        const std::lock_guard guard(lock());
        pending().clear();
    }
    const bool committed = VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        rollback = !db.executeUpdate(QStringLiteral("delete from `VQModifyStock`"));
    });
    if (!committed)
        qCWarning(lcCountStore) << "stored counts were not deleted";
}

QMap<std::int64_t, VQNCountControl::ModifyStock> VQNCountControl::modifyStocks()
{
    using namespace vqncountcontrol_detail;
    const std::lock_guard guard(lock());
    return pending();
}

bool VQNCountControl::loadModifyStocks()
{
    using namespace vqncountcontrol_detail;
    QMap<std::int64_t, ModifyStock> read;
    bool ok = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select * from `VQModifyStock`"));
        if (!rs)
            return;
        ok = true;
        while (rs->next()) {
            bool uidOk = false;
            const std::int64_t uid = rs->stringForColumn(QStringLiteral("_productUidStr")).toLongLong(&uidOk);
            if (!uidOk)
                continue;
            ModifyStock stock;
            stock.quantity = platform::Decimal::fromDouble(rs->doubleForColumn(QStringLiteral("_modifyStock")));
            stock.productUnitUid = rs->stringForColumn(QStringLiteral("_productUnitUidStr")).toLongLong();
            read.insert(uid, stock);
        }
    });
    if (ok) {
        const std::lock_guard guard(lock());
        pending() = read;
    }
    return ok;
}
