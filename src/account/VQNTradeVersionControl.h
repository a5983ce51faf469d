#pragma once

#include "core/database/VQObject.h"

#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace platform {
class DispatchQueue;
}

// One edition offered on the edition choice screen.
class VQNSelectVersionModel : public VQObject {
public:
    std::int64_t versionType = 0;
    QString versionImageName; // picture file name, used as it stands
    QString versionTitle;     // in the interface language
    QString versionDesc;      // in the interface language
};

// One entry of an industry list.
class VQNIndustryVersion : public VQObject {
public:
    QString title;
    std::int64_t versionType = 0;
};

// The store's industry edition: one number chosen on this device and kept in
// the user default "version" (absent: 1024, none chosen). It decides the
// main screen and many behaviours; every subsystem asks the predicates.
//
// Reads are one atomic load: they never wait on a queue, so they are safe
// from any thread, from inside any queue's block and from table cells and
// print formatting. A write changes the number at once (a read on any thread
// that starts after setVersion returned sees it) and queues the user-default
// write on the control's own serial queue, in the order of the changes.
//
// Numbers: 0 retail, 1 dining, 2 clothing and footwear, 3 life services,
// 4 mother and baby, 5 baking, 6 beauty and leisure, 7 pet, 8 music-instrument
// shop, 9 wholesale, 10 art training; 1, 3, 5, 6 and 10 are of the dining
// display type.
class VQNTradeVersionControl {
public:
    static constexpr std::int64_t kNoVersionType = 1024;

    static VQNTradeVersionControl& sharedInstance();

    // The current edition; 1024 when none is chosen.
    static std::int64_t version();
    // Makes the edition current and stores it.
    static void setVersion(std::int64_t versionType);
    // Forgets the edition (1024) and removes the stored one.
    static void clearVerison();

    // The eight selectable editions, texts in the current interface language.
    static QList<VQNSelectVersionModel> selectVersionModels();
    // The industry list, built on first use and kept (its titles stay in the
    // language of that first use).
    QList<VQNIndustryVersion> industryVersions();
    // The kept industry list without any entry numbered 1024.
    static QList<VQNIndustryVersion> getIndustryVersions();
    // The title of the current edition; "无" (localised) for none and for
    // editions that are not offered.
    static QString getVersionText();
    static QString getVersionTextWithVersionType(std::int64_t versionType,
                                                 const QList<VQNSelectVersionModel>& selectVersionModels);
    // The edition for a store's industry text (first matching rule wins;
    // anything else, the empty text included, is dining).
    static std::int64_t transIndustryValueWithTitle(const QString& title);

    static bool isDiningVersionDisplayType();                          // 1, 3, 5, 6, 10
    static bool isRetailVersionDisplayType();                          // every other number
    static bool isRetailVersion();                                     // 0
    static bool isRepastVersion();                                     // 1
    static bool isClothingVersion();                                   // 2
    static bool isMaternalChildVersion();                              // 4
    static bool isBakingVersion();                                     // 5
    static bool isBeautyVersion();                                     // 6
    static bool isWhosesaleVersion();                                  // 9
    static bool isArtTrainVersion();                                   // 10
    static bool isLifeServicesOrBeautyVersion();                       // 3, 6, 10
    static bool isLifeServicesOrBeautyVersionOrMaternalChildVersion(); // 3, 4, 6, 10
    static bool isArtTrainVersionOrBeautyVersion();                    // 6, 10
    static bool isNoArtTrainVersionAndBeautyVersion();                 // every number but 6 and 10
    static bool isMaternalChildVersionOrClothingVersion();             // 2, 4
    static bool isClothingVersionOrRetailVersionOrMaternalChildVersion(); // 0, 2, 4
    static bool isDisplayArticleNumberVersion();                       // 0, 2, 3, 4, 6, 9, 10
    static bool isVersionForReservationAutoReceive();                  // 1

    // Tests: waits for the queued user-default writes, then reads the stored
    // edition again, as a new process would.
    static void reloadForTesting();
    // Waits for the queued user-default writes.
    static void waitForStoredVersion();

    VQNTradeVersionControl(const VQNTradeVersionControl&) = delete;
    VQNTradeVersionControl& operator=(const VQNTradeVersionControl&) = delete;

private:
    VQNTradeVersionControl();
    static std::int64_t storedVersion();

    std::shared_ptr<platform::DispatchQueue> queue_; // user-default writes, in order
    std::mutex writeMutex_;                           // a change and its queued write go together
    std::atomic<std::int64_t> currVersionType_;
    std::once_flag industryOnce_;
    QList<VQNIndustryVersion> industryVersions_;
};
