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

    // The request time-out of the one client, for every later request of
    // every context.
    void setTimeout(double seconds) { client_.setTimeout(seconds); }
    VQHTTPSession::Headers httpRequestHeaders() const { return client_.httpRequestHeaders(); }
    VQAPIClient& client() { return client_; }
    const VQAPIRequestGate& syncSemaphore() const { return syncSemaphore_; }

private:
    VQAPIOperation() = default;

    VQAPIClient client_;
    VQAPIRequestGate syncSemaphore_;
};
