#include "sync/VQSyncHandler.h"

#include "core/ServiceCallLog.h"

VQSyncHandler& VQSyncHandler::sharedInstance()
{
    core::ServiceCallLog::record(QStringLiteral("VQSyncHandler sharedInstance"));
    static VQSyncHandler handler;
    return handler;
}
