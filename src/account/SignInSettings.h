#pragma once

#include <QString>

// Deployment settings of the sign-in screens. Each is read from an
// environment variable when it is set, otherwise it has its default; tests
// may override any of them in-process.
class SignInSettings {
public:
    // The banner page above the loading screen's bar (LEDRIX_BANNER_URL). Empty
    // by default: no address, no page. Only an https address with a host is loaded.
    static QString bannerPageUrl();
    // The cloud back office opened from the cashier login (LEDRIX_BACK_OFFICE_URL).
    static QString backOfficeUrl();
    // The customer-service popup: its title (LEDRIX_SERVICE_TITLE, also the
    // localisation key), the hotline number (LEDRIX_SERVICE_HOTLINE) and the
    // code picture, a file path (LEDRIX_SERVICE_CODE_IMAGE; empty for none).
    static QString serviceTitle();
    static QString serviceHotline();
    static QString serviceCodeImage();

    // Tests: a value that wins over the environment and the default; a null
    // value removes the override. `name` is the environment variable's name.
    static void setOverride(const QString& name, const QString& value);
    static void clearOverrides();

    SignInSettings() = delete;
};
