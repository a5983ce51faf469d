#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>

// One selectable pay method as the pay, recharge, pass-product and
// extra-charge screens offer it (built by VQPayMethodHelper's lists).
class VQNUniversalPayMethod : public VQObject {
public:
    // How the method is paid.
    enum Type : std::int64_t {
        BuiltIn = 0,
        OnlinePayment = 1, // an outside payment service, through the online payment flow
        Custom = 2,
        CardTerminal = 3,  // code -1094
        Tyro = 4,          // code -205
    };

    std::int64_t type = BuiltIn;
    QString name;
    // The text a payment line of this method stores.
    QString payMethod;
    std::int32_t payMethodCode = 0;
    // Sort key of the lists, ascending.
    std::int32_t order = 0;
    // The extra-charge rate in percent; 0 when the method has none.
    platform::Decimal surcharge;
    // Chosen in the list.
    bool isSelected = false;
};
