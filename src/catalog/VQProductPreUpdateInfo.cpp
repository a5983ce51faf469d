#include "catalog/VQProductPreUpdateInfo.h"

#include "catalog/VQProductDao.h"

bool VQProductPreUpdateInfo::updateStocks(const QList<VQProductPreUpdateInfo>& infos, DBConnection& db)
{
    bool all = true;
    for (const VQProductPreUpdateInfo& info : infos) {
        if (!VQProductDao::changeStock(
                info.productUid(), VQProductDao::sixDecimals(info.quantity()), info.isRefund(), db))
            all = false;
    }
    return all;
}
