#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// An attribute of a reserved product; its JSON form carries the texts that
// hold a value and always "enjoyDiscount".
struct VQNReservationDepositProductAttribute {
    QString uid;
    QString appointmentUid;
    QString appointmentProductUid;
    QString productUid;
    QString productAttributeUid;
    QString attributeGroup;
    QString attributeName;
    QString attributeValue;
    QString packageUid;
    QString discountPrice;
    std::int32_t enjoyDiscount = 0;

    static std::shared_ptr<VQNReservationDepositProductAttribute> fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
