#pragma once

#include <QString>

// Checks of telephone numbers typed into delivery forms.
class HelperUtil {
public:
    // A mainland mobile number, or a landline of seven or eight digits with an
    // optional area code and extension, each joined by a hyphen.
    static bool checkTelNumber(const QString& text);
};
