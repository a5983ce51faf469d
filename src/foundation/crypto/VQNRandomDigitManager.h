#pragma once

#include <QString>
#include <QtGlobal>

// Local uids and short random numbers. A local uid is the wall-clock time in
// nanoseconds (read through platform::Clock, so tests can fix it) plus a random
// offset of 1,000,000 to 101,009,998, in 64-bit integer arithmetic. Uids handed
// out by this process never repeat while their ranges can overlap, so records
// made in one go stay apart even under a fixed clock.
class VQNRandomDigitManager {
public:
    static qint64 simpleRandomDigit();
    // The local uid with `additionalDigit` (a running counter or loop index) added.
    static qint64 randomDigitWithAdditionalDigit(qint64 additionalDigit);
    // A random number below 10^length; 0 for a length of 0 or less; any 32-bit
    // value for a length of 10 or more.
    static qint64 getRandomByLength(qint32 length);
    // One of 100, 189, 279, 369, 459, 549, 639, 729, 819, 909.
    static qint64 randomThreeDigits();
    // The first 60 bits of the barcode's MD5, read big-endian; 0 for an empty barcode.
    static qint64 createProductUidWithBarCode(const QString& barCode);
};
