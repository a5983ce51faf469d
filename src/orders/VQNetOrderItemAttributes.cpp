#include "orders/VQNetOrderItemAttributes.h"

#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>

std::shared_ptr<VQNetOrderItemAttributes> VQNetOrderItemAttributes::fromJson(const QJsonObject& json)
{
    auto attribute = std::make_shared<VQNetOrderItemAttributes>();
    const QJsonValue id = json.contains(QStringLiteral("id")) ? json.value(QStringLiteral("id"))
                                                               : json.value(QStringLiteral("uid"));
    attribute->uid = foundation::longLongValue(id);
    attribute->productAttributeUid = foundation::longLongValue(json.value(QStringLiteral("productAttributeUid")));
    attribute->attributeGroup = foundation::textValue(json.value(QStringLiteral("attributeGroup")));
    attribute->attributeName = foundation::textValue(json.value(QStringLiteral("attributeName")));
    attribute->attributeValue = foundation::textValue(json.value(QStringLiteral("attributeValue")));
    return attribute;
}
