#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

// One coupon code of a member as the cloud sends it.
class VQCouponCodeDto : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t promotionCouponUid MEMBER promotionCouponUid)
    Q_PROPERTY(int state MEMBER state)
    Q_PROPERTY(int canStartUse MEMBER canStartUse)
    Q_PROPERTY(QString startDate MEMBER startDate)
    Q_PROPERTY(QString expiredDate MEMBER expiredDate)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString createdDateTime MEMBER createdDateTime)
public:
    std::int64_t promotionCouponUid = 0;
    int state = 0;
    int canStartUse = 0;
    QString startDate;
    QString expiredDate;
    QString code;
    QString createdDateTime;
};
