#pragma once

#include "stock/VQAuditStockRecord.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"
#include "stock/VQDiscardInventory.h"
#include "stock/VQFlowIn.h"

#include <QList>

#include <memory>
#include <variant>

class VQProduct;

// One entry of a no-sale working mode's list: a counted product, a transfer
// or purchase line, a sold-out estimate, a goods-order line or a discard.
using VQModeDataEntry = std::variant<std::shared_ptr<VQCount>, std::shared_ptr<VQFlowIn>,
                                     std::shared_ptr<VQAuditStockRecord>, std::shared_ptr<VQBookingItem>,
                                     std::shared_ptr<VQDiscardInventory>>;
using VQModeDataList = QList<VQModeDataEntry>;

// Readings of a no-sale list as the product grid and the taps need them.
class VQModeDatasHelper {
public:
    // For the product: the quantity it already has in the list, read by the
    // entry type of the screen-wide working mode (without an entry 0 in modes
    // 6 and 7, else 1); a gift quantity of 0; and the buy price to use, which
    // in modes 4 and 10 is the first entry's when that entry is of the same
    // product, else the product's buying price. Each out-value may be null.
    static void getNoSaleModeQuantityWithProduct(const VQProduct& product, double* quantity, double* giftQuantity,
                                                 double* buyPrice, const VQModeDataList& modeDatas);
    // The product uid of an entry (the key the lists search by).
    static std::int64_t productUidOfEntry(const VQModeDataEntry& entry);

    VQModeDatasHelper() = delete;
};
