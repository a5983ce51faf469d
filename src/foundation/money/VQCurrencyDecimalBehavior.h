#pragma once

#include "platform/decimal/DecimalBehavior.h"

// The one currency behaviour shared by money arithmetic: plain rounding to two
// places. Overflow, underflow and division by zero answer zero instead of
// failing. Loss of precision keeps the correctly rounded result: answering
// zero there would turn 10 / 3 into 0.
class VQCurrencyDecimalBehavior : public platform::DecimalBehavior {
public:
    VQCurrencyDecimalBehavior();

    static const VQCurrencyDecimalBehavior& sharedInstance();

    std::optional<platform::Decimal> exceptionDuringOperation(platform::Decimal::Error error,
                                                              const platform::Decimal& left,
                                                              const platform::Decimal& right) const override;
};
