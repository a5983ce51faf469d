#pragma once

#include "api/VQError.h"
#include "api/VQHTTPSession.h"

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

// Form fields in the order they are sent.
using VQFormFields = QList<QPair<QString, QString>>;

// Plain multipart form posts outside the signed cloud pipeline (the owning
// subsystem adds the rest). Addresses must be https, or plain http to this
// machine only; anything else fails at once without sending. Bodies are never
// logged.
class VQHttpRequest {
public:
    using SuccessBlock = std::function<void(const QJsonValue& answer)>;
    using FailureBlock = std::function<void(const VQError& error)>;
    // Runs on the HTTP client's thread, never on the main queue.
    using ProgressBlock = std::function<void(const VQHTTPProgress& progress)>;

    // What `data` of httpRequestWithURLPath holds.
    static constexpr std::int64_t kFormDataFilePath = 0;
    static constexpr std::int64_t kFormDataBytes = 1;

    // Posts the fields and one more part with the "apiKey" header, on the
    // global queue. A null `urlPath` posts to the store API's
    // "pos/v1/Log/SendFile"; a URL without a scheme gets "https://".
    // kFormDataFilePath: `data` is a file path; the file (read whole) is the
    // file part `fileKey` under its own file name, "application/octet-stream",
    // and a file that cannot be read fails without sending. Otherwise `data`
    // holds the bytes, sent as the plain field `fileKey`. No `fileKey` (or no
    // bytes) sends the fields alone. Any block may be absent; success and
    // failure run on the main queue. The answer's own status is not examined.
    static void httpRequestWithURLPath(const QString& urlPath, const VQFormFields& parameters,
                                       std::int64_t formDataType, const QVariant& data, const QString& fileKey,
                                       ProgressBlock progress, SuccessBlock successBlock, FailureBlock failureBlock);
    // The upload of a file.
    static void uploadWithURLPath(const QString& urlPath, const VQFormFields& parameters, const QString& filePath,
                                  const QString& fileKey, ProgressBlock progress, SuccessBlock successBlock,
                                  FailureBlock failureBlock);
    static void uploadWithURLPath(const QString& urlPath, const VQFormFields& parameters, const QString& filePath,
                                  const QString& fileKey, SuccessBlock successBlock, FailureBlock failureBlock);
    // The upload of bytes.
    static void uploadWithURLPath(const QString& urlPath, const VQFormFields& parameters, const QByteArray& data,
                                  const QString& fileKey, ProgressBlock progress, SuccessBlock successBlock,
                                  FailureBlock failureBlock);

    // Posts the fields as a multipart form to the full address, on the global
    // queue; with no address the failure block gets VQError::localError at
    // once. Either block may be absent; both run on the main queue.
    static void postFormDataWithURLPath(const QString& urlPath, const VQFormFields& parameters,
                                        SuccessBlock successBlock, FailureBlock failureBlock);

    // The text after the last `preURL` in `baseURL`; all of it when `preURL`
    // is not there (or empty).
    static QString removePreURL(const QString& preURL, const QString& baseURL);

    // The path of support uploads on the store API.
    static inline const QString kSendFilePath = QStringLiteral("pos/v1/Log/SendFile");
};
