#include "sale/VQNProductAssist.h"

#include "catalog/VQCateSettingDao.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonObject>

bool VQNProductAssist::updateCloudStockUseTransactionWithProductList(const QJsonArray& productList)
{
    bool all = true;
    const bool committed = VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        for (const QJsonValue& element : productList) {
            const QJsonObject stock = element.toObject();
            if (!VQProductDao::updateCloudStock(foundation::doubleValue(stock.value(QStringLiteral("stock"))),
                                                foundation::decimalValue(stock.value(QStringLiteral("productUid"))),
                                                db))
                all = false;
        }
    });
    return committed && all;
}

bool VQNProductAssist::isSellStateWithProductUid(std::int64_t productUid, DBConnection& db)
{
    const auto setting = VQCateSettingDao::findByProductUid(productUid, db);
    return setting && setting->sellState == 1;
}

bool VQNProductAssist::isSellStateWithProductUid(std::int64_t productUid)
{
    const auto setting = VQCateSettingDao::findByProductUid(productUid);
    return setting && setting->sellState == 1;
}
