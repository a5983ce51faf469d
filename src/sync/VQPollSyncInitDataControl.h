#pragma once

#include <QString>

#include <cstdint>
#include <mutex>

// The poll sync's start data: the batch size of a fetch by keys and the
// post-back key the cloud handed out last, held in memory and mirrored in the
// user default "PollInitData". Safe from any thread.
class VQPollSyncInitDataControl {
public:
    static VQPollSyncInitDataControl& sharedInstance();

    // In memory; else the stored one (loading both into memory); else 16.
    std::int32_t fetchMaxSizeOfQuerySyncByEntityKeys();
    // In memory when not empty; else the stored one; else null.
    QString fetchPostBackKey();
    // Both, in memory and stored; an empty key changes nothing.
    void setMaxSizeOfQuerySyncByEntityKeys(std::int32_t maxSize, const QString& postBackKey);
    // The key in memory and stored with the batch size in memory; an empty key changes nothing.
    void setPostBackKey(const QString& postBackKey);
    // Forgets what is in memory.
    void clearMemory();

    // Forgets it, in memory (through the installed sync service) and in the user defaults.
    static void clearPollInitData();

    static constexpr std::int32_t kDefaultMaxSize = 16;

private:
    VQPollSyncInitDataControl() = default;
    void loadStored();
    void store();
    std::mutex mutex_;
    std::int32_t maxSize_ = 0;
    QString postBackKey_;
};
