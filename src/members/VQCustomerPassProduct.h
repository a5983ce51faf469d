#pragma once

#include "core/database/VQObject.h"
#include "members/VQCustomerPassProductItem.h"
#include "platform/decimal/Decimal.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

// A pass product (count card) a member owns, as the cloud sends it.
class VQCustomerPassProduct : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t chargeUserId MEMBER chargeUserId)
    Q_PROPERTY(std::int64_t customerUid MEMBER customerUid)
    Q_PROPERTY(std::int64_t passProductUid MEMBER passProductUid)
    Q_PROPERTY(int availableTimes MEMBER availableTimes)
    Q_PROPERTY(QString validStartTime MEMBER validStartTime)
    Q_PROPERTY(QString expireDate MEMBER expireDate)
    Q_PROPERTY(int passProductType MEMBER passProductType)
    Q_PROPERTY(std::int64_t promotionRuleUserId MEMBER promotionRuleUserId)
    Q_PROPERTY(std::int64_t promotionRuleUid MEMBER promotionRuleUid)
    Q_PROPERTY(std::int64_t passProductCreateUserId MEMBER passProductCreateUserId)
    Q_PROPERTY(std::int64_t cashierUId MEMBER cashierUId)
    Q_PROPERTY(std::int64_t ticketUid MEMBER ticketUid)
    Q_PROPERTY(QString buyDate MEMBER buyDate)
    Q_PROPERTY(QString payMethod MEMBER payMethod)
    Q_PROPERTY(int payMethodCode MEMBER payMethodCode)
    Q_PROPERTY(int enable MEMBER enable)
    Q_PROPERTY(platform::Decimal buyPrice MEMBER buyPrice)
    Q_PROPERTY(platform::Decimal passProductOrignPrice MEMBER passProductOrignPrice)
    Q_PROPERTY(platform::Decimal costPrice MEMBER costPrice)
    Q_PROPERTY(int buyAvailableTimes MEMBER buyAvailableTimes)
    Q_PROPERTY(int passProductOrignAvaliableTimes MEMBER passProductOrignAvaliableTimes)
    Q_PROPERTY(int usageLimitInCreated MEMBER usageLimitInCreated)
    Q_PROPERTY(QJsonArray customerPassProductItems MEMBER customerPassProductItemsJson)
public:
    std::int64_t uid = 0;
    std::int64_t chargeUserId = 0;
    std::int64_t customerUid = 0;
    std::int64_t passProductUid = 0;
    int availableTimes = 0;
    QString validStartTime;
    QString expireDate;
    int passProductType = 0;
    std::int64_t promotionRuleUserId = 0;
    std::int64_t promotionRuleUid = 0;
    std::int64_t passProductCreateUserId = 0;
    std::int64_t cashierUId = 0;
    std::int64_t ticketUid = 0;
    QString buyDate;
    QString payMethod;
    int payMethodCode = 0;
    int enable = 0;
    platform::Decimal buyPrice;
    platform::Decimal passProductOrignPrice;
    platform::Decimal costPrice;
    int buyAvailableTimes = 0;
    int passProductOrignAvaliableTimes = 0;
    int usageLimitInCreated = 0;
    // The items as received, and as records once mapped.
    QJsonArray customerPassProductItemsJson;
    QList<std::shared_ptr<VQCustomerPassProductItem>> customerPassProductItems;
};
