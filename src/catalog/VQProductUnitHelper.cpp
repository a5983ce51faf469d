#include "catalog/VQProductUnitHelper.h"

#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "core/database/VQDatabase.h"
#include "foundation/money/DecimalHelpers.h"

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

// The first unit whose exchange passes; units without an exchange never pass.
template <class Pick>
std::shared_ptr<VQProductUnit>
firstUnit(const QList<std::shared_ptr<VQProductUnit>>& units,
          const QHash<std::int64_t, std::shared_ptr<VQProductUnitExchange>>& exchanges, Pick pick)
{
    for (const auto& unit : units) {
        if (!unit)
            continue;
        const auto exchange = exchanges.value(unit->uid);
        if (exchange && pick(*exchange))
            return unit;
    }
    return nullptr;
}

bool isRequest(const VQProductUnitExchange& e)
{
    return e.isRequest != 0;
}

bool isBase(const VQProductUnitExchange& e)
{
    return e.isBase != 0;
}

} // namespace

std::shared_ptr<VQProductUnit> VQProductUnitHelper::getBaseProductUnitWithProductUid(std::int64_t productUid)
{
    return getBaseProductUnitWithProductUnitExchanges(VQProductUnitExchangeDao::findByProductUid(productUid));
}

std::shared_ptr<VQProductUnit> VQProductUnitHelper::getBaseProductUnitWithProductUnitExchanges(const Exchanges& exchanges)
{
    return lastUnit(exchanges, isBase);
}

std::shared_ptr<VQProductUnit> VQProductUnitHelper::getDefaultProductUnitWithProductUid(std::int64_t productUid)
{
    return getDefaultProductUnitWithProductUnitExchanges(VQProductUnitExchangeDao::findByProductUid(productUid));
}

std::shared_ptr<VQProductUnit>
VQProductUnitHelper::getDefaultProductUnitWithProductUnitExchanges(const Exchanges& exchanges)
{
    auto unit = lastUnit(exchanges, isRequest);
    return unit ? unit : getBaseProductUnitWithProductUnitExchanges(exchanges);
}

std::shared_ptr<VQProductUnit> VQProductUnitHelper::getDefaultProductUnit(
    const QList<std::shared_ptr<VQProductUnit>>& units,
    const QHash<std::int64_t, std::shared_ptr<VQProductUnitExchange>>& unitAndUnitExchangeDict)
{
    auto unit = firstUnit(units, unitAndUnitExchangeDict, isRequest);
    return unit ? unit : firstUnit(units, unitAndUnitExchangeDict, isBase);
}

std::shared_ptr<VQProductUnit> VQProductUnitHelper::getBookingProductUnit(
    const QList<std::shared_ptr<VQProductUnit>>& units,
    const QHash<std::int64_t, std::shared_ptr<VQProductUnitExchange>>& unitAndUnitExchangeDict)
{
    return firstUnit(units, unitAndUnitExchangeDict, isRequest);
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

platform::Decimal VQProductUnitHelper::doublePrice(double price, std::int64_t productUid, std::int64_t productUnitUid)
{
    const platform::Decimal read = foundation::toDecimalNumber(price);
    if (read.isNaN())
        return platform::Decimal::zero();
    return *VQProductUnitHelper::price(read, productUid, productUnitUid);
}
