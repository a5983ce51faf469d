#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>

// Whether a member's pass product may be used now, as the cloud checks its
// usage limits.
class VQCustomerPassProductValidate {
    Q_GADGET
    Q_PROPERTY(std::int64_t customerPassproductUid MEMBER customerPassproductUid)
    Q_PROPERTY(std::int32_t canUse MEMBER canUse)
    Q_PROPERTY(std::int32_t availableTimes MEMBER availableTimes)
    Q_PROPERTY(std::int32_t usageLimitTimes MEMBER usageLimitTimes)
    Q_PROPERTY(std::int32_t useTimesFromCountStartTime MEMBER useTimesFromCountStartTime)
    Q_PROPERTY(std::int64_t usageLimitType MEMBER usageLimitType)
    Q_PROPERTY(QString canNotUseReason MEMBER canNotUseReason)
    Q_PROPERTY(QDateTime countStartTime MEMBER countStartTime)
public:
    std::int64_t customerPassproductUid = 0;
    std::int32_t canUse = 0;
    std::int32_t availableTimes = 0;
    std::int32_t usageLimitTimes = 0;
    std::int32_t useTimesFromCountStartTime = 0;
    std::int64_t usageLimitType = 0;
    QString canNotUseReason;
    QDateTime countStartTime;
};
