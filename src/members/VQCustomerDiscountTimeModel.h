#pragma once

#include "core/database/VQObject.h"

#include <cstdint>

// How often a member's category discount may still be used.
class VQCustomerDiscountTimeModel : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t maxDiscountTimeInDay MEMBER maxDiscountTimeInDay)
    Q_PROPERTY(std::int64_t todayDiscountTicketNum MEMBER todayDiscountTicketNum)
    Q_PROPERTY(std::int64_t maxDiscountTimeInValidPeriod MEMBER maxDiscountTimeInValidPeriod)
    Q_PROPERTY(std::int64_t maxDiscountTimeRemaining MEMBER maxDiscountTimeRemaining)
public:
    std::int64_t maxDiscountTimeInDay = 0;
    std::int64_t todayDiscountTicketNum = 0;
    std::int64_t maxDiscountTimeInValidPeriod = 0;
    std::int64_t maxDiscountTimeRemaining = 0;
};
