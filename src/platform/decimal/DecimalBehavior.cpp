#include "platform/decimal/DecimalBehavior.h"

namespace platform {

DecimalBehavior::DecimalBehavior(Decimal::RoundingMode mode, short scale, bool raiseOnExactness,
                                 bool raiseOnOverflow, bool raiseOnUnderflow,
                                 bool raiseOnDivideByZero)
    : mode_(mode), scale_(scale), raiseOnExactness_(raiseOnExactness),
      raiseOnOverflow_(raiseOnOverflow), raiseOnUnderflow_(raiseOnUnderflow),
      raiseOnDivideByZero_(raiseOnDivideByZero) {}

std::optional<Decimal> DecimalBehavior::exceptionDuringOperation(Decimal::Error error,
                                                                 const Decimal& /*left*/,
                                                                 const Decimal& /*right*/) const {
    bool raise = false;
    switch (error) {
    case Decimal::Error::LossOfPrecision:
        raise = raiseOnExactness_;
        break;
    case Decimal::Error::Underflow:
        raise = raiseOnUnderflow_;
        break;
    case Decimal::Error::Overflow:
        raise = raiseOnOverflow_;
        break;
    case Decimal::Error::DivideByZero:
        raise = raiseOnDivideByZero_;
        break;
    case Decimal::Error::None:
        break;
    }
    if (raise)
        throw DecimalError{error};
    return std::nullopt;
}

} // namespace platform
