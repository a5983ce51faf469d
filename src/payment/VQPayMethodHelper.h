#pragma once

#include <QString>

#include <cstdint>

class VQOrder;

// Pay-method codes by name, and the payment text of printed documents.
class VQPayMethodHelper {
public:
    // The code of a pay method by its name; 0 for a name that maps to none.
    static std::int64_t getPayMethodCodeByPayMethod(const QString& payMethod);
    // The code (decimal text) of the recharge pay method of that name. The
    // store's recharge pay methods are not on the device yet, so this is the
    // code of the pay method of that name ("0" for none).
    static QString getRechargePaymethodCodeWithPayMetod(const QString& payMethod);
    // Each payment line as its name, ":" and its money text, joined by ",";
    // a tip payment (code -205) shows its amount with the order's tip and
    // surcharge; then the points paid ("积分兑换" or "积分抵现") when lines
    // carry a point exchange. The localised "无" when the order has no
    // payment lines.
    static QString getOrderTicketsPaymentString(const VQOrder& order);

    VQPayMethodHelper() = delete;
};
