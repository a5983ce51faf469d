#pragma once

#include <QString>

// Checks of the mobile numbers and e-mail addresses typed into forms.
class VQNValidateData {
public:
    // Spaces removed, exactly 11 code units of a mainland mobile prefix.
    static bool validateMobile(const QString& text);
    static bool validateEmail(const QString& text);
};
