#include "api/VQAPIOperation.h"

#include "api/VQAPIErrorDispose.h"
#include "platform/dispatch/DispatchQueue.h"

#include <atomic>
#include <memory>

VQAPIOperation& VQAPIOperation::sharedInstance()
{
    static VQAPIOperation instance;
    return instance;
}

void VQAPIOperation::requestWithAPIContext(std::int32_t context, const QString& url,
                                           const VQAPIRequestObject& requestObject,
                                           VQAPIWorkerBlock successBlockInThread,
                                           VQAPISuccessBlock successBlockInMainThread, VQAPIFailureBlock failureBlock,
                                           bool expectsCloudEnvelope)
{
    VQAPIRequest request;
    request.context = context;
    request.url = url;
    request.requestObject = requestObject;
    request.expectsCloudEnvelope = expectsCloudEnvelope;
    request.workerBlock = [block = std::move(successBlockInThread)](const QJsonValue& answer) {
        return block ? block(answer) : std::any();
    };
    enter(request, std::move(successBlockInMainThread), std::move(failureBlock));
}

void VQAPIOperation::requestPartnerWithUrl(const QString& url, const VQAPIRequestObject& requestObject,
                                           VQAPIWorkerBlock successBlockInThread,
                                           VQAPISuccessBlock successBlockInMainThread, VQAPIFailureBlock failureBlock)
{
    VQAPIRequest request;
    request.context = 0;
    request.url = url;
    request.requestObject = requestObject;
    // A partner answers in its own envelope; a "status" other than
    // "success", when it sends one, still fails the request.
    request.expectsCloudEnvelope = false;
    request.partnerService = true;
    request.workerBlock = [block = std::move(successBlockInThread)](const QJsonValue& answer) {
        return block ? block(answer) : std::any();
    };
    enter(request, std::move(successBlockInMainThread), std::move(failureBlock));
}

void VQAPIOperation::enter(const VQAPIRequest& request, VQAPISuccessBlock successBlockInMainThread,
                           VQAPIFailureBlock failureBlock)
{
    syncSemaphore_.enter([this, request, successBlockInMainThread, failureBlock](VQAPIRequestGate::Leave leave) {
        // The final steps: leave the gate, then hand over on the main queue.
        auto finished = std::make_shared<std::atomic<bool>>(false);
        VQAPISuccessBlock finalSuccess = [leave, finished, successBlockInMainThread](const std::any& object) {
            if (finished->exchange(true))
                return;
            leave();
            platform::dispatchMain([successBlockInMainThread, object] {
                if (successBlockInMainThread)
                    successBlockInMainThread(object);
            });
        };
        VQAPIFailureBlock finalFailure = [leave, finished, failureBlock](const VQError& error) {
            if (finished->exchange(true))
                return;
            leave();
            platform::dispatchMain([failureBlock, error] {
                if (failureBlock)
                    failureBlock(error);
            });
        };
        if (request.partnerService) {
            // Another party's codes mean nothing to the cloud's login handling.
            client_.callPathWithUrl(
                request,
                [finalSuccess, finalFailure](const QJsonValue& answer, const std::any& object) {
                    if (VQAPIErrorDispose::isFailedAnswer(answer))
                        finalFailure(VQAPIErrorDispose::errorByResponse(answer));
                    else
                        finalSuccess(object);
                },
                finalFailure);
            return;
        }
        client_.callPathWithUrl(
            request,
            [this, request, finalSuccess, finalFailure](const QJsonValue& answer, const std::any& object) {
                VQAPIErrorDispose::successWithAPIClient(client_, answer, object, request, 0, finalSuccess,
                                                        finalFailure);
            },
            [this, request, finalSuccess, finalFailure](const VQError& error) {
                VQAPIErrorDispose::failureWithAPIClient(client_, error, request, 0, finalSuccess, finalFailure);
            });
    });
}
