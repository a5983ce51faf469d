#include "sync/VQPollSyncInitDataControl.h"

#include "platform/foundation/UserDefaults.h"
#include "sync/SyncService.h"

#include <QVariantMap>

namespace vqpollsyncinitdatacontrol_detail {
const QString kKey = QStringLiteral("PollInitData");
const QString kMaxSize = QStringLiteral("maxSizeOfQuerySyncByEntityKeys");
const QString kPostBackKey = QStringLiteral("postBackKey");
} // namespace vqpollsyncinitdatacontrol_detail

using namespace vqpollsyncinitdatacontrol_detail;

VQPollSyncInitDataControl& VQPollSyncInitDataControl::sharedInstance()
{
    static VQPollSyncInitDataControl instance;
    return instance;
}

void VQPollSyncInitDataControl::loadStored()
{
    const QVariantMap stored = platform::UserDefaults::standard().dictionary(kKey);
    if (stored.isEmpty())
        return;
    maxSize_ = stored.value(kMaxSize).toInt();
    postBackKey_ = stored.value(kPostBackKey).toString();
}

void VQPollSyncInitDataControl::store()
{
    platform::UserDefaults::standard().set(kKey, QVariantMap{{kMaxSize, maxSize_}, {kPostBackKey, postBackKey_}});
}

std::int32_t VQPollSyncInitDataControl::fetchMaxSizeOfQuerySyncByEntityKeys()
{
    std::lock_guard lock(mutex_);
    if (maxSize_ == 0)
        loadStored();
    return maxSize_ != 0 ? maxSize_ : kDefaultMaxSize;
}

QString VQPollSyncInitDataControl::fetchPostBackKey()
{
    std::lock_guard lock(mutex_);
    if (postBackKey_.isEmpty())
        loadStored();
    return postBackKey_.isEmpty() ? QString() : postBackKey_;
}

void VQPollSyncInitDataControl::setMaxSizeOfQuerySyncByEntityKeys(std::int32_t maxSize, const QString& postBackKey)
{
    if (postBackKey.isEmpty())
        return;
    std::lock_guard lock(mutex_);
    maxSize_ = maxSize;
    postBackKey_ = postBackKey;
    store();
}

void VQPollSyncInitDataControl::setPostBackKey(const QString& postBackKey)
{
    if (postBackKey.isEmpty())
        return;
    std::lock_guard lock(mutex_);
    postBackKey_ = postBackKey;
    store();
}

void VQPollSyncInitDataControl::clearMemory()
{
    std::lock_guard lock(mutex_);
    maxSize_ = 0;
    postBackKey_.clear();
}

void VQPollSyncInitDataControl::clearPollInitData()
{
    SyncService::current()->clearPollInitData();
    platform::UserDefaults::standard().remove(kKey);
}
