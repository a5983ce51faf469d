#include "sale/cart/VQNItemAssist.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductLoader.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQCustomerPassProduct.h"
#include "members/VQMember.h"
#include "passes/VQPassProduct.h"
#include "passes/VQPassProductManager.h"
#include "platform/prompts/Prompts.h"
#include "reservations/VQNReservationDepositProduct.h"
#include "reservations/VQNReservationDepositProductAttribute.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "staff/VQGuiderDao.h"

#include <QJsonValue>
#include <QLocale>
#include <QMap>

#include <algorithm>
#include <optional>

namespace {

using Attribute = VQNItemAssist::Attribute;

QString caption()
{
    return VQInternationalControl::localizedText(QStringLiteral("备注"));
}

// A surcharge stored as a number keeps its shortest text.
QString priceText(const QJsonValue& price)
{
    if (price.isDouble())
        return QString::number(price.toDouble(), 'g', QLocale::FloatingPointShortest);
    return price.toString();
}

QList<Attribute> attributesOf(const QList<QJsonObject>& entries)
{
    QList<Attribute> result;
    for (const QJsonObject& entry : entries)
        result.append({entry.value(QStringLiteral("name")).toString(), priceText(entry.value(QStringLiteral("price")))});
    return result;
}

QString attributeList(const QList<Attribute>& attributes, QChar separator)
{
    QString text(QLatin1String(""));
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        text += attributes.at(i).first;
        if (attributes.at(i).second != QLatin1String("0"))
            text += QStringLiteral("(+%1)").arg(attributes.at(i).second);
        if (i + 1 < attributes.size())
            text += separator;
    }
    return text;
}

QString withoutCaption(QString text)
{
    const QString prefix = caption() + QStringLiteral(": ");
    text.remove(prefix);
    return text;
}

} // namespace

QString VQNItemAssist::remarkText(const QString& remarks, const QList<Attribute>& attributes)
{
    const QString list = attributeList(attributes, QLatin1Char(','));
    QString text = list.isEmpty() ? QString(QLatin1String("")) : caption() + QStringLiteral(": ") + list;
    if (!remarks.isEmpty()) {
        if (list.isEmpty())
            text = caption() + QStringLiteral(": ") + remarks;
        else
            text += QLatin1Char(',') + remarks;
    }
    return text;
}

QString VQNItemAssist::getRemarkStringFromItem(const VQItem& item)
{
    return remarkText(item.remark, attributesOf(item.existingRemark));
}

QString VQNItemAssist::getRemarkStringFromItemWrap(const VQItem& item)
{
    QString text = attributeList(attributesOf(item.existingRemark), QLatin1Char('\n'));
    if (!item.remark.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += item.remark;
    }
    return text;
}

QString VQNItemAssist::getRemarkStringWithoutTitleFromItem(const VQItem& item)
{
    return withoutCaption(getRemarkStringFromItem(item));
}

QString VQNItemAssist::getRemarkStringWithoutTitleFromItemWrap(const VQItem& item)
{
    return withoutCaption(getRemarkStringFromItemWrap(item));
}

QString VQNItemAssist::getRemarkStringFromRemarks(const QString& remarks, const QList<QJsonObject>& selectedRemarks)
{
    return remarkText(remarks, attributesOf(selectedRemarks));
}

QString VQNItemAssist::getRemarkStringFromRemarks(const QString& remarks,
                                                  const QList<std::shared_ptr<VQProductAttribute>>& attributes)
{
    return getRemarkStringFromRemarks<VQProductAttribute>(remarks, attributes);
}

QString VQNItemAssist::getExistingRemark(const QList<QVariantMap>& attributes)
{
    QList<Attribute> list;
    for (const QVariantMap& entry : attributes)
        list.append({entry.value(QStringLiteral("attributeName")).toString(),
                     entry.value(QStringLiteral("attributeValue")).toString()});
    return attributeList(list, QLatin1Char(','));
}

QString VQNItemAssist::getAttributeStringFromItem(VQItem& item)
{
    std::shared_ptr<VQProduct> product = item.product();
    if (!product)
        product = VQProductDao::findByUid(item.productUid);
    if (!product)
        return QString(QLatin1String(""));
    return VQNProductAssist::getProductAttributesWithProduct(*product);
}

QString VQNItemAssist::getGuiderInfoWithItem(const VQItem& item)
{
    QString text(QLatin1String(""));
    if (!item.guiderUids)
        return text;
    for (const std::int64_t uid : *item.guiderUids) {
        const auto guider = VQGuiderDao::findByUid(uid);
        if (!guider)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += guider->name;
    }
    return text;
}

// ------------------------------------------------------------ working copies

std::shared_ptr<VQNItem> VQNItemAssist::getNItemWithProduct(const std::shared_ptr<VQProduct>& product,
                                                            const platform::Decimal& sellPrice)
{
    auto copy = std::make_shared<VQNItem>();
    copy->itemUid = 0;
    copy->originalQuantity = 0;
    copy->quantity = 1;
    copy->unitPrice = sellPrice;
    copy->netAmount = platform::Decimal::zero();
    copy->discount = platform::Decimal(100);
    copy->promotionRuleUid = 0;
    copy->promotionUid = 0;
    copy->product = product;
    copy->order = 0;
    return copy;
}

