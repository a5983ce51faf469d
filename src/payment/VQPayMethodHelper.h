#pragma once

#include <QString>

#include <cstdint>

// Pay-method codes by name.
class VQPayMethodHelper {
public:
    // The code of a pay method by its name; 0 for a name that maps to none.
    static std::int64_t getPayMethodCodeByPayMethod(const QString& payMethod);
    // The code (decimal text) of the recharge pay method of that name. The
    // store's recharge pay methods are not on the device yet, so this is the
    // code of the pay method of that name ("0" for none).
    static QString getRechargePaymethodCodeWithPayMetod(const QString& payMethod);

    VQPayMethodHelper() = delete;
};
