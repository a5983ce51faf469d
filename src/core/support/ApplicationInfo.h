#pragma once

#include <QString>

// What the application says about itself in diagnostics: its name, version
// and build, and the system it runs on.
class ApplicationInfo {
public:
    // The display name of the application.
    static QString displayName();
    // The version the cloud knows this client by ("0.1.0" until set).
    static QString shortVersion();
    // The build number: the application object's "buildNumber" property when
    // set, else "1".
    static QString buildNumber();

    static QString systemName();
    static QString systemVersion();
    static QString deviceModel();
};
