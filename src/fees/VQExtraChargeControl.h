#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>

#include <cstdint>
#include <memory>

class VQItem;
class VQNUniversalPayMethod;

// The extra charge (surcharge) a pay method adds to the sale.
class VQExtraChargeControl {
public:
    // Whether the method carries an extra charge: a surcharge that is a
    // number other than 0 (a negative one counts). The rate, when asked for,
    // is written only then.
    static bool paymentHasExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod* payMethod,
                                                            platform::Decimal* extraChargeRate);
    // rate % of the net amount, scaled down by the share of the goods that
    // are not excluded from this pay method's charge (lines paid by a pass
    // product, and lines of the categories and tags excluded for the method).
    // Nothing is rounded; a goods base of 0 gives no charge.
    static platform::Decimal computeExtraCharge(const platform::Decimal& rate, const platform::Decimal& netAmount,
                                                std::int32_t payMethodCode,
                                                const QList<std::shared_ptr<VQItem>>& items,
                                                const platform::Decimal& taxFee,
                                                const platform::Decimal& serviceFee);

    VQExtraChargeControl() = delete;
};
