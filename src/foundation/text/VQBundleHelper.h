#pragma once

#include <QString>

// The application's display name.
class VQBundleHelper {
public:
    // Null when the application has none.
    static QString getBundleDisplayName();
};
