#include "support/cloud/StockRoutes.h"

#include <QJsonObject>

namespace testsupport {

void installStockRoutes(StandinCloud& cloud)
{
    const QJsonObject success{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}};
    for (const char* path : {"auth/pad/stockflows/in/", "pos/v1/discardInventory/add", "auth/pad/stocktaking/add/",
                             "pos/v1/product/estimateProductStock/", "pos/v1/product/updateCateSellStateToNormal/"})
        cloud.routeJson(QString::fromLatin1(path), success);
}

} // namespace testsupport
