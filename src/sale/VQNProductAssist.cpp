#include "sale/VQNProductAssist.h"

#include "catalog/VQCateSettingDao.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonObject>

#include <algorithm>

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

VQNProductAssist::Products VQNProductAssist::productsWithProducts(const Products& products)
{
    if (!VQAppContext::getIsSelfHelp()
        || VQOptionDao::statusForKey(QStringLiteral("OptionCanAllProductOnSelpHelp"), true))
        return products;
    Products kept;
    for (const auto& product : products) {
        const auto setting = VQCateSettingDao::findByProductUid(product->uid);
        if (setting && setting->canSelfHelp == 1)
            kept.append(product);
    }
    return kept;
}

namespace vqnproductassist_detail {
VQNProductAssist::Products byDisplayPosition(VQNProductAssist::Products products)
{
    std::stable_sort(
        products.begin(), products.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return products;
}
} // namespace vqnproductassist_detail

VQNProductAssist::Products VQNProductAssist::findByTypeUid(std::int64_t typeUid)
{
    return vqnproductassist_detail::byDisplayPosition(VQProductDao::findByTypeUid(typeUid));
}

VQNProductAssist::Products VQNProductAssist::findForArtTrainByTypeUid(std::int64_t typeUid)
{
    return vqnproductassist_detail::byDisplayPosition(VQProductDao::findNocareHiddenByTypeUid(typeUid));
}
