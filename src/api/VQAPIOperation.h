#pragma once

#include "api/VQAPIClient.h"
#include "api/VQAPIRequestGate.h"

// The cloud request pipeline: lets one request at a time through its client,
// from sending until its final answer (token refresh, sign-in, prompt and
// repeat included), then hands the result to the caller on the main queue.
// Waiting requests hold no thread.
class VQAPIOperation {
public:
    static VQAPIOperation& sharedInstance();

    // Returns at once; may be called from any thread. The worker block runs
    // on a worker thread with each decoded answer (the repeated one too);
    // the success or the failure block then runs on the main queue. Without a
    // worker block the success block receives an empty object.
    void requestWithAPIContext(std::int32_t context, const QString& url, const VQAPIRequestObject& requestObject,
                               VQAPIWorkerBlock successBlockInThread, VQAPISuccessBlock successBlockInMainThread,
                               VQAPIFailureBlock failureBlock, bool expectsCloudEnvelope = true);

    // The same for another party's service at the full URL `url` (see
    // VQAPIRequest::partnerService): one at a time with the cloud's requests,
    // but unsigned, without the cloud's headers and without its error policy.
    void requestPartnerWithUrl(const QString& url, const VQAPIRequestObject& requestObject,
                               VQAPIWorkerBlock successBlockInThread, VQAPISuccessBlock successBlockInMainThread,
                               VQAPIFailureBlock failureBlock);

    // The request time-out of the one client, for every later request of
    // every context.
    void setTimeout(double seconds) { client_.setTimeout(seconds); }
    VQHTTPSession::Headers httpRequestHeaders() const { return client_.httpRequestHeaders(); }
    VQAPIClient& client() { return client_; }
    const VQAPIRequestGate& syncSemaphore() const { return syncSemaphore_; }

private:
    VQAPIOperation() = default;
    void enter(const VQAPIRequest& request, VQAPISuccessBlock successBlockInMainThread,
               VQAPIFailureBlock failureBlock);

    VQAPIClient client_;
    VQAPIRequestGate syncSemaphore_;
};
