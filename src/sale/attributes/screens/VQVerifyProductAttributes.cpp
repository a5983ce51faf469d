#include "sale/attributes/screens/VQVerifyProductAttributes.h"

#include "catalog/VQNProductAttributePackageManager.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "sale/attributes/screens/VQProductAttributeSelectView.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QPointer>
#include <QWidget>

void VQVerifyProductAttributes::verifyProductAttributesWithProduct(const std::shared_ptr<VQProduct>& product,
                                                                   QWidget* toView, const Completion& completionBlock)
{
    if (!VQNProductAttributePackageManager::hasRequiredWithProduct(product.get())) {
        if (completionBlock)
            completionBlock(nullptr);
        return;
    }
    popupProductAttributeSelectView(product, std::nullopt, toView, completionBlock);
}

VQProductAttributeSelectView* VQVerifyProductAttributes::popupProductAttributeSelectView(
    const std::shared_ptr<VQProduct>& product, const std::optional<QList<QJsonObject>>& selectedProductDictList,
    QWidget* toView, const Completion& completionBlock, double quantity)
{
    if (!toView)
        return nullptr;
    auto* view = VQViewManager::loadViewOfClass<VQProductAttributeSelectView>();
    if (!view)
        return nullptr;
    view->product = product;
    view->selectedProductDictList = selectedProductDictList;
    view->quantity = quantity;
    QPointer<VQProductAttributeSelectView> weakView(view);
    QPointer<QWidget> weakHost(toView);
    view->completionBlock = [weakView, weakHost, completionBlock](std::shared_ptr<VQSummaryItem> item) {
        // One blur layer goes with this chooser; another chooser open over
        // the same host keeps its own.
        foundation::removeView(weakHost, weakView);
        if (completionBlock)
            completionBlock(std::move(item));
    };
    view->initData();
    view->initRemarks();
    VQBlurViewControl::addRealTimeBlurViewToView(toView);
    foundation::addSubViewInCenter(toView, view);
    return view;
}
