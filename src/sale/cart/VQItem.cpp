#include "sale/cart/VQItem.h"

#include "catalog/VQProduct.h"
#include "core/database/DBResultSet.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "core/neighbours/VQGuiderCommissionDao.h"
#include "core/options/StoreOptionRecord.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQTicketTagControl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <array>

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
