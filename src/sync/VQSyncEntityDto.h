#pragma once

#include "sync/VQSync.h"

#include <QString>

#include <cstdint>

// A store as a sync message names it.
struct VQSimpleSdkUser {
    std::int64_t _id = 0;
    QString company;
};

// The typed form of a fetched change. Changes travel as message objects, so
// nothing fills it today; it keeps the shape the cloud documents.
class VQSyncEntityDto : public VQSync {
public:
    QString key;
    VQSimpleSdkUser sdkUser;
    VQSimpleSdkUser fromSdkUser;
    VQSimpleSdkUser toSdkUser;
};
