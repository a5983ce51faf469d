#pragma once

#include "api/VQAPIRequestObject.h"
#include "api/VQError.h"
#include "platform/dispatch/Clock.h"

#include <QJsonValue>
#include <QString>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>

// The three blocks of a cloud call. The worker-thread block gets the decoded
// answer and returns what the main-thread success block receives (facade
// calls return the answer unchanged); success is judged on the answer itself.
using VQAPIWorkerBlock = std::function<std::any(const QJsonValue& answer)>;
using VQAPISuccessBlock = std::function<void(const std::any& object)>;
using VQAPIFailureBlock = std::function<void(const VQError& error)>;
// What a client hands back on success: the decoded answer and the worker
// block's object for it.
using VQAPIAnswerBlock = std::function<void(const QJsonValue& answer, const std::any& object)>;

// One request as it travels through the pipeline, the error policy and the
// client, repeat included.
struct VQAPIRequest {
    // 1 to 7: the API contexts; anything else: `url` is a full URL.
    std::int32_t context = 0;
    // The path relative to the context's base URL, or the full URL.
    QString url;
    VQAPIRequestObject requestObject;
    VQAPIWorkerBlock workerBlock;
    // Cloud answers are JSON objects with "status"; a service with another
    // envelope (a partner's) turns this off and judges its answers itself.
    bool expectsCloudEnvelope = true;
    // A request to another party's service (the partner order service): it
    // carries none of the cloud's headers, no "apiKey" and no signature, and
    // the cloud's error policy (prompt, refresh, silent sign-in) never runs on
    // its answer; a failed answer just fails.
    bool partnerService = false;
    // The moment (on platform::Clock::monotonic()) by which the exchange must
    // be over. The client sets it as it takes the request, so any wait before
    // the request is sent counts against the time-out; a repeat gets its own.
    std::optional<platform::Clock::Duration> deadline;
};
