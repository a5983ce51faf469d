#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

// One product of a member's multi-service pass product, as the cloud sends it.
class VQCustomerPassProductItem : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t userId MEMBER userId)
    Q_PROPERTY(std::int64_t passProductUid MEMBER passProductUid)
    Q_PROPERTY(std::int64_t customerPassProductUid MEMBER customerPassProductUid)
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(int availableTimes MEMBER availableTimes)
    Q_PROPERTY(int buyAvailableTimes MEMBER buyAvailableTimes)
    Q_PROPERTY(QString createdDatetime MEMBER createdDatetime)
    Q_PROPERTY(QString updatedDatetime MEMBER updatedDatetime)
public:
    std::int64_t uid = 0;
    std::int64_t userId = 0;
    std::int64_t passProductUid = 0;
    std::int64_t customerPassProductUid = 0;
    std::int64_t productUid = 0;
    int availableTimes = 0;
    int buyAvailableTimes = 0;
    QString createdDatetime;
    QString updatedDatetime;
    // Uses chosen in the consumption being prepared; not cloud data.
    int selectedTimes = 0;
};
