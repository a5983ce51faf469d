#pragma once

#include "reservations/VQNReservationDepositProduct.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// A reservation with its deposit ("prepayAount") and reserved products, as
// the cloud keeps it. Its JSON form carries the texts and lists that hold a
// value and every integer.
struct VQNReservationDeposit {
    QString uid;
    QString beReservedorUid;
    QString beginDateTime;
    QString endDateTime;
    QString customerUid;
    QString customerName;
    QString customerTel;
    QString remarks = QStringLiteral("");
    QString prepayAount;
    QString payMethod;
    QString appointAmount;
    QString appointDiscount;
    QString ticketUid;
    QString localOrderNo = QStringLiteral("");
    QString extData;
    QString areaNumber;
    QString markNumber;
    QString serviceObjectName;
    QString serviceObjectTypeName;
    QString serviceObjectEntityKey;
    std::int64_t status = 0;
    std::int64_t appointmentType = 0;
    std::int64_t serviceObjectSex = 0;
    std::int64_t initIndex = -1;
    std::int32_t payMethodCode = -1;
    std::optional<QList<std::shared_ptr<VQNReservationDepositProduct>>> products;

    static std::shared_ptr<VQNReservationDeposit> fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
