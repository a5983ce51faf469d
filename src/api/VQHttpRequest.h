#pragma once

#include "api/VQError.h"

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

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

    // Posts the fields and the file (read whole, sent as the part `fileKey`
    // under its own file name, "application/octet-stream") with the "apiKey"
    // header, on the global queue. A null `urlPath` posts to the store API's
    // "pos/v1/Log/SendFile"; a URL without a scheme gets "https://". A file
    // that cannot be read fails without sending. Either block may be absent;
    // both run on the main queue. The answer's own status is not examined.
    static void uploadWithURLPath(const QString& urlPath, const VQFormFields& parameters, const QString& filePath,
                                  const QString& fileKey, SuccessBlock successBlock, FailureBlock failureBlock);

    // Posts the fields as a multipart form to the full address, on the global
    // queue; with no address the failure block gets VQError::localError at
    // once. Either block may be absent; both run on the main queue.
    static void postFormDataWithURLPath(const QString& urlPath, const VQFormFields& parameters,
                                        SuccessBlock successBlock, FailureBlock failureBlock);

    // The path of support uploads on the store API.
    static inline const QString kSendFilePath = QStringLiteral("pos/v1/Log/SendFile");
};
