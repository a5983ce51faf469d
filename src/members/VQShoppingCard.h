#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// One shopping card of a member as the cloud sends it (keys are the
// property names, the two capitalised ones included). Equal by uid.
class VQShoppingCard : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t customerUid MEMBER customerUid)
    Q_PROPERTY(std::int64_t ShoppingCardRuleUid MEMBER ShoppingCardRuleUid)
    Q_PROPERTY(std::int64_t ShoppingCardRuleUserId MEMBER ShoppingCardRuleUserId)
    Q_PROPERTY(platform::Decimal balance MEMBER balance)
    Q_PROPERTY(QString startUseDateTime MEMBER startUseDateTime)
    Q_PROPERTY(QString purchaseDateTime MEMBER purchaseDateTime)
    Q_PROPERTY(QString expireDateTime MEMBER expireDateTime)
    Q_PROPERTY(int durationInDays MEMBER durationInDays)
    Q_PROPERTY(int enable MEMBER enable)
    Q_PROPERTY(QDateTime delDateTime MEMBER delDateTime)
    Q_PROPERTY(std::int64_t cardType MEMBER cardType)
public:
    std::int64_t uid = 0;
    std::int64_t customerUid = 0;
    std::int64_t ShoppingCardRuleUid = 0;
    std::int64_t ShoppingCardRuleUserId = 0;
    platform::Decimal balance;
    QString startUseDateTime;
    QString purchaseDateTime;
    QString expireDateTime;
    int durationInDays = 0;
    int enable = 0;
    QDateTime delDateTime;
    std::int64_t cardType = 0;

    bool operator==(const VQShoppingCard& other) const { return uid == other.uid; }
};
