#pragma once

#include "devices/VQBarcodeScales.h"

#include <QString>
#include <QStringList>

#include <optional>

// The label form the device's scales print (user default "BarcodeScalesForm")
// and the decoding of a scanned code by it. Each letter of a form stands for
// one character of the code: F/W product code, E amount in hundredths, N
// weight in grams, C check digit; "O", "D" and "+" are collected into no part.
class VQProcessBarcodeScales {
public:
    static inline const QString kFormKey = QStringLiteral("BarcodeScalesForm");

    // The forms the settings page offers, in its order.
    static const QStringList& forms();

    // Stores the form (a null text removes the choice) and writes it out at once.
    static void setBarcodeScalesForm(const QString& form);
    static QString getBarcodeScalesForm();
    // A form is stored and it is not "无" in the current interface language.
    static bool isSetBarcodeScalesForm();

    // The parts of the code by the stored form; nothing when the code is
    // empty, no form is stored (or "无"), or the lengths differ. The check
    // digit is kept, never verified.
    static std::optional<VQBarcodeScales> processBarcodeScales(const QString& code);
};
