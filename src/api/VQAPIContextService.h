#pragma once

#include "api/VQAPIRequest.h"

#include <atomic>
#include <cstdint>

// What the seven API services share: a context number and the call that
// hands a request to the pipeline.
class VQAPIContextService {
public:
    virtual ~VQAPIContextService() = default;

    // Returns at once: the request goes to the pipeline from the global
    // concurrent queue. `url` is relative to the context's base URL.
    void callPathWithUrl(const QString& url, const VQAPIRequestObject& paramters,
                         VQAPIWorkerBlock successBlockInDataProcessThread, VQAPISuccessBlock successBlockInMainThread,
                         VQAPIFailureBlock failureBlock);

    std::int32_t context() const { return context_.load(); }
    void setContext(std::int32_t context) { context_.store(context); }

protected:
    explicit VQAPIContextService(std::int32_t context) : context_(context) {}

private:
    std::atomic<std::int32_t> context_;
};
