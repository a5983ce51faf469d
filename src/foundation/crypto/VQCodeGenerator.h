#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Codes offered as the barcode of a new product, and a time-based session id.
// The current time is read through platform::Clock.
class VQCodeGenerator {
public:
    // Whole seconds times 10^9 plus one of ten six-digit tails (100000 ... 909999).
    static qint64 generateUid();
    // "yyMMddHHmmss" of the local date and time followed by its EAN-13 check digit.
    static QString generateBarcode();
    // Store part, time part and EAN-8 check digit: eight digits.
    static QString getNewProductCode();
    // One of 020-029, 040-049 or 200-299, equally likely.
    static QString getStorBarCode();
    // Four digits from the whole seconds of the clock.
    static QString getTimeStempCode();
    // The GS1 check digit of a digit string (EAN-8 and EAN-13 alike): weight 3
    // on the rightmost digit, alternating with 1 to the left.
    static int checkDigit(QStringView digits);
};
