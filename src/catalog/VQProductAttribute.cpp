#include "catalog/VQProductAttribute.h"

#include "catalog/CatalogDatabase.h"
#include "catalog/VQFlavorProductDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/json/JsonHelpers.h"
#include "sale/VQNProductAssist.h"

#include <QJsonValue>

#include <algorithm>
#include <array>
#include <vector>

namespace vqproductattribute_detail {

using namespace storeoptionrecord;
using A = VQProductAttribute;

// `isDefault` is read as a flag by the constructor.
const std::array<Field<A>, 7> kFields = {{
    int64Field("uid", &A::uid),
    textField("attributeGroup", &A::attributeGroup, "attribute_group"),
    textField("attributeName", &A::attributeName, "attribute_name"),
    textField("attributeValue", &A::attributeValue, "attribute_value"),
    int64Field("packageUid", &A::packageUid),
    int32Field("isDefault", &A::isDefault, ""),
    int32Field("sortValue", &A::sortValue),
}};

QJsonValue text(const QString& value)
{
    return value.isNull() ? QJsonValue(QStringLiteral("")) : QJsonValue(value);
}

} // namespace vqproductattribute_detail

VQProductAttribute::VQProductAttribute(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductAttribute>(*this, rs, vqproductattribute_detail::kFields);
    isDefault = rs.boolForColumn(QStringLiteral("isDefault")) ? 1 : 0;
}

std::shared_ptr<VQProductAttribute> VQProductAttribute::copyWithZone() const
{
    auto copy = std::make_shared<VQProductAttribute>();
    copy->uid = uid;
    copy->attributeGroup = attributeGroup;
    copy->attributeName = attributeName;
    copy->attributeValue = attributeValue;
    copy->packageUid = packageUid;
    copy->isDefault = isDefault;
    copy->sortValue = sortValue;
    return copy;
}

std::shared_ptr<VQProduct> VQProductAttribute::linkProduct()
{
    if (!linkProduct_) {
        catalogdb::read([&](DBConnection& db) {
            if (const auto flavor = VQFlavorProductDao::findByID(uid, db))
                linkProduct_ = VQProductDao::findByUid(flavor->productUid, db);
        });
    }
    return linkProduct_;
}

bool VQProductAttribute::canChoose()
{
    const auto product = linkProduct();
    bool limited = false;
    if (product && product->stock <= platform::Decimal::zero())
        catalogdb::read([&](DBConnection& db) { limited = VQNProductAssist::isSellStateWithProductUid(product->uid, db); });
    canChoose_ = !limited;
    return canChoose_;
}

QJsonObject VQProductAttribute::toJsonData() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductAttribute>(*this, json, vqproductattribute_detail::kFields);
    return json;
}

std::shared_ptr<VQProductAttribute> VQProductAttribute::fromJsonData(const QJsonObject& json)
{
    auto attribute = std::make_shared<VQProductAttribute>();
    attribute->uid = foundation::longLongValue(json.value(QStringLiteral("uid")));
    attribute->attributeGroup = foundation::textValue(json.value(QStringLiteral("attributeGroup")));
    attribute->attributeName = foundation::textValue(json.value(QStringLiteral("attributeName")));
    attribute->attributeValue = foundation::textValue(json.value(QStringLiteral("attributeValue")));
    attribute->packageUid = foundation::longLongValue(json.value(QStringLiteral("packageUid")));
    attribute->isDefault = foundation::boolValue(json.value(QStringLiteral("isDefault"))) ? 1 : 0;
    attribute->sortValue = foundation::intValue(json.value(QStringLiteral("sortValue")));
    return attribute;
}

QJsonArray VQProductAttribute::productAttributeDictsFromProductAttributes(const List& attributes)
{
    using vqproductattribute_detail::text;
    QJsonArray dicts;
    for (const auto& a : attributes) {
        if (!a)
            continue;
        dicts.append(QJsonObject{{QStringLiteral("id"), static_cast<qint64>(a->uid)},
                                 {QStringLiteral("group"), text(a->attributeGroup)},
                                 {QStringLiteral("name"), text(a->attributeName)},
                                 {QStringLiteral("price"), text(a->attributeValue)},
                                 {QStringLiteral("packageUid"), static_cast<qint64>(a->packageUid)}});
    }
    return dicts;
}

VQProductAttribute::List VQProductAttribute::productAttributesFromProductAttributeDicts(const QJsonArray& dicts)
{
    List attributes;
    for (const QJsonValue& element : dicts) {
        const QJsonObject dict = element.toObject();
        auto a = std::make_shared<VQProductAttribute>();
        a->uid = foundation::longLongValue(dict.value(QStringLiteral("id")));
        a->attributeGroup = foundation::textValue(dict.value(QStringLiteral("group")));
        a->attributeName = foundation::textValue(dict.value(QStringLiteral("name")));
        a->attributeValue = foundation::textValue(dict.value(QStringLiteral("price")));
        a->packageUid = foundation::longLongValue(dict.value(QStringLiteral("packageUid")));
        attributes.append(std::move(a));
    }
    return attributes;
}

bool VQProductAttribute::isEqualToProductAttributes(const List& productAttributes, const List& anotherProductAttributes)
{
    if (productAttributes.size() != anotherProductAttributes.size())
        return false;
    auto uids = [](const List& list) {
        std::vector<std::int64_t> result;
        result.reserve(static_cast<size_t>(list.size()));
        for (const auto& a : list)
            result.push_back(a ? a->uid : 0);
        std::sort(result.begin(), result.end());
        return result;
    };
    return uids(productAttributes) == uids(anotherProductAttributes);
}
