#pragma once

#include <QString>

// Settings of the support uploads and usage events. Each is read from an
// environment variable when it is set, otherwise it has its built-in default;
// tests may override any of them in-process.
class SupportSettings {
public:
    // The "clientType" field of support uploads (LEDRIX_SUPPORT_CLIENT_TYPE).
    static QString supportClientType();
    // Scheme and host of the usage-report service (LEDRIX_USAGE_REPORT_URL);
    // empty by default, in which case no usage event is sent.
    static QString usageReportBaseUrl();

    // Tests: a value that wins over the environment and the default; a null
    // value removes the override. `name` is the environment variable's name.
    static void setOverride(const QString& name, const QString& value);
    static void clearOverrides();
};
