// Today's price of a time-price product, and the scale weight.
#include "sale/main/VQNMainViewModel.h"

#include "catalog/VQCurrentProductManager.h"
#include "catalog/VQNProductAttributePackageManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductAttributeDao.h"
#include "devices/BlueToothManager.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/retail/RetailPrompts.h"

#include <cstdlib>

using namespace retailprompts;

namespace {

QString timePriceQuestion()
{
    return text("是时价商品，当前价格是否为");
}

} // namespace

bool VQNMainViewModel::processCurrentProduct(const ProductPtr& product, bool ble)
{
    if (!product || !VQProductAttributeDao::isCurrentByProductUid(product->uid)
        || VQCurrentProductManager::isCurrentProductHasPrice(product->uid))
        return false;
    AlertView prompt;
    prompt.price = VQCurrentProductManager::getCurrentProductHasPrice(product.get());
    prompt.message = VQNProductAssist::getFulLProductNameWithProduct(*product) + timePriceQuestion()
        + prompt.price.stringValue();
    prompt.tag = ble ? 1 : 0;
    QPointer<VQNMainViewModel> self(this);
    const std::uint64_t tap = tapSerial_;
    ask(QString(), prompt.message, text("取消"), {text("更改"), text("确定")}, [self, tap, prompt](int index) {
        // An answer that comes after another tap belongs to a product no longer chosen.
        if (self && self->tapSerial_ == tap)
            self->alertView(prompt, index);
    });
    return true;
}

void VQNMainViewModel::alertView(const AlertView& alertView, int buttonIndex)
{
    if (!alertView.message.contains(timePriceQuestion()) || !selectedProduct)
        return;
    const bool ble = alertView.tag != 0;
    if (buttonIndex == 1) {
        popupModifyCurrentProductPriceView(text("请修改时价商品价格"), 0, ble);
        return;
    }
    if (buttonIndex != 2)
        return;
    const platform::Decimal price = alertView.price.isNaN()
        ? VQCurrentProductManager::getCurrentProductHasPrice(selectedProduct.get())
        : alertView.price;
    VQCurrentProductManager::setCurrentProductHasPrice(selectedProduct->uid, price.stringValue());
    finishTimePriceAdd(price, ble);
}

void VQNMainViewModel::popupModifyCurrentProductPriceView(const QString& message, std::int64_t modifyProductType,
                                                          bool ble)
{
    platform::Prompts::TextPrompt prompt;
    prompt.message = message;
    prompt.placeholder = text("新商品价格");
    prompt.confirmTitle = text("确定");
    prompt.cancelTitle = text("取消");
    QPointer<VQNMainViewModel> self(this);
    const std::uint64_t tap = tapSerial_;
    platform::Prompts::shared().textPrompt(prompt, [self, tap, ble, modifyProductType](std::optional<QString> typed) {
        if (!self || self->tapSerial_ != tap || !typed || modifyProductType != 0)
            return;
        self->processModifyCurrentProductPriceForAddProduct(typed, 1, ble);
    });
}

void VQNMainViewModel::processModifyCurrentProductPriceForAddProduct(const std::optional<QString>& entry,
                                                                     int buttonIndex, bool ble)
{
    if (buttonIndex != 1 || !entry || !selectedProduct)
        return;
    QString typed = *entry;
    typed.remove(QLatin1Char('\n'));
    if (typed.isEmpty())
        typed = QStringLiteral("0");
    // One plain decimal number only: "12,5", "1.2.3" or "." never reach the store.
    if (!VQCurrentProductManager::isPriceText(typed)) {
        popupModifyCurrentProductPriceView(text("请修改时价商品价格"), 0, ble);
        return;
    }
    VQCurrentProductManager::setCurrentProductHasPrice(selectedProduct->uid, typed);
    finishTimePriceAdd(platform::Decimal::fromString(typed), ble);
}

void VQNMainViewModel::finishTimePriceAdd(const platform::Decimal& price, bool ble)
{
    if (ble) {
        getStringFromBlueTooth();
        return;
    }
    if (VQNProductAttributePackageManager::hasRequiredWithProduct(selectedProduct.get())) {
        if (popupProductAttributeSelectViewBlock)
            popupProductAttributeSelectViewBlock(selectedProduct);
        return;
    }
    addSelectedProduct(1, price);
}

void VQNMainViewModel::getStringFromBlueTooth()
{
    QPointer<VQNMainViewModel> self(this);
    const std::uint64_t tap = tapSerial_;
    BlueToothManager::getStringFromBlueToothWithCompletionBlock([self, tap](const QString& reading) {
        platform::dispatchMain([self, tap, reading] {
            // The reading belongs to the tap it was asked for.
            if (!self || self->tapSerial_ != tap || !self->selectedProduct || reading.isEmpty())
                return;
            const double raw = std::atof(reading.trimmed().toLatin1().constData());
            const double weight = VQDecimalPlaceControl::getStringFromProcessFloatPoint(raw).toDouble();
            // A reading of nothing on the scale adds no line of quantity 0.
            if (!(weight > 0))
                return;
            const ProductPtr product = self->selectedProduct;
            if (VQNProductAttributePackageManager::hasRequiredWithProduct(product.get())) {
                self->pendingWeight_ = PendingWeight{product->uid, weight};
                if (self->popupProductAttributeSelectViewBlock)
                    self->popupProductAttributeSelectViewBlock(product);
                return;
            }
            self->addSelectedProduct(weight, VQCurrentProductManager::getCurrentProductHasPrice(product.get()));
        });
    });
}

void VQNMainViewModel::addSelectedProduct(double quantity, const platform::Decimal& sellPrice)
{
    if (!selectedProduct)
        return;
    VQSummaryItem request;
    auto copy = std::make_shared<VQProduct>(*selectedProduct);
    request.productUid = copy->uid;
    request.product = copy;
    request.quantity = quantity;
    request.discount = platform::Decimal(100);
    request.sellPrice = sellPrice;
    addItemForProduct(request);
}
