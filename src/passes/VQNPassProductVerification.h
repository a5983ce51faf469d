#pragma once

#include <QDateTime>

class VQPassProduct;

// The validity rules of pass products.
class VQNPassProductVerification {
public:
    // Whether the pass product has expired at the date: a limit in days runs
    // from its begin date; a limit by date ends at its end date.
    static bool validatePassProductIsExpired(const VQPassProduct& passProduct, const QDateTime& date);
};
