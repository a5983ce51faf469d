#include "account/rights/VQCashierRights.h"

#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthDao.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "core/options/VQAppContext.h"

#include <utility>

VQCashierRights::VQCashierRights(std::int64_t cashierUid, QList<std::shared_ptr<VQCashierAuth>> rows)
    : hasCashier_(true)
    , cashierUid_(cashierUid)
    , rows_(std::move(rows))
{
}

VQCashierRights VQCashierRights::forCashierUid(std::int64_t cashierUid)
{
    return VQCashierRights(cashierUid, VQCashierAuthDao::findByCashierUid(cashierUid));
}

VQCashierRights VQCashierRights::forCashierUid(std::int64_t cashierUid, DBConnection& db)
{
    return VQCashierRights(cashierUid, VQCashierAuthDao::findByCashierUid(cashierUid, db));
}

VQCashierRights VQCashierRights::forSignedInCashier()
{
    const std::shared_ptr<const VQCashier> cashier = VQAppContext::getCashier();
    if (!cashier)
        return VQCashierRights();
    return forCashierUid(cashier->uid);
}

const VQCashierAuth* VQCashierRights::firstRow(std::int64_t authID) const
{
    for (const std::shared_ptr<VQCashierAuth>& row : rows_) {
        if (row && row->authUid == authID)
            return row.get();
    }
    return nullptr;
}

bool VQCashierRights::holds(std::int64_t authID) const
{
    const VQCashierAuth* row = firstRow(authID);
    return row && row->authEnable;
}

bool VQCashierRights::isNull(std::int64_t authID) const
{
    return firstRow(authID) == nullptr;
}

bool VQCashierRights::passes(std::int64_t authID, bool isForbid) const
{
    if (!hasCashier_)
        return false;
    const bool pass = isForbid ? !holds(authID) : holds(authID);
    if (!pass || authID != cashierauth::kStockCount)
        return pass;
    const bool countsStock = VQNTradeVersionControl::isRetailVersion() || VQNTradeVersionControl::isMaternalChildVersion()
                             || VQNTradeVersionControl::isRepastVersion();
    return !countsStock || holds(cashierauth::kStockCountSubmit) || holds(cashierauth::kStockCountAuditCommit);
}
