#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

// Money texts of printed documents and of wallet-payment requests.
//
// At home: two decimals at most, trailing zeros of the fraction dropped
// (12.50 prints 12.5, 12.00 prints 12). In the overseas edition (the first
// preferred language is not simplified Chinese) the store's odd-change options
// decide the rounding and the decimals shown. Texts never depend on the
// environment's locale.
class VQCloudRoundingManager {
public:
    // NaN prints "0".
    static QString stringCloudRoundingByDecimalNumber(const platform::Decimal& number);
    // Overseas, the double's six-decimal text is rounded as a decimal.
    static QString stringCloudRoundingByDouble(double number);
    // The overseas rounding: the first odd-change option that is on decides
    // (rounding yuan, jiao, fen, then wiping jiao, fen); with none on the
    // amount is cut to whole units.
    static QString stringByManageOddmentInCloud(const platform::Decimal& number);

    VQCloudRoundingManager() = delete;
};
