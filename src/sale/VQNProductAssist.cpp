#include "sale/VQNProductAssist.h"

#include "catalog/VQProductDao.h"
#include "core/VQDatabase.h"
#include "foundation/JsonHelpers.h"

#include <QJsonObject>

void VQNProductAssist::updateCloudStockUseTransactionWithProductList(const QJsonArray& productList)
{
    VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        for (const QJsonValue& element : productList) {
            const QJsonObject stock = element.toObject();
            VQProductDao::updateCloudStock(foundation::doubleValue(stock.value(QStringLiteral("stock"))),
                                           foundation::decimalValue(stock.value(QStringLiteral("productUid"))), db);
        }
    });
}
