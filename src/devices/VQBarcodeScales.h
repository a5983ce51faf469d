#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

// A barcode printed by a weighing scale, taken apart by the chosen label form.
// Absent parts are null texts and NaN decimals.
class VQBarcodeScales {
public:
    QString barcode;                                          // product code, prefix cut
    platform::Decimal amount = platform::Decimal::notANumber(); // to pay, currency units
    platform::Decimal weight = platform::Decimal::notANumber(); // kilograms
    QString checkDigit;
    QString conversionCheckDigit; // the "O" characters of the forms that end with one
    QString dCode;                // the "D" characters of the form made of them
};
