#pragma once

#include <QString>

// Check of the IPv4 address typed into the printer and host settings.
class VQVerifyIP {
public:
    // Four dot-separated groups of ASCII digits, each at most 255. Empty groups
    // and leading zeros pass (they read as 0 and as the number); a text longer
    // than the longest dotted address (15 bytes) fails.
    static bool verifyIP(const QString& text);
};
