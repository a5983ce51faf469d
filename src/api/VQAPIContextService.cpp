#include "api/VQAPIContextService.h"

#include "api/VQAPIOperation.h"
#include "platform/dispatch/DispatchQueue.h"

void VQAPIContextService::callPathWithUrl(const QString& url, const VQAPIRequestObject& paramters,
                                          VQAPIWorkerBlock successBlockInDataProcessThread,
                                          VQAPISuccessBlock successBlockInMainThread, VQAPIFailureBlock failureBlock)
{
    const std::int32_t context = context_.load();
    platform::dispatchGlobal([context, url, paramters, worker = std::move(successBlockInDataProcessThread),
                              success = std::move(successBlockInMainThread), failure = std::move(failureBlock)] {
        VQAPIOperation::sharedInstance().requestWithAPIContext(context, url, paramters, worker, success, failure);
    });
}
