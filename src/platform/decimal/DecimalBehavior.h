#pragma once

#include "platform/decimal/Decimal.h"

#include <optional>

namespace platform {

// What an operation does about rounding and errors (the platform's decimal
// behaviour). Subclass to answer errors with a replacement value.
class DecimalBehavior {
public:
    static constexpr short kNoScale = 32767; // keep every digit (no rounding to a scale)

    DecimalBehavior() = default;
    DecimalBehavior(Decimal::RoundingMode mode, short scale, bool raiseOnExactness = false,
                    bool raiseOnOverflow = false, bool raiseOnUnderflow = false,
                    bool raiseOnDivideByZero = false);
    virtual ~DecimalBehavior() = default;

    virtual Decimal::RoundingMode roundingMode() const { return mode_; }
    virtual short scale() const { return scale_; }

    // Called when an operation reports an error. Answer a value to replace the
    // result, or nullopt to keep the computed result. The default raises when
    // the matching flag is set (throws DecimalError) and otherwise keeps the result.
    virtual std::optional<Decimal> exceptionDuringOperation(Decimal::Error error,
                                                            const Decimal& left,
                                                            const Decimal& right) const;

    bool raiseOnExactness() const { return raiseOnExactness_; }
    bool raiseOnOverflow() const { return raiseOnOverflow_; }
    bool raiseOnUnderflow() const { return raiseOnUnderflow_; }
    bool raiseOnDivideByZero() const { return raiseOnDivideByZero_; }

private:
    Decimal::RoundingMode mode_ = Decimal::RoundingMode::Plain;
    short scale_ = kNoScale;
    bool raiseOnExactness_ = false;
    bool raiseOnOverflow_ = false;
    bool raiseOnUnderflow_ = false;
    bool raiseOnDivideByZero_ = false;
};

// Thrown when a behaviour raises on an error.
struct DecimalError {
    Decimal::Error error;
};

} // namespace platform
