#include "sale/cart/VQItem.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBResultSet.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "core/neighbours/VQGuiderCommissionDao.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/money/DecimalHelpers.h"
#include "members/VQMember.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/cart/VQNCustomerPriceManager.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQTicketTagControl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <cmath>

Q_LOGGING_CATEGORY(lcSaleItem, "ledrix.sale.item")

namespace vqitem_detail {

using I = VQItem;
using namespace storeoptionrecord;

// The plain columns; the JSON, list and package columns are read and written
// by hand below. `order` and the screen states are not stored.
const std::array<Field<I>, 29> kFields = {{
    uidField("uid", &I::uid),
    realField("quantity", &I::quantity),
    decimalField("net_amount", &I::netAmount),
    decimalField("net_profit", &I::netProfit),
    decimalField("discount", &I::discount),
    decimalField("member_discount", &I::memberDiscount),
    uidField("order_uid", &I::orderUid),
    uidField("product_uid", &I::productUid),
    textField("product_name", &I::productName),
    decimalField("product_buying_price", &I::productBuyingPrice),
    decimalField("product_selling_price", &I::productSellingPrice),
    decimalField("e_shop_sell_price", &I::eShopSellPrice),
    decimalField("product_member_price", &I::productMemberPrice),
    flagField("product_is_member_discount", &I::productIsMemberDiscount),
    flagField("is_point", &I::isPoint),
    flagField("is_no_code_product", &I::isNoCodeProduct),
    uidField("promotion_uid", &I::promotionRuleUid),
    uidField("promotionuid", &I::promotionUid),
    textField("remark", &I::remark),
    uidField("guider", &I::guiderUid),
    flagField("orderGuideStatus", &I::orderGuideStatus),
    uidField("combo_group_uid", &I::comboGroupUid),
    uidField("group_batch_uid", &I::groupBatchUId),
    flagField("is_point_exchange", &I::isPointExchange),
    decimalField("pointExchangeOneProduct", &I::pointExchangeOneProduct),
    int32Field("serving_flag", &I::flag),
    decimalField("taxFeeRate", &I::taxFeeRate),
    decimalField("taxFee", &I::taxFee),
    uidField("promotionPassProductUid", &I::promotionPassProductUid),
}};

// A JSON text of the expected top level, parsed leniently (a fragment such
// as a bare number is no array and no object either way).
std::optional<QJsonDocument> parsed(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

QString compact(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace vqitem_detail

VQItem::VQItem(DBResultSet& rs, DBConnection& db)
    : customerPassProductCost(std::nullopt)
{
    using namespace vqitem_detail;
    readFields<VQItem>(*this, rs, std::span<const Field<I>>(kFields));

    existingRemark = existingRemarkFromText(rs.stringForColumn(QStringLiteral("existing_remark")));

    if (const auto types = parsed(rs.stringForColumn(QStringLiteral("discount_types"))); types && types->isArray()) {
        for (const QJsonValue& code : types->array())
            discountTypes.append(code.toString());
    }
    if (const auto details = parsed(rs.stringForColumn(QStringLiteral("discount_details")));
        details && details->isArray()) {
        for (const QJsonValue& element : details->array())
            discountDetails.append(VQDiscountDetail::fromJsonData(element.toObject()));
    }
    if (const auto cost = parsed(rs.stringForColumn(QStringLiteral("customerPassProductCost")));
        cost && cost->isObject())
        customerPassProductCost = cost->object();

    const QString guiders = rs.stringForColumn(QStringLiteral("guiderUids"));
    if (!guiders.isEmpty())
        guiderUids = VQTicketTagControl::transFormTagUidListWithTagUidStringFormat(guiders);

    package = VQItemPackage::comboPackageTransformFromJson(rs.stringForColumn(QStringLiteral("package")));
    guidersCommissionData = VQGuiderCommissionDao::findByItemUid(uid, db);
}

QList<QJsonObject> VQItem::existingRemarkFromText(const QString& text)
{
    QList<QJsonObject> entries;
    if (text.isEmpty())
        return entries;
    if (const auto document = vqitem_detail::parsed(text); document && document->isArray()) {
        for (const QJsonValue& element : document->array())
            entries.append(element.toObject());
        std::stable_sort(entries.begin(), entries.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(QStringLiteral("id")).toInteger() < b.value(QStringLiteral("id")).toInteger();
        });
        return entries;
    }
    // The older form: attribute names only.
    for (const QString& name : text.split(QLatin1Char(','))) {
        entries.append(QJsonObject{{QStringLiteral("group"), QStringLiteral("标签")},
                                   {QStringLiteral("name"), name},
                                   {QStringLiteral("price"), QStringLiteral("0")},
                                   {QStringLiteral("id"), 0},
                                   {QStringLiteral("packageUid"), 0}});
    }
    return entries;
}

std::shared_ptr<VQProduct> VQItem::product()
{
    if (!product_ && isNoCodeProduct) {
        // Sold without a code: the product exists only in this line.
        auto made = std::make_shared<VQProduct>();
        made->uid = productUid;
        made->buyingPrice = productBuyingPrice;
        product_ = std::move(made);
    }
    return product_;
}

QJsonObject VQItem::productData() const
{
    return {{QStringLiteral("uid"), static_cast<qint64>(productUid)},
            {QStringLiteral("createdDatetime"), QStringLiteral("1970-01-01 00:00:00")},
            {QStringLiteral("updatedDatetime"), QStringLiteral("1970-01-01 00:00:00")}};
}

QJsonObject VQItem::promotionRuleData() const
{
    return {{QStringLiteral("ruleUid"), static_cast<qint64>(promotionRuleUid)},
            {QStringLiteral("uid"), static_cast<qint64>(promotionUid)},
            {QStringLiteral("startDatetime"), QStringLiteral("1970-01-01 00:00:00")},
            {QStringLiteral("endDatetime"), QStringLiteral("1970-01-01 00:00:00")}};
}

std::shared_ptr<VQItem> VQItem::copy() const
{
    auto result = std::make_shared<VQItem>(*this);
    if (product_)
        result->product_ = std::make_shared<VQProduct>(*product_);
    else
        result->product(); // a no-code line's own product
    if (package)
        result->package = package->copy();
    for (auto& detail : result->discountDetails) {
        if (detail)
            detail = detail->copy();
    }
    for (auto& commission : result->guidersCommissionData) {
        if (commission)
            commission = commission->copy();
    }
    result->spiltFlag = false;
    return result;
}

QVariantMap VQItem::rowValues() const
{
    using namespace vqitem_detail;
    QVariantMap values;
    writeRow<VQItem>(*this, values, std::span<const Field<I>>(kFields));

    QJsonArray remarks;
    for (const QJsonObject& entry : existingRemark)
        remarks.append(entry);
    values.insert(QStringLiteral("existing_remark"), compact(remarks));
    values.insert(QStringLiteral("discount_types"), compact(QJsonArray::fromStringList(discountTypes)));
    QJsonArray details;
    for (const auto& detail : discountDetails) {
        if (detail)
            details.append(detail->toJsonData());
    }
    values.insert(QStringLiteral("discount_details"), compact(details));
    values.insert(QStringLiteral("customerPassProductCost"),
                  customerPassProductCost
                      ? QVariant(QString::fromUtf8(QJsonDocument(*customerPassProductCost).toJson(QJsonDocument::Compact)))
                      : QVariant());
    values.insert(QStringLiteral("guiderUids"),
                  guiderUids ? QVariant(VQTicketTagControl::transFormTagUidStringFormatWithTagUidList(*guiderUids)) : QVariant());
    values.insert(QStringLiteral("package"), package ? QVariant(package->toJsonString()) : QVariant());
    return values;
}

// ---- Merge rules

namespace vqitem_detail {

std::int64_t attributeId(const QJsonObject& entry)
{
    const QJsonValue id = entry.value(QStringLiteral("id"));
    return id.isString() ? id.toString().toLongLong() : id.toInteger();
}

bool sameRemark(const VQItem& a, const VQItem& b)
{
    if (a.remark.isNull())
        return b.remark.isNull();
    return !b.remark.isNull() && a.remark == b.remark;
}

bool sameAttributes(const VQItem& a, const VQItem& b)
{
    if (a.existingRemark.size() != b.existingRemark.size())
        return false;
    for (qsizetype i = 0; i < a.existingRemark.size(); ++i) {
        if (attributeId(a.existingRemark.at(i)) != attributeId(b.existingRemark.at(i)))
            return false;
    }
    return true;
}

bool samePassCost(const VQItem& a, const VQItem& b)
{
    const bool aHas = a.customerPassProductCost && !a.customerPassProductCost->isEmpty();
    const bool bHas = b.customerPassProductCost && !b.customerPassProductCost->isEmpty();
    if (!aHas)
        return !bHas;
    return bHas && *a.customerPassProductCost == *b.customerPassProductCost;
}

bool sameCommission(const VQGuiderCommission& a, const VQGuiderCommission& b)
{
    return a.guiderUid == b.guiderUid && a.guiderName == b.guiderName && a.guiderJobNumber == b.guiderJobNumber
        && a.guiderType == b.guiderType && a.appendMode == b.appendMode;
}

bool sameCommissions(const VQItem& a, const VQItem& b)
{
    if (a.guidersCommissionData.size() != b.guidersCommissionData.size())
        return false;
    for (qsizetype i = 0; i < a.guidersCommissionData.size(); ++i) {
        const auto& x = a.guidersCommissionData.at(i);
        const auto& y = b.guidersCommissionData.at(i);
        if (!x || !y ? x != y : !sameCommission(*x, *y))
            return false;
    }
    return true;
}

} // namespace vqitem_detail

bool VQItem::isEqualToItem(const VQItem& other) const
{
    using namespace vqitem_detail;
    return productUid == other.productUid && promotionPassProductUid == other.promotionPassProductUid
        && promotionRuleUid == other.promotionRuleUid && promotionUid == other.promotionUid
        && groupBatchUId == other.groupBatchUId && comboGroupUid == other.comboGroupUid
        && productSellingPrice == other.productSellingPrice && discount == other.discount
        && isPointExchange == other.isPointExchange && sameRemark(*this, other) && sameAttributes(*this, other)
        && samePassCost(*this, other) && sameCommissions(*this, other);
}

bool VQItem::isEqualToItemForManual(const VQItem& other) const
{
    using namespace vqitem_detail;
    return productUid == other.productUid && promotionPassProductUid == other.promotionPassProductUid
        && productSellingPrice == other.productSellingPrice && discount == other.discount
        && sameRemark(*this, other) && sameAttributes(*this, other) && sameCommissions(*this, other);
}

bool VQItem::isEqualToItemWithOutComboGroupUid(const VQItem& other) const
{
    using namespace vqitem_detail;
    return productUid == other.productUid && promotionRuleUid == other.promotionRuleUid
        && promotionUid == other.promotionUid && promotionPassProductUid == other.promotionPassProductUid
        && productSellingPrice == other.productSellingPrice && discount == other.discount
        && isPointExchange == other.isPointExchange && sameRemark(*this, other) && sameAttributes(*this, other)
        && samePassCost(*this, other);
}

bool VQItem::isEqualToItemForLockComboGroup(const VQItem& other) const
{
    using namespace vqitem_detail;
    return productUid == other.productUid && comboGroupUid == other.comboGroupUid && sameRemark(*this, other)
        && sameAttributes(*this, other);
}

bool VQItem::isEqualRemarksToItem(const VQItem& other) const
{
    using namespace vqitem_detail;
    return productUid == other.productUid && sameRemark(*this, other)
        && promotionPassProductUid == other.promotionPassProductUid && sameAttributes(*this, other);
}

// ---- Prices, discounts and predicates

std::shared_ptr<VQProduct> VQItem::lineProduct()
{
    if (auto own = product())
        return own;
    product_ = VQProductDao::findByUid(productUid);
    return product_;
}

bool VQItem::isPromotion()
{
    if (promotionUid != 0)
        return true;
    if (productSellingPrice.isNaN())
        productSellingPrice = platform::Decimal::zero();
    const platform::Decimal full = productSellingPrice * foundation::toDecimalNumber(quantity);
    return !netAmount.isNaN() && netAmount < full;
}

platform::Decimal VQItem::fetchProductMemberPriceWithCategoryUid(std::int64_t categoryUid)
{
    const auto found = lineProduct();
    if (!found)
        return platform::Decimal::zero();
    return VQNCustomerPriceManager::customerPriceWithProduct(*found, categoryUid);
}

std::shared_ptr<VQCustomerPriceExt> VQItem::fetchProductMemberPriceWithMember(const VQMember* member,
                                                                             const QList<std::shared_ptr<VQItem>>&)
{
    const auto found = lineProduct();
    if (!found)
        return nullptr;
    return VQNCustomerPriceManager::customerPriceWithProduct(*found, member);
}

platform::Decimal VQItem::getItemCustomerDiscount(const VQMember& member)
{
    const platform::Decimal hundred(100);
    if (VQNTradeVersionControl::isWhosesaleVersion()) {
        const auto found = lineProduct();
        const platform::Decimal price2 = found ? found->sellPrice2 : platform::Decimal::notANumber();
        if (price2.isNaN() || price2.isZero())
            return member.discount;
        const auto customer = VQNCustomerPriceManager::customerPriceWithProduct(*found, &member);
        if (!customer || customer->price.isNaN())
            return member.discount;
        productMemberPrice = customer->price;
        platform::Decimal rate = productMemberPrice / price2 * hundred;
        if (rate == hundred)
            return member.discount;
        productMemberPrice = fetchProductMemberPriceWithCategoryUid(member.categoryUid());
        if (!productMemberPrice.isZero()) {
            // Without a selling price there is no rate to tell: the member's own discount.
            if (productSellingPrice.isNaN() || productSellingPrice.isZero())
                return member.discount;
            rate = productMemberPrice / productSellingPrice * hundred;
        }
        return rate;
    }
    if (productIsMemberDiscount || productSellingPrice.isZero())
        return member.discount;
    productMemberPrice = fetchProductMemberPriceWithCategoryUid(member.categoryUid());
    if (!productMemberPrice.isZero())
        return productMemberPrice / productSellingPrice * hundred;
    return platform::Decimal::fromString(member.memberDiscount());
}

void VQItem::refrshItemDiscount()
{
    const platform::Decimal hundred = foundation::toDecimalNumber(100.0);
    platform::Decimal rate = hundred;
    for (const auto& detail : discountDetails) {
        if (detail)
            rate = rate * foundation::toDecimalNumber(detail->discountRate.doubleValue()) / hundred;
    }
    discount = foundation::notRounding(rate, platform::Decimal::RoundingMode::Bankers, 5);
}

platform::Decimal VQItem::existingRemarkWithPrice() const
{
    platform::Decimal sum;
    for (const QJsonObject& entry : existingRemark) {
        const QJsonValue price = entry.value(QStringLiteral("price"));
        sum = sum
            + (price.isDouble() ? platform::Decimal::fromString(
                   QString::number(price.toDouble(), 'g', QLocale::FloatingPointShortest))
                                : platform::Decimal::fromString(price.toString()));
    }
    return sum;
}

bool VQItem::hasEShopSellPrice() const
{
    return !eShopSellPrice.isNaN() && !eShopSellPrice.isZero();
}

bool VQItem::hasDiscountPrice() const
{
    platform::Decimal sum;
    for (const auto& detail : discountDetails) {
        if (detail)
            sum = sum + detail->discountAmount;
    }
    return !sum.isZero();
}

bool VQItem::hasRemarks() const
{
    return !VQNItemAssist::getRemarkStringFromItem(*this).isEmpty();
}

bool VQItem::hasExtendInfo()
{
    const auto found = lineProduct();
    return found && !VQNProductAssist::getProductAttributesWithProduct(*found).isEmpty();
}

bool VQItem::hasGradientSpecialProduct() const
{
    return std::any_of(discountDetails.begin(), discountDetails.end(), [](const auto& detail) {
        return detail && detail->discountType == QLatin1String("PROMOTION_GRADIENT_DISCOUNT")
            && detail->discountRate == platform::Decimal(100);
    });
}

bool VQItem::hasGuiders() const
{
    return hasGuidersWithDisplayTypeHistory(false);
}

bool VQItem::hasGuidersWithDisplayTypeHistory(bool history) const
{
    if (history || !VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion())
        return guiderUids && !guiderUids->isEmpty();
    return !guidersCommissionData.isEmpty();
}

// ---- JSON form

namespace vqitem_detail {

QString shortestText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A decimal as a JSON number; a value not set is null, which reads back as absent.
QJsonValue number(const platform::Decimal& value)
{
    return value.isNaN() ? QJsonValue(QJsonValue::Null) : QJsonValue(value.doubleValue());
}

QJsonValue numberOrZero(const platform::Decimal& value)
{
    return value.isNaN() ? QJsonValue(0) : QJsonValue(value.doubleValue());
}

QString digits(std::int64_t value)
{
    return QString::number(value);
}

// Reads a line dictionary; the first value that cannot stand refuses the
// whole line.
class LineReader {
public:
    explicit LineReader(const QJsonObject& json) : json_(json) {}

    QString refusal;

    bool has(const char* key) const
    {
        const QJsonValue value = json_.value(QLatin1String(key));
        return !value.isUndefined() && !value.isNull();
    }

    std::int64_t uid(const char* key)
    {
        return uidOf(json_.value(QLatin1String(key)), key);
    }

    std::int64_t uidOf(const QJsonValue& value, const char* key)
    {
        if (value.isUndefined() || value.isNull())
            return 0;
        if (value.isString()) {
            bool ok = false;
            const std::int64_t parsed = value.toString().trimmed().toLongLong(&ok);
            if (!ok)
                refuse(key, "is no 64-bit integer");
            return parsed;
        }
        if (value.isDouble()) {
            const double number = value.toDouble();
            // Exact for integers: toInteger reads the stored integer, not a double.
            if (!std::isfinite(number) || number != std::trunc(number) || std::fabs(number) > 9.2e18) {
                refuse(key, "is no 64-bit integer");
                return 0;
            }
            return value.toInteger();
        }
        refuse(key, "is no 64-bit integer");
        return 0;
    }

    // A finite decimal; `absent` when the key is missing.
    platform::Decimal decimal(const char* key, const platform::Decimal& absent)
    {
        const QJsonValue value = json_.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return absent;
        platform::Decimal parsed = platform::Decimal::notANumber();
        if (value.isDouble() && std::isfinite(value.toDouble()))
            parsed = platform::Decimal::fromString(shortestText(value.toDouble()));
        else if (value.isString())
            parsed = platform::Decimal::fromString(value.toString());
        if (parsed.isNaN())
            refuse(key, "is no finite number");
        return parsed;
    }

    double real(const char* key)
    {
        const QJsonValue value = json_.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return 0;
        double parsed = std::nan("");
        if (value.isDouble())
            parsed = value.toDouble();
        else if (value.isString())
            parsed = platform::Decimal::fromString(value.toString()).doubleValue();
        if (!std::isfinite(parsed))
            refuse(key, "is no finite number");
        return parsed;
    }

    void refuse(const char* key, const char* why)
    {
        if (refusal.isEmpty())
            refusal = QStringLiteral("%1 %2").arg(QLatin1String(key), QLatin1String(why));
    }

private:
    const QJsonObject& json_;
};

} // namespace vqitem_detail

QJsonObject VQItem::toJsonData()
{
    using namespace vqitem_detail;
    QJsonArray remarks;
    for (QJsonObject entry : existingRemark) {
        const QJsonValue price = entry.value(QStringLiteral("price"));
        if (price.isString())
            entry.insert(QStringLiteral("price"), platform::Decimal::fromString(price.toString()).doubleValue());
        remarks.append(entry);
    }
    if (remark.isEmpty())
        remark = QStringLiteral("");
    const QJsonValue eShop = hasEShopSellPrice() ? QJsonValue(eShopSellPrice.doubleValue()) : QJsonValue(0);

    QJsonObject json{
        {QStringLiteral("uid"), digits(uid)},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("netAmount"), number(netAmount)},
        {QStringLiteral("netProfit"), number(netProfit)},
        {QStringLiteral("memberDiscount"), number(memberDiscount)},
        {QStringLiteral("orderUid"), digits(orderUid)},
        {QStringLiteral("productUid"), digits(productUid)},
        {QStringLiteral("productName"), productName.isNull() ? QStringLiteral("") : productName},
        {QStringLiteral("productBuyingPrice"), number(productBuyingPrice)},
        {QStringLiteral("productSellingPrice"), number(productSellingPrice)},
        {QStringLiteral("eShopSellPrice"), eShop},
        {QStringLiteral("productMemberPrice"), number(productMemberPrice)},
        {QStringLiteral("productIsMemberDiscount"), productIsMemberDiscount ? 1 : 0},
        {QStringLiteral("promotionRuleUid"), digits(promotionRuleUid)},
        {QStringLiteral("promotionUid"), digits(promotionUid)},
        {QStringLiteral("remark"), remark},
        {QStringLiteral("existingRemarks"), remarks},
        {QStringLiteral("comboGroupUid"), digits(comboGroupUid)},
        {QStringLiteral("GroupUId"), digits(comboGroupUid)},
        {QStringLiteral("groupBatchUId"), digits(groupBatchUId)},
        {QStringLiteral("flag"), flag},
        {QStringLiteral("taxFeeRate"), numberOrZero(taxFeeRate)},
        {QStringLiteral("taxFee"), numberOrZero(taxFee)},
        {QStringLiteral("promotionPassProductUid"), digits(promotionPassProductUid)},
        {QStringLiteral("discount"), number(discount)},
        {QStringLiteral("discountTypes"), QJsonArray::fromStringList(discountTypes)},
    };
    QJsonArray details;
    for (const auto& detail : discountDetails) {
        if (detail)
            details.append(detail->toJsonData());
    }
    json.insert(QStringLiteral("discountDetails"), details);
    if (customerPassProductCost && !customerPassProductCost->isEmpty())
        json.insert(QStringLiteral("customerPassProductCost"), *customerPassProductCost);
    json.insert(QStringLiteral("specifiedPrice"),
                productSellingPrice.isNaN() || productSellingPrice.isZero() ? QJsonValue(0)
                                                                           : QJsonValue(productSellingPrice.doubleValue()));
    if (guiderUids && !guiderUids->isEmpty()) {
        QJsonArray guiders;
        for (const std::int64_t guider : *guiderUids)
            guiders.append(static_cast<qint64>(guider));
        json.insert(QStringLiteral("guiderUids"), guiders);
    }
    if (package)
        json.insert(QStringLiteral("Package"), package->toJsonString());
    return json;
}

std::shared_ptr<VQItem> VQItem::fromJsonData(const QJsonObject& json)
{
    using namespace vqitem_detail;
    using platform::Decimal;
    LineReader in(json);
    auto item = std::make_shared<VQItem>();
    item->productUid = in.uid("productUid");
    item->uid = in.uid("uid");
    item->quantity = in.real("quantity");
    item->netAmount = in.decimal("netAmount", Decimal::zero());
    item->netProfit = in.decimal("netProfit", Decimal::zero());
    item->discount = in.decimal("discount", Decimal(100));
    item->memberDiscount = in.decimal("memberDiscount", Decimal(100));
    item->orderUid = in.uid("orderUid");
    item->productName = json.value(QStringLiteral("productName")).toString(QStringLiteral(""));
    if (in.has("productBuyingPrice"))
        item->productBuyingPrice = in.decimal("productBuyingPrice", Decimal::zero());
    if (in.has("productSellingPrice"))
        item->productSellingPrice = in.decimal("productSellingPrice", Decimal::zero());
    if (in.has("eShopSellPrice"))
        item->eShopSellPrice = in.decimal("eShopSellPrice", Decimal::zero());
    const Decimal specified = in.decimal("specifiedPrice", Decimal::notANumber());
    item->productMemberPrice = in.decimal("productMemberPrice", Decimal::zero());
    item->promotionRuleUid = in.uid("promotionRuleUid");
    item->promotionUid = in.uid("promotionUid");
    item->comboGroupUid = in.uid("comboGroupUid");
    if (item->comboGroupUid < 1)
        item->comboGroupUid = in.uid("GroupUId");
    item->groupBatchUId = in.uid("groupBatchUId");
    if (item->groupBatchUId < 1)
        item->groupBatchUId = in.uid("GroupBatchUId");
    item->taxFeeRate = in.decimal("taxFeeRate", Decimal::zero());
    item->taxFee = in.decimal("taxFee", Decimal::zero());
    item->promotionPassProductUid = in.uid("promotionPassProductUid");
    QList<std::int64_t> guiders;
    for (const QJsonValue& guider : json.value(QStringLiteral("guiderUids")).toArray())
        guiders.append(in.uidOf(guider, "guiderUids"));

    if (in.refusal.isEmpty() && item->quantity < 0)
        in.refuse("quantity", "is below zero");
    if (in.refusal.isEmpty() && (item->productSellingPrice.isNegative() || specified.isNegative()))
        in.refuse("productSellingPrice", "is below zero");
    if (!in.refusal.isEmpty()) {
        // The product uid only: the rest of a line may carry customer data.
        qCWarning(lcSaleItem).noquote() << "Line of product" << item->productUid << "refused:" << in.refusal;
        return nullptr;
    }

    if (const auto product = VQProductDao::findByUid(item->productUid)) {
        item->productSellingPrice = product->sellingPrice;
        item->productBuyingPrice = product->buyingPrice;
        item->productName = product->name;
    }
    if (!specified.isNaN()) {
        const QJsonValue written = json.value(QStringLiteral("specifiedPrice"));
        item->productSellingPrice = written.isDouble() ? foundation::toDecimalNumber(written.toDouble()) : specified;
    }
    item->productIsMemberDiscount = json.value(QStringLiteral("productIsMemberDiscount")).toVariant().toBool();
    if (json.contains(QStringLiteral("remark")))
        item->remark = json.value(QStringLiteral("remark")).toString(QStringLiteral(""));
    for (const QJsonValue& element : json.value(QStringLiteral("existingRemarks")).toArray()) {
        QJsonObject entry = element.toObject();
        const QJsonValue price = entry.value(QStringLiteral("price"));
        if (price.isDouble())
            entry.insert(QStringLiteral("price"), shortestText(price.toDouble()));
        item->existingRemark.append(entry);
    }
    if (!guiders.isEmpty()) {
        item->guiderUids = guiders;
        item->guiderUid = guiders.first();
    }
    for (const QJsonValue& code : json.value(QStringLiteral("discountTypes")).toArray())
        item->discountTypes.append(code.toString());
    for (const QJsonValue& element : json.value(QStringLiteral("discountDetails")).toArray())
        item->discountDetails.append(VQDiscountDetail::fromJsonData(element.toObject()));
    const QJsonValue cost = json.value(QStringLiteral("customerPassProductCost"));
    item->customerPassProductCost = cost.isObject() ? std::optional<QJsonObject>(cost.toObject()) : std::nullopt;
    item->flag = json.value(QStringLiteral("flag")).toInt();
    if (json.contains(QStringLiteral("Package")))
        item->package = VQItemPackage::comboPackageTransformFromJson(json.value(QStringLiteral("Package")).toString());
    return item;
}
