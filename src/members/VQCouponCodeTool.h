#pragma once

#include <QString>

// Codes of the coupons a sale issues.
class VQCouponCodeTool {
public:
    // A code of `codeLength` decimal digits from the cryptographic random
    // source, zero-padded on the left so every code has the template's length
    // and every value below 10^codeLength is equally likely. A length of 0 or
    // less gives the empty text; lengths above 18 are limited to 18.
    static QString newCouponCodeWithLength(int codeLength);
};
