#pragma once

#include <QString>

// Half-width to full-width conversion for the desk, tablet and order numbers on
// printed documents.
class VQLanguageAngleControl {
public:
    // ASCII ! to ~ become U+FF01 to U+FF5E, the space becomes U+3000, and every
    // other character with a wider counterpart in Unicode's width mappings (the
    // yen sign, half-width katakana, ...) takes it; the rest stays as it is.
    static QString halfToFull(const QString& text);
};
