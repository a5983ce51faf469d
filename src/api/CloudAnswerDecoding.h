#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

// Turns the bytes of a cloud answer into its JSON, or says why they are none:
// the one place that judges an answer's status, content type, JSON and, for
// the cloud's own services, its envelope (an object with "status"). It holds
// no state and touches nothing else, so any bytes at all may be fed to it.
struct CloudAnswerDecoding {
    // The answer, an object or an array; absent when the bytes are no answer.
    std::optional<QJsonValue> answer;
    // When there is no answer: its VQURLErrorCode and a detail for the log.
    std::int64_t errorCode = 0;
    QString detail;

    static CloudAnswerDecoding decode(int httpStatus, const QByteArray& contentType, const QByteArray& body,
                                      bool expectsCloudEnvelope);
};
