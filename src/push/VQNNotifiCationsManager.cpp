#include "push/VQNNotifiCationsManager.h"

#include "core/ServiceCallLog.h"
#include "platform/dispatch/DispatchQueue.h"

void VQNNotifiCationsManager::queryNotifiCationsWithCompletionBlock(std::function<void()> completion)
{
    core::ServiceCallLog::record(QStringLiteral("VQNNotifiCationsManager queryNotifiCationsWithCompletionBlock"));
    if (completion)
        platform::dispatchMain(std::move(completion));
}
