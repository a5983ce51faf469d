#include "catalog/VQProductUnitHelper.h"

#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "core/database/VQDatabase.h"

namespace {

// The unit of the last exchange that passes; each such exchange replaces the
// answer, even with nothing.
template <class Pick>
std::shared_ptr<VQProductUnit> lastUnit(const VQProductUnitHelper::Exchanges& exchanges, Pick pick)
{
    std::shared_ptr<VQProductUnit> unit;
    for (const auto& exchange : exchanges) {
        if (exchange && pick(*exchange)) {
            unit = VQProductUnitDao::findByUid(exchange->productUnitUid);
        }
    }
    return unit;
}

} // namespace

std::shared_ptr<VQProductUnit> VQProductUnitHelper::getBaseProductUnitWithProductUid(std::int64_t productUid)
{
    return getBaseProductUnitWithProductUnitExchanges(VQProductUnitExchangeDao::findByProductUid(productUid));
}

std::shared_ptr<VQProductUnit> VQProductUnitHelper::getBaseProductUnitWithProductUnitExchanges(const Exchanges& exchanges)
{
    return lastUnit(exchanges, [](const VQProductUnitExchange& e) { return e.isBase != 0; });
}

std::shared_ptr<VQProductUnit> VQProductUnitHelper::getDefaultProductUnitWithProductUid(std::int64_t productUid)
{
    return getDefaultProductUnitWithProductUnitExchanges(VQProductUnitExchangeDao::findByProductUid(productUid));
}

std::shared_ptr<VQProductUnit>
VQProductUnitHelper::getDefaultProductUnitWithProductUnitExchanges(const Exchanges& exchanges)
{
    auto unit = lastUnit(exchanges, [](const VQProductUnitExchange& e) { return e.isRequest != 0; });
    return unit ? unit : getBaseProductUnitWithProductUnitExchanges(exchanges);
}

std::shared_ptr<VQProductUnitInfo> VQProductUnitHelper::fetchProductUnitInfoWithProductUid(std::int64_t productUid)
{
    auto info = std::make_shared<VQProductUnitInfo>();
    info->productUid = productUid;
    VQDatabase::inDatabase([&](DBConnection& db) {
        for (const auto& exchange : VQProductUnitExchangeDao::findByProductUid(productUid, db)) {
            auto unit = VQProductUnitDao::findByUid(exchange->productUnitUid, db);
            if (!unit)
                continue;
            info->unitAndUnitExchangeDict.insert(unit->uid, exchange);
            info->productUnitList.append(std::move(unit));
        }
    });
    return info;
}

std::optional<platform::Decimal> VQProductUnitHelper::price(const std::optional<platform::Decimal>& price,
                                                            std::int64_t productUid, std::int64_t productUnitUid)
{
    if (!price || productUid == 0 || productUnitUid == 0)
        return price;
    const auto exchange = VQProductUnitExchangeDao::findByProductUnitUid(productUnitUid, productUid);
    const platform::Decimal factor = exchange ? exchange->exchangeQuantity : platform::Decimal::one();
    return factor * *price;
}