std::shared_ptr<VQNItem> VQNItemAssist::getNItemWithProduct(const std::shared_ptr<VQProduct>& product, double quantity,
                                                            const platform::Decimal& sellPrice)
{
    auto copy = getNItemWithProduct(product, sellPrice);
    copy->quantity = quantity;
    return copy;
}

std::shared_ptr<VQNItem> VQNItemAssist::getNItemWithItem(VQItem& item)
{
    auto copy = std::make_shared<VQNItem>();
    copy->itemUid = item.uid;
    copy->unitPrice = item.productSellingPrice;
    copy->originalQuantity = item.quantity;
    copy->quantity = item.quantity;
    copy->netAmount = item.netAmount;
    copy->discount = item.discount;
    copy->promotionRuleUid = item.promotionRuleUid;
    copy->promotionUid = item.promotionUid;
    copy->groupBatchUId = item.groupBatchUId;
    copy->order = item.order;
    copy->product = item.product();
    if (!copy->product)
        copy->product = VQProductDao::findByUid(item.productUid);

    QList<std::shared_ptr<VQProductAttribute>> attributes;
    for (const QJsonObject& entry : item.existingRemark) {
        auto attribute = std::make_shared<VQProductAttribute>();
        attribute->uid = foundation::longLongValue(entry.value(QStringLiteral("id")));
        attribute->attributeGroup = foundation::textValue(entry.value(QStringLiteral("group")));
        attribute->attributeName = foundation::textValue(entry.value(QStringLiteral("name")));
        attribute->attributeValue = foundation::textValue(entry.value(QStringLiteral("price")));
        attribute->packageUid = foundation::longLongValue(entry.value(QStringLiteral("packageUid")));
        attributes.append(attribute);
    }
    if (!attributes.isEmpty())
        copy->productAttributes = attributes;

    copy->remarks = item.remark;
    copy->guiderUids = item.guiderUids;
    copy->guidersCommissionData = item.guidersCommissionData;
    return copy;
}

bool VQNItemAssist::canBuyWithNItem(const VQNItem& item, std::int64_t productDetailEntranceType,
                                    const VQOrderManager& orderManager, std::int64_t modeStatus)
{
    const double requested = productDetailEntranceType != 0 ? item.quantity - item.originalQuantity : item.quantity;
    const auto order = orderManager.getOrder();
    bool allowed = true;
    if (item.product) {
        const double inOrder = VQNOrderAssist::getOrderProductQuantity(item.product->uid, order.get());
        allowed = VQNOrderAssist::canBuy(*item.product, modeStatus == 1, requested, inOrder, order.get());
    }
    if (allowed)
        return true;
    platform::Prompts::Alert alert;
    alert.title = QString();
    alert.message = VQInternationalControl::localizedText(QStringLiteral("该商品库存不足，无法购买"));
    alert.buttons = {{VQInternationalControl::localizedText(QStringLiteral("OK")), platform::Prompts::ButtonStyle::Default}};
    platform::Prompts::shared().alert(alert, [](int) {});
    return false;
}

void VQNItemAssist::refreshPassProductWithMember(const VQMember* member,
                                                 const QList<std::shared_ptr<VQCustomerPassProduct>>& customerPassProducts)
{
    QList<std::shared_ptr<VQCustomerPassProduct>> usable;
    QMap<std::int64_t, std::shared_ptr<VQPassProduct>> definitions;
    if (member) {
        const auto loaded = VQProductLoader::getPassProducts();
        for (const auto& owned : customerPassProducts) {
            if (!owned || owned->customerUid == 0)
                continue;
            const auto definition = std::find_if(loaded.begin(), loaded.end(), [&](const auto& passProduct) {
                return passProduct && passProduct->uid == owned->passProductUid;
            });
            if (definition == loaded.end() || owned->availableTimes <= 0)
                continue;
            usable.append(owned);
            definitions.insert(owned->passProductUid, *definition);
        }
    }
    VQPassProductManager::setAvailableCustomerPassProductList(usable);
    VQPassProductManager::setBuyPassProductMap(definitions);
}

// ------------------------------------------------------- discount bookkeeping

bool VQNItemAssist::isPointByDiscountRateWithItem(const VQItem& item)
{
    static const QStringList codes = {
        QStringLiteral("ITEM_MANUAL_DISCOUNT"), QStringLiteral("PROMOTION_PRODUCT_DISCOUNT"),
        QStringLiteral("CUSTOMER_DISCOUNT"),    QStringLiteral("ENTIRE_DISCOUNT"),
        QStringLiteral("PROMOTION_GIFT"),
    };
    return std::any_of(item.discountTypes.begin(), item.discountTypes.end(),
                       [](const QString& code) { return codes.contains(code); });
}

bool VQNItemAssist::hasDiscountType(const QString& discountType, const QStringList& discountTypes)
{
    return discountTypes.contains(discountType);
}

