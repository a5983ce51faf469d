#pragma once

#include "reservations/VQNReservationDepositProductAttribute.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// A product reserved with a reservation; amounts and quantities are texts as
// the cloud keeps them.
struct VQNReservationDepositProduct {
    QString uid;
    QString appointmentUid;
    QString productUid;
    QString quantity;
    QString productUnitUid;
    QString remarks;
    QString appointAmount;
    QString appointDiscount;
    std::optional<QList<std::shared_ptr<VQNReservationDepositProductAttribute>>> attributes;

    static std::shared_ptr<VQNReservationDepositProduct> fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
