// Feeds arbitrary bytes to the cloud answer decoder as an answer's body, the
// way the client meets it: with and without the cloud's envelope, under the
// content types the cloud sends, and judges what comes out as the error
// policy does. Any crash, sanitizer report or broken promise below is a fault.
#include "api/CloudAnswerDecoding.h"
#include "api/VQAPIErrorDispose.h"
#include "api/VQError.h"
#include "api/VQHTTPSession.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char* promise)
{
    std::fprintf(stderr, "answer decoder broke its promise: %s\n", promise);
    std::abort();
}

void check(bool holds, const char* promise)
{
    if (!holds)
        broken(promise);
}

void judge(const QByteArray& body, const QByteArray& contentType, bool envelope)
{
    const CloudAnswerDecoding decoding = CloudAnswerDecoding::decode(200, contentType, body, envelope);
    if (!decoding.answer) {
        check(decoding.errorCode < 0, "no answer comes with a negative error code");
        check(!decoding.detail.isEmpty(), "no answer comes with a detail");
        return;
    }
    check(decoding.errorCode == 0, "an answer comes without an error code");
    const QJsonValue& answer = *decoding.answer;
    check(answer.isObject() || answer.isArray(), "an answer is an object or an array");
    if (envelope)
        check(answer.toObject().contains(QStringLiteral("status")), "an envelope has a status");

    // What the error policy reads of every answer.
    const bool failed = VQAPIErrorDispose::isFailedAnswer(answer);
    const std::int32_t code = VQAPIErrorDispose::errorCodeOfAnswer(answer);
    if (failed) {
        const VQError error = VQAPIErrorDispose::errorByResponse(answer);
        check(error.isFailedAnswer(), "a failed answer's error is a failed answer");
        check(error.serverErrorCode == code, "the error carries the answer's code");
        check(!error.errorMessage.isNull(), "the error's message is never null");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    judge(body, "application/json;charset=UTF-8", true);
    judge(body, "text/html", false);
    // Whatever the status, a status outside 2xx is never an answer.
    check(!CloudAnswerDecoding::decode(500, "application/json", body, true).answer.has_value(),
          "HTTP 500 is no answer");
    return 0;
}
