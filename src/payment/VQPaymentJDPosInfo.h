#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// A card payment made through the card terminal, kept with the sale document.
class VQPaymentJDPosInfo : public VQObject {
public:
    QString name;
    QString payMethod;
    std::int32_t payMethodCode = 0;
    QString outOrderNo;
    QString cardNo;
    QString transAmount;
    QString voucherNo;
    std::int32_t hasRefund = 0;

    // "transAmount", "payMethodCode" and "hasRefund" always, the other texts
    // when present.
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }
    // Missing texts read as empty, a missing amount as "0".
    static std::shared_ptr<VQPaymentJDPosInfo> fromJsonData(const QJsonObject& json);
    std::shared_ptr<VQPaymentJDPosInfo> copy() const { return std::make_shared<VQPaymentJDPosInfo>(*this); }
};
