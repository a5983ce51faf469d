#include "stock/VQModeDatasHelper.h"

#include "catalog/VQProduct.h"
#include "sale/menu/VQModeStatusHelper.h"

#include <optional>

namespace vqmodedatashelper_detail {

// The quantity an entry holds, when it is of the type the mode lists.
std::optional<double> quantityOf(const VQModeDataEntry& entry, int mode)
{
    switch (mode) {
    case 3:
        if (const auto* count = std::get_if<std::shared_ptr<VQCount>>(&entry))
            return (*count)->actualStock.doubleValue();
        break;
    case 4:
    case 10:
        if (const auto* flowIn = std::get_if<std::shared_ptr<VQFlowIn>>(&entry))
            return (*flowIn)->updateStock.doubleValue();
        break;
    case 6:
        if (const auto* audit = std::get_if<std::shared_ptr<VQAuditStockRecord>>(&entry))
            return (*audit)->auditStock.doubleValue();
        break;
    case 7:
        if (const auto* booking = std::get_if<std::shared_ptr<VQBookingItem>>(&entry))
            return (*booking)->quantity.doubleValue();
        break;
    case 8:
        if (const auto* discard = std::get_if<std::shared_ptr<VQDiscardInventory>>(&entry))
            return (*discard)->quantity.doubleValue();
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace vqmodedatashelper_detail

std::int64_t VQModeDatasHelper::productUidOfEntry(const VQModeDataEntry& entry)
{
    struct Key {
        std::int64_t operator()(const std::shared_ptr<VQCount>& e) const { return e ? e->uid : 0; }
        std::int64_t operator()(const std::shared_ptr<VQFlowIn>& e) const { return e ? e->productUid : 0; }
        std::int64_t operator()(const std::shared_ptr<VQAuditStockRecord>& e) const { return e ? e->productUid : 0; }
        std::int64_t operator()(const std::shared_ptr<VQBookingItem>& e) const { return e ? e->productUid : 0; }
        std::int64_t operator()(const std::shared_ptr<VQDiscardInventory>& e) const { return e ? e->productUid : 0; }
    };
    return std::visit(Key{}, entry);
}

void VQModeDatasHelper::getNoSaleModeQuantityWithProduct(const VQProduct& product, double* quantity,
                                                         double* giftQuantity, double* buyPrice,
                                                         const VQModeDataList& modeDatas)
{
    const int mode = VQModeStatusHelper::getModeStatus();
    if (quantity) {
        *quantity = (mode == 6 || mode == 7) ? 0 : 1;
        for (const VQModeDataEntry& entry : modeDatas) {
            if (productUidOfEntry(entry) != product.uid)
                continue;
            if (const auto value = vqmodedatashelper_detail::quantityOf(entry, mode)) {
                *quantity = *value;
                break;
            }
        }
    }
    if (giftQuantity)
        *giftQuantity = 0;
    if (buyPrice) {
        *buyPrice = product.buyingPrice.isNaN() ? 0 : product.buyingPrice.doubleValue();
        if ((mode == 4 || mode == 10) && !modeDatas.isEmpty()) {
            const auto* first = std::get_if<std::shared_ptr<VQFlowIn>>(&modeDatas.first());
            if (first && *first && (*first)->productUid == product.uid)
                *buyPrice = (*first)->buyPrice.doubleValue();
        }
    }
}
