#pragma once

#include "catalog/VQProduct.h"
#include "sale/cart/VQSummaryItem.h"

#include <QJsonObject>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class VQProductAttributeSelectView;

// The required-attribute check and the one way every opener shows the
// attribute chooser: over a real-time blur of a host view, centred, taken
// down again with its blur on OK (before the continuation runs) or on
// cancel (the continuation never runs). Holds no state. Main thread only.
class VQVerifyProductAttributes {
public:
    using Completion = std::function<void(std::shared_ptr<VQSummaryItem>)>;

    // When the product has a required package, opens the chooser over the
    // host view without preselection and hands the add request made on OK
    // to the block; otherwise calls the block at once with nothing.
    static void verifyProductAttributesWithProduct(const std::shared_ptr<VQProduct>& product, QWidget* toView,
                                                   const Completion& completionBlock);
    // Opens the chooser over the host view with the attributes of the list
    // preselected (dictionaries with "id"). The add request carries
    // `quantity` (a weighed product passes its scale weight). Returns the
    // chooser, which the host view owns while it shows.
    static VQProductAttributeSelectView*
    popupProductAttributeSelectView(const std::shared_ptr<VQProduct>& product,
                                    const std::optional<QList<QJsonObject>>& selectedProductDictList, QWidget* toView,
                                    const Completion& completionBlock, double quantity = 1);

    VQVerifyProductAttributes() = delete;
};
