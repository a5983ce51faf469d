#include "catalog/VQProduct.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/time/DateFormats.h"

#include <array>
#include <initializer_list>

namespace vqproduct_detail {

using namespace storeoptionrecord;
using P = VQProduct;

QDateTime productionDate(const QString& text)
{
    return DateFormats::dateWithFormat(text, DateFormats::dateFormatString());
}

// The cloud's times may carry a fraction ("2021-03-04 05:06:07.0"): the first
// 19 characters are the time; a shorter text is none.
QDateTime timestamp(const QString& text)
{
    if (text.size() <= 18)
        return QDateTime();
    return DateFormats::dateFromString(text.left(19), DateFormats::timestampFormatString());
}

// Fields without a column ("") are set by the constructor: `order` and
// `isPoint` follow rules of their own.
const std::array<Field<P>, 40> kFields = {{
    int64Field("uid", &P::uid),
    textField("name", &P::name),
    textField("pinyin", &P::pinyin),
    textField("code", &P::code),
    textField("desc", &P::desc, "description"),
    textField("cover", &P::cover),
    decimalField("buyingPrice", &P::buyingPrice, "buying_price"),
    decimalField("sellingPrice", &P::sellingPrice, "selling_price"),
    decimalField("memberPrice", &P::memberPrice, "member_price"),
    flagField("enabled", &P::enabled),
    flagField("isMemberDiscount", &P::isMemberDiscount, "is_member_discount"),
    int64Field("typeUid", &P::typeUid, "type_uid"),
    textField("markStatus", &P::markStatus, "mark_status"),
    textField("cookHouse1", &P::cookHouse1, "cook_house_ip1"),
    textField("cookHouse2", &P::cookHouse2, "cook_house_ip2"),
    textField("cookHouse3", &P::cookHouse3, "cook_house_ip3"),
    decimalField("stock", &P::stock),
    decimalField("actualStock", &P::actualStock, "actual_stock"),
    flagField("countStatus", &P::countStatus, "count_status"),
    int64Field("supplierUid", &P::supplierUid, "supplier_uid"),
    int32Field("order", &P::order, ""),
    flagField("isPoint", &P::isPoint, ""),
    flagField("isCaseProduct", &P::isCaseProduct, "is_case_product"),
    textField("preBarcode", &P::preBarcode, "pre_barcode"),
    flagField("isGift", &P::isGift),
    dateField("productionDate", &P::productionDate, &productionDate),
    int32Field("shelfLife", &P::shelfLife),
    decimalField("maxStock", &P::maxStock),
    decimalField("minStock", &P::minStock),
    decimalField("sellPrice2", &P::sellPrice2),
    textField("attribute5", &P::attribute5),
    textField("attribute6", &P::attribute6),
    textField("attribute7", &P::attribute7),
    textField("attribute8", &P::attribute8),
    textField("attribute9", &P::attribute9),
    textField("attribute10", &P::attribute10),
    textField("_description", &P::_description, "description"),
    dateField("createdDatetime", &P::createdDatetime, &timestamp),
    dateField("updatedDatetime", &P::updatedDatetime, &timestamp),
    int32Field("noStock", &P::noStock),
}};

} // namespace vqproduct_detail

VQProduct::VQProduct(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProduct>(*this, rs, vqproduct_detail::kFields);
    // The table's own `order` is not a display order: the lists set it.
    order = kNoOrder;
    // Only 1 is live: 0 is disabled and -1 deleted, which must not read as on sale.
    enabled = rs.intForColumn(QStringLiteral("enabled")) == 1;
    // Points are earned unless the column says otherwise.
    const QString point = rs.stringForColumn(QStringLiteral("is_point"));
    isPoint = point.isEmpty() || rs.intForColumn(QStringLiteral("is_point")) != 0;
}

std::shared_ptr<VQProduct> VQProduct::copyWithZone() const
{
    auto copy = std::make_shared<VQProduct>(*this);
    copy->setIsSelected(false);
    return copy;
}

QJsonObject VQProduct::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProduct>(*this, json, vqproduct_detail::kFields);
    json.insert(QStringLiteral("minSellingPrice"),
                minSellingPrice ? QJsonValue(minSellingPrice->stringValue()) : QJsonValue());
    json.insert(QStringLiteral("maxSellingPrice"),
                maxSellingPrice ? QJsonValue(maxSellingPrice->stringValue()) : QJsonValue());
    return json;
}

bool VQProduct::routesToKitchenPrinter(int slot) const
{
    switch (slot) {
    case 1:
        return isKitchenMark(cookHouse1);
    case 2:
        return isKitchenMark(cookHouse2);
    case 3:
        return isKitchenMark(cookHouse3);
    default:
        return false;
    }
}

QStringList VQProduct::freeAttributes() const
{
    QStringList texts;
    for (const QString* text : {&markStatus, &cookHouse1, &cookHouse2}) {
        if (isFreeAttribute(*text))
            texts << *text;
    }
    return texts;
}

QString VQProduct::sku() const
{
    return isFreeAttribute(cookHouse3) ? cookHouse3 : QString();
}

bool VQProduct::isKitchenMark(const QString& text)
{
    return text.compare(QStringLiteral("y"), Qt::CaseInsensitive) == 0;
}

bool VQProduct::isFreeAttribute(const QString& text)
{
    return !text.isEmpty() && !isKitchenMark(text) && text.compare(QStringLiteral("n"), Qt::CaseInsensitive) != 0;
}

QString VQProduct::preBarcodeForBarcode(const QString& barcode)
{
    const qsizetype last = barcode.lastIndexOf(QLatin1Char('-'));
    if (last < 0)
        return QString();
    return barcode.left(last + 1);
}
