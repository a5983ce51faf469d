#pragma once

#include <QString>

#include <cstdint>

// Names of the default product pictures, by edition and tile size.
class VQNIndustryVersionControl {
public:
    // For the current edition and the chosen product-cell display type
    // (1 small, 2 large, 3 immersed; anything else small).
    static QString getProductDefaultImageNameWithIscombo(bool isCombo);
    static QString getDefaultSmallImageWithVersionType(std::int64_t versionType, bool isCombo);
    static QString getDefaultLargeImageWithVersionType(std::int64_t versionType, bool isCombo);
    static QString getDefaultImmerseImageWithVersionType(std::int64_t versionType, bool isCombo);

    VQNIndustryVersionControl() = delete;
};
