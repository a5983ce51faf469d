#include "catalog/VQCurrentProductManager.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/prompts/Prompts.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace vqcurrentproductmanager_detail {

const QString kInfoKey = QStringLiteral("CurrentProductInfoKey");
const QString kDateKey = QStringLiteral("CurrentProductDatetimeKey");
const QString kPriceKey = QStringLiteral("CurrentProductPriceKey");
const QString kChangePrice = QStringLiteral("请修改时价商品价格");

// Today's local date as stored: Gregorian, fixed digits whatever the locale.
QString today()
{
    return QLocale::c().toString(platform::Clock::now().toLocalTime().date(), QStringLiteral("yyyy-MM-dd"));
}

QString tr(const QString& text)
{
    return VQInternationalControl::localizedText(text);
}

} // namespace vqcurrentproductmanager_detail

using namespace vqcurrentproductmanager_detail;

bool VQCurrentProductManager::isCurrentProductHasPrice(std::int64_t productUid)
{
    if (productUid == 0)
        return true;
    const QVariantMap all = platform::UserDefaults::standard().dictionary(kInfoKey);
    const QString uid = QString::number(productUid);
    if (!all.contains(uid))
        return false;
    const QString stored = all.value(uid).toMap().value(kDateKey).toString();
    // A later date (the clock was set back) still counts as today.
    return stored.compare(today()) >= 0;
}

platform::Decimal VQCurrentProductManager::getCurrentProductHasPrice(const VQProduct* product)
{
    if (!product)
        return platform::Decimal::zero();
    const QVariantMap all = platform::UserDefaults::standard().dictionary(kInfoKey);
    const QString uid = QString::number(product->uid);
    if (!all.contains(uid))
        return product->sellingPrice;
    const QString text = all.value(uid).toMap().value(kPriceKey).toString();
    const platform::Decimal price = platform::Decimal::fromString(text);
    return price.isNaN() ? platform::Decimal::zero() : price;
}

void VQCurrentProductManager::setCurrentProductHasPrice(std::int64_t productUid, const QString& price)
{
    if (productUid == 0)
        return;
    QVariantMap all = platform::UserDefaults::standard().dictionary(kInfoKey);
    all.insert(QString::number(productUid),
               QVariantMap{{kDateKey, today()}, {kPriceKey, price.isEmpty() ? QStringLiteral("0") : price}});
    platform::UserDefaults::standard().set(kInfoKey, all);
}

void VQCurrentProductManager::clearCurrentPriceProductInfo()
{
    platform::UserDefaults::standard().remove(kInfoKey);
}

void VQCurrentProductManager::processCurrentProduct(std::shared_ptr<const VQProduct> product, PriceBlock block)
{
    processPopupCurrentProductAlertView(std::move(product), std::move(block));
}

void VQCurrentProductManager::processPopupCurrentProductAlertView(std::shared_ptr<const VQProduct> product,
                                                                  PriceBlock block)
{
    if (!product)
        return;
    platform::Decimal price = product->sellingPrice;
    if (VQProductAttributeDao::isCurrentByProductUid(product->uid)) {
        price = getCurrentProductHasPrice(product.get());
        if (!isCurrentProductHasPrice(product->uid)) {
            popupCurrentProductAlertView(std::move(product), std::move(block));
            return;
        }
    }
    if (block)
        block(price);
}

void VQCurrentProductManager::popupCurrentProductAlertView(std::shared_ptr<const VQProduct> product,
                                                           PriceBlock block)
{
    if (!product)
        return;
    platform::Prompts::Alert alert;
    alert.message = VQNProductAssist::getFulLProductNameWithProduct(*product) + tr(QStringLiteral("是时价商品，当前价格是否为"))
        + product->sellingPrice.stringValue();
    alert.buttons = {{tr(QStringLiteral("取消")), platform::Prompts::ButtonStyle::Cancel},
                     {tr(QStringLiteral("更改"))},
                     {tr(QStringLiteral("确定"))}};
    platform::Prompts::shared().alert(alert, [product, block = std::move(block)](int index) {
        if (index == 2) {
            setCurrentProductHasPrice(product->uid, product->sellingPrice.stringValue());
            if (block)
                block(getCurrentProductHasPrice(product.get()));
        } else if (index == 1) {
            popupModifyCurrentProductPriceView(tr(kChangePrice), product, 0, block);
        }
    });
}

void VQCurrentProductManager::popupModifyCurrentProductPriceView(const QString& message,
                                                                 std::shared_ptr<const VQProduct> product,
                                                                 std::int64_t modifyProductType, PriceBlock block)
{
    platform::Prompts::TextPrompt prompt;
    prompt.message = message;
    prompt.placeholder = tr(QStringLiteral("新商品价格"));
    prompt.confirmTitle = tr(QStringLiteral("确定"));
    prompt.cancelTitle = tr(QStringLiteral("取消"));
    platform::Prompts::shared().textPrompt(
        prompt, [product = std::move(product), modifyProductType, block = std::move(block)](std::optional<QString> typed) {
            if (typed)
                processModifyCurrentProductPriceForAddProduct(*typed, product, modifyProductType, block);
        });
}

bool VQCurrentProductManager::isPriceText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return number.match(text).hasMatch();
}

void VQCurrentProductManager::processModifyCurrentProductPriceForAddProduct(const QString& typed,
                                                                            std::shared_ptr<const VQProduct> product,
                                                                            std::int64_t modifyProductType,
                                                                            PriceBlock block)
{
    if (!product)
        return;
    const QString text = typed.isEmpty() ? QStringLiteral("0") : typed;
    // Only one plain number is a price; anything else ("1.2.3", "-3", "1\n2") is asked again.
    if (!isPriceText(text)) {
        popupModifyCurrentProductPriceView(tr(kChangePrice), std::move(product), modifyProductType, std::move(block));
        return;
    }
    setCurrentProductHasPrice(product->uid, text);
    if (block)
        block(platform::Decimal::fromString(text));
}

bool VQCurrentProductManager::processShoppingCartCurrentProduct(VQItem& item, PriceBlock block)
{
    if (!isCurrentProductHasPrice(item.productUid))
        return false;
    std::shared_ptr<VQProduct> product = item.product();
    if (!product) {
        product = VQProductDao::findByUid(item.productUid);
        item.setProduct(product);
    }
    if (!product)
        return false;
    platform::Prompts::Alert alert;
    alert.message = tr(QStringLiteral("%1是时价商品，是否修改价格")).arg(VQNProductAssist::getFulLProductNameWithProduct(*product));
    alert.buttons = {{tr(QStringLiteral("取消")), platform::Prompts::ButtonStyle::Cancel}, {tr(QStringLiteral("确定"))}};
    std::shared_ptr<const VQProduct> shown = product;
    platform::Prompts::shared().alert(alert, [shown, block = std::move(block)](int index) {
        if (index == 1)
            popupModifyCurrentProductPriceView(tr(kChangePrice), shown, 1, block);
    });
    return false;
}
