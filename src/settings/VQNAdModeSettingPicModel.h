#pragma once

#include <QStringList>
#include <QVariantMap>

#include <cstdint>

// The advertisement settings of the self-service mode: how long the till waits
// untouched before the slideshow, how long each picture shows and which
// pictures. The settings page keeps them in the user defaults under
// "AppADInfoModel" and the pictures under <home>/Documents/ad_data/image/.
class VQNAdModeSettingPicModel {
public:
    static constexpr const char* UserDefaultsKey = "AppADInfoModel";

    // The stored settings, read afresh; zero and empty when nothing is stored.
    static VQNAdModeSettingPicModel getModelFromDB();
    // Full paths of the stored pictures, in list order.
    static QStringList returnWholeURL();

    static VQNAdModeSettingPicModel fromDictionary(const QVariantMap& dictionary);
    QVariantMap toDictionary() const;

    std::int64_t waitTime = 0;   // seconds untouched before the slideshow
    std::int64_t switchTime = 0; // seconds per picture
    QStringList picList;         // picture file names
};
