#pragma once

#include <QString>

// Decoding of scanned texts that are URL-form encoded.
class URLHelper {
public:
    // Every "+" becomes a space, then every percent escape is decoded as UTF-8.
    // Absent (a null text) when an escape is malformed or the bytes are not UTF-8.
    static QString StringDecode(const QString& text);
};
