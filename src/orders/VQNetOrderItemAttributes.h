#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// One attribute the customer chose for an online order line (a row of
// `netorder_item_attibute`): the catalogue attribute it names and its own uid,
// which a cart line keeps as the attribute's package.
class VQNetOrderItemAttributes : public VQObject {
public:
    std::int64_t uid = 0;
    std::int64_t productAttributeUid = 0;
    QString attributeGroup;
    QString attributeName;
    QString attributeValue; // the surcharge per unit, as text

    // An attribute object of the cloud: "id" or "uid", "productAttributeUid",
    // "attributeGroup", "attributeName", "attributeValue" (a number keeps its
    // shortest text). Missing texts stay null.
    static std::shared_ptr<VQNetOrderItemAttributes> fromJson(const QJsonObject& json);
};