void VQNItemAssist::removeDiscountType(const QString& discountType, QStringList& discountTypes)
{
    discountTypes.removeAll(discountType);
}

void VQNItemAssist::removeDiscountType(const QString& discountType,
                                       QList<std::shared_ptr<VQDiscountDetail>>& discountDetails)
{
    discountDetails.removeIf([&](const auto& detail) { return detail && detail->discountType == discountType; });
}

// ------------------------------------------------------- lines without a cart

std::shared_ptr<VQItem> VQNItemAssist::createCustomerGiftItemFromProduct(const std::shared_ptr<VQProduct>& product,
                                                                          double quantity, const VQMember* member)
{
    auto line = std::make_shared<VQItem>();
    line->quantity = quantity;
    line->netAmount = platform::Decimal::zero();
    line->netProfit = platform::Decimal::zero();
    line->discount = platform::Decimal(100);
    line->setProduct(product);
    if (product) {
        line->isPoint = product->isPoint;
        line->productUid = product->uid;
        line->productName = VQNProductAssist::getFulLProductNameWithProduct(*product);
        line->productBuyingPrice = product->buyingPrice;
        line->productSellingPrice = product->sellingPrice;
        line->productMemberPrice = product->memberPrice;
        line->productIsMemberDiscount = product->isMemberDiscount;
    }
    line->memberDiscount = member ? member->discount : platform::Decimal(100);
    line->orderUid = VQNRandomDigitManager::simpleRandomDigit();
    line->discountType = 0;
    return line;
}

QList<std::shared_ptr<VQItem>> VQNItemAssist::groupingComboPromotionResults(const QList<std::shared_ptr<VQItem>>& items)
{
    QList<std::int64_t> groups;
    for (const auto& line : items)
        if (line && !groups.contains(line->comboGroupUid))
            groups.append(line->comboGroupUid);
    QList<std::shared_ptr<VQItem>> grouped;
    for (const std::int64_t group : groups)
        for (const auto& line : items)
            if (line && line->comboGroupUid == group)
                grouped.append(line);
    return grouped;
}

namespace vqnitemassist_detail {

// A reserved figure as a decimal; an empty or unreadable text counts as 0.
platform::Decimal reservedFigure(const QString& text)
{
    const platform::Decimal figure = platform::Decimal::fromString(text.trimmed());
    return figure.isNaN() ? platform::Decimal::zero() : figure;
}

// The line dictionaries of reserved attributes: "id" the catalogue
// attribute's uid, "price" "0" and "packageUid" "" when missing.
QList<QJsonObject> reservedAttributeDicts(
    const std::optional<QList<std::shared_ptr<VQNReservationDepositProductAttribute>>>& attributes)
{
    QList<QJsonObject> dicts;
    if (!attributes)
        return dicts;
    for (const auto& attribute : *attributes) {
        if (!attribute)
            continue;
        dicts.append(QJsonObject{
            {QStringLiteral("id"), attribute->productAttributeUid},
            {QStringLiteral("group"), attribute->attributeGroup},
            {QStringLiteral("name"), attribute->attributeName},
            {QStringLiteral("price"), attribute->attributeValue.isEmpty() ? QStringLiteral("0") : attribute->attributeValue},
            {QStringLiteral("packageUid"), attribute->packageUid.isNull() ? QString(QLatin1String("")) : attribute->packageUid},
        });
    }
    return dicts;
}

} // namespace vqnitemassist_detail

QList<std::shared_ptr<VQItem>> VQNItemAssist::itemsByOrderUid(
    std::int64_t orderUid, const QList<std::shared_ptr<VQNReservationDepositProduct>>& reservationDepositProducts)
{
    using vqnitemassist_detail::reservedFigure;
    QList<std::shared_ptr<VQItem>> lines;
    for (const auto& reserved : reservationDepositProducts) {
        if (!reserved)
            continue;
        const auto product = VQProductDao::findByUid(reserved->productUid.toLongLong());
        if (!product)
            continue;
        auto line = std::make_shared<VQItem>();
        line->orderUid = orderUid;
        line->uid = VQNRandomDigitManager::simpleRandomDigit();
        line->quantity = reserved->quantity.toDouble();
        line->productUid = product->uid;
        line->setProduct(product);
        line->productName = product->name;
        line->productBuyingPrice = product->buyingPrice;
        line->productSellingPrice = product->sellingPrice;
        line->productMemberPrice = product->memberPrice;

        platform::Decimal amount = reservedFigure(reserved->appointAmount);
        platform::Decimal discount = reservedFigure(reserved->appointDiscount);
        if (discount.isZero())
            discount = platform::Decimal(100);
        if (amount.isZero())
            amount = line->productSellingPrice * foundation::toDecimalNumber(line->quantity) * discount
                / platform::Decimal(100);
        line->netAmount = amount;
        line->discount = discount;
        line->remark = reserved->remarks;
        line->existingRemark = vqnitemassist_detail::reservedAttributeDicts(reserved->attributes);
        lines.append(line);
    }
    return lines;
}
