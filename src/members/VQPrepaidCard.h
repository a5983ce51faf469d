#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// A prepaid card with the amount one sale document took from it: a row of the
// local table `prepaidcardcost`.
class VQPrepaidCard : public VQObject {
public:
    VQPrepaidCard() = default;
    VQPrepaidCard(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0; // the card
    std::int64_t orderUid = 0;
    platform::Decimal amount;
    QString balance;
    QString cardNumber;

    // The row's columns (`uid`, `amount`, `balance`, `card_number`, `order_uid`).
    QVariantMap rowValues() const;

    // "uid" and "orderUid" as decimal texts, "amount", "balance", "cardNumber".
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }
    static std::shared_ptr<VQPrepaidCard> fromJsonData(const QJsonObject& json);
    std::shared_ptr<VQPrepaidCard> copy() const { return std::make_shared<VQPrepaidCard>(*this); }
};
