#pragma once

#include <QString>

#include <cstdint>

// Settings of the cloud client: built-in keys, host names and identifiers.
// Each is read from an environment variable when it is set, otherwise it has
// its built-in default; tests may override any of them in-process.
class VQAPISettings {
public:
    // The "apiKey" header: 32 lower-case hex digits (LEDRIX_API_KEY).
    static QString apiKey();
    // Where the area dispatch is asked, up to and including the port and a
    // closing "/" (LEDRIX_DISPATCH_URL).
    static QString dispatchBaseUrl();
    // Scheme and host (and port, when not the scheme's) of the built-in base
    // URLs used while an account has no area configuration.
    static QString serviceBaseUrl();   // LEDRIX_SERVICE_URL
    static QString storeApiBaseUrl();  // LEDRIX_STORE_API_URL
    static QString imageBaseUrl();     // LEDRIX_IMAGE_URL
    static QString registerBaseUrl();  // LEDRIX_REGISTER_URL
    // The partner chain's order service, ending with "/"
    // (LEDRIX_ORDER_SERVICE_URL): https, plain http only to this machine.
    static QString orderServiceBaseUrl();
    static QString pushHost();         // LEDRIX_PUSH_HOST
    static QString pushServer();       // LEDRIX_PUSH_SERVER (an IPv4 address)
    // The body values the sign-ins send to identify this client.
    static QString clientDeviceUid();  // LEDRIX_CLIENT_DEVICE_UID
    static QString edition();          // LEDRIX_EDITION
    // The download page offered when the cloud's version answer names none.
    static QString downloadPageUrl();  // LEDRIX_DOWNLOAD_PAGE_URL
    // Placeholders of a new store's registration, replaced when it completes
    // its information: company (LEDRIX_REGISTER_COMPANY), e-mail
    // (LEDRIX_REGISTER_EMAIL) and the street address of each registration
    // operation (LEDRIX_REGISTER_ADDRESS for the service API,
    // LEDRIX_REGISTER_CLIENT_ADDRESS for the registration API).
    static QString registerCompany();
    static QString registerEmail();
    static QString registerAddress();
    static QString registerClientAddress();
    // Scheme and host of the service agreement and privacy policy pages
    // (LEDRIX_POLICY_PAGE_HOST); empty by default, and then no page loads.
    static QString policyPageHost();
    // The device's own name in "clientDeviceName" (LEDRIX_DEVICE_NAME; the
    // host name by default).
    static QString deviceName();
    // A PEM file of further certificates to trust for TLS, besides the
    // system's (LEDRIX_EXTRA_CA_CERTIFICATES); empty for none.
    static QString extraCaCertificatesPath();
    // The largest answer read, in bytes (LEDRIX_MAX_ANSWER_BYTES; 32 MiB by
    // default, far above the largest page asked for). A value that is not a
    // positive whole number leaves the default.
    static std::int64_t maxAnswerBytes();

    // Tests: a value that wins over the environment and the default; a null
    // value removes the override. `name` is the environment variable's name.
    static void setOverride(const QString& name, const QString& value);
    static void clearOverrides();
};
