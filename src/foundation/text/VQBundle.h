#pragma once

#include <QString>

// The application's identifier.
class VQBundle {
public:
    // The reversed organisation domain followed by the application name
    // ("org.example.LedRix"), or the application name alone; null when unset.
    static QString bundleID();
};
