#include "foundation/money/VQCurrencyDecimalBehavior.h"

using platform::Decimal;

VQCurrencyDecimalBehavior::VQCurrencyDecimalBehavior()
    : platform::DecimalBehavior(Decimal::RoundingMode::Plain, 2)
{
}

const VQCurrencyDecimalBehavior& VQCurrencyDecimalBehavior::sharedInstance()
{
    static const VQCurrencyDecimalBehavior instance;
    return instance;
}

std::optional<Decimal> VQCurrencyDecimalBehavior::exceptionDuringOperation(Decimal::Error error,
                                                                           const Decimal& /*left*/,
                                                                           const Decimal& /*right*/) const
{
    switch (error) {
    case Decimal::Error::None:
    case Decimal::Error::LossOfPrecision:
        return std::nullopt;
    case Decimal::Error::Underflow:
    case Decimal::Error::Overflow:
    case Decimal::Error::DivideByZero:
        return Decimal();
    }
    return std::nullopt;
}
