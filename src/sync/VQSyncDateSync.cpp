#include "sync/VQSyncDateSync.h"

#include "core/options/VQAppContext.h"
#include "platform/foundation/UserDefaults.h"

namespace vqsyncdatesync_detail {

QString key()
{
    return QStringLiteral("%1_%2").arg(VQAppContext::getUsername(), QStringLiteral("SocketSyncDateKey"));
}

} // namespace vqsyncdatesync_detail

QString VQSyncDateSync::getSyncDate()
{
    const QString date = platform::UserDefaults::standard().string(vqsyncdatesync_detail::key());
    return date.isEmpty() ? QStringLiteral("3099-01-01 00:00:00") : date;
}

void VQSyncDateSync::setSyncDate(const QString& date)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (date.isNull())
        defaults.remove(vqsyncdatesync_detail::key());
    else
        defaults.set(vqsyncdatesync_detail::key(), date);
    defaults.synchronize();
}
