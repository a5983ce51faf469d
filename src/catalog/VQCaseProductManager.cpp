#include "catalog/VQCaseProductManager.h"

#include "catalog/VQCaseProductDao.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "platform/decimal/Decimal.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

namespace vqcaseproductmanager_detail {

using platform::Decimal;

// Item base units in one item unit of a case row.
Decimal factor(const VQCaseProduct& row)
{
    if (row.caseItemProductUnitUid == 0)
        return Decimal(1);
    const auto exchange
        = VQProductUnitExchangeDao::findByProductUnitUid(row.caseItemProductUnitUid, row.caseItemProductUid);
    if (!exchange || exchange->isBase != 0)
        return Decimal(1);
    return exchange->exchangeQuantity;
}

// "%lf" of a binary quantity, as a decimal.
Decimal lf(double value)
{
    return VQProductDao::sixDecimals(value);
}

// The item's base units on the order's loose lines.
Decimal looseQuantity(const VQOrder* order, std::int64_t itemUid)
{
    double sum = 0;
    if (order) {
        for (const auto& line : order->items) {
            if (line && line->productUid == itemUid)
                sum += line->quantity;
        }
    }
    return lf(sum);
}

// The item's base units on the order's case lines, each case row with its own factor.
Decimal caseQuantity(const VQOrder* order, std::int64_t itemUid)
{
    Decimal sum;
    if (!order)
        return sum;
    for (const auto& line : order->items) {
        if (!line)
            continue;
        const auto product = line->product();
        if (!product || !product->isCaseProduct)
            continue;
        const auto rows = VQCaseProductDao::findByProductUid(line->productUid);
        if (!rows)
            continue;
        for (const auto& row : *rows) {
            if (row->caseItemProductUid != itemUid || !VQProductDao::findByUid(itemUid))
                continue;
            sum = sum + lf(row->caseItemProductQuantity) * lf(line->quantity) * factor(*row);
        }
    }
    return sum;
}

} // namespace vqcaseproductmanager_detail

namespace cpm = vqcaseproductmanager_detail;

bool VQCaseProductManager::caseProductCanBuy(std::int64_t caseProductUid, const VQOrder* order, double incrQuantity)
{
    const auto rows = VQCaseProductDao::findByProductUid(caseProductUid);
    if (!rows)
        return false;
    for (const auto& row : *rows) {
        const auto item = VQProductDao::findByUid(row->caseItemProductUid);
        if (!item)
            return false;
        const platform::Decimal rowFactor = cpm::factor(*row);
        const platform::Decimal taken = cpm::looseQuantity(order, item->uid) + cpm::caseQuantity(order, item->uid);
        const platform::Decimal added = cpm::lf(row->caseItemProductQuantity) * cpm::lf(incrQuantity) * rowFactor;
        if (taken + added > item->stock)
            return false;
    }
    return true;
}

double VQCaseProductManager::caseProductQuantityInOrder(const VQOrder* order, std::int64_t productUid)
{
    double sum = 0;
    if (!order)
        return sum;
    for (const auto& line : order->items) {
        if (!line)
            continue;
        const auto product = line->product();
        if (!product || !product->isCaseProduct)
            continue;
        const auto rows = VQCaseProductDao::findByProductUid(line->productUid);
        if (!rows)
            continue;
        for (const auto& row : *rows) {
            if (row->caseItemProductUid == productUid && VQProductDao::findByUid(productUid))
                sum += row->caseItemProductQuantity * line->quantity;
        }
    }
    return sum;
}

bool VQCaseProductManager::isCaseProductSoldOut(std::int64_t caseProductUid)
{
    const auto rows = VQCaseProductDao::findByProductUid(caseProductUid);
    if (!rows)
        return true;
    for (const auto& row : *rows) {
        const auto item = VQProductDao::findByUid(row->caseItemProductUid);
        if (!item || item->stock.sign() <= 0)
            return false;
    }
    return true;
}
