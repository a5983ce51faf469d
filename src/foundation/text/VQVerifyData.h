#pragma once

#include <QString>

// Yes-or-no checks of typed numbers, codes and letters. Numbers follow the
// text scanner's grammar: white space and line breaks around the number are
// ignored; an integer is an optional sign and ASCII digits; a decimal number
// may add one "." with a fraction (at least one digit in all) and an exponent.
// Spelled-out values ("inf", "nan") are not numbers. A value out of the range
// of its type still passes: only the form is checked.
class VQVerifyData {
public:
    static bool isPureInt(const QString& text);
    static bool isPureFloat(const QString& text);
    static bool isPureDouble(const QString& text);
    // An integer, else a float, else a double.
    static bool isDigital(const QString& text);

    // Every code unit is an ASCII letter or digit; an empty text passes.
    static bool isLettersAndNumbers(const QString& text);
    // A to Z or a to z.
    static bool isANSILetter(char16_t c);
    // A to Z.
    static bool isUpper(char16_t c);
};
