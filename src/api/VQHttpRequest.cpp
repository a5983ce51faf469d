#include "api/VQHttpRequest.h"

#include "api/VQAPIClient.h"
#include "api/VQAPIDispatcher.h"
#include "api/VQAPISettings.h"
#include "api/VQHTTPSession.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUrl>

#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcHttpRequest, "ledrix.core.httprequest")

namespace vqhttprequest_detail {

constexpr double kTimeoutSeconds = 60;

// The part after the text fields: a file part, or a plain field of bytes
// when it has no file name.
struct FilePart {
    QString fieldName;
    QString fileName;
    QByteArray content;
};

// Quotes a name inside a Content-Disposition header the way browsers do.
QByteArray quoted(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

QByteArray makeBoundary()
{
    QByteArray random(8, '\0');
    for (char& c : random)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return "Boundary+" + random.toHex().toUpper();
}

QByteArray multipartBody(const QByteArray& boundary, const VQFormFields& fields, const std::optional<FilePart>& file)
{
    QByteArray body;
    for (const auto& field : fields) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + quoted(field.first) + "\r\n\r\n";
        body += field.second.toUtf8() + "\r\n";
    }
    if (file && file->fileName.isNull()) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + quoted(file->fieldName) + "\r\n\r\n";
        body += file->content + "\r\n";
    } else if (file) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + quoted(file->fieldName) + "; filename="
            + quoted(file->fileName) + "\r\n";
        body += "Content-Type: application/octet-stream\r\n\r\n";
        body += file->content + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

bool isAcceptedContentType(const QByteArray& contentType)
{
    const QByteArray mime = contentType.split(';').value(0).trimmed().toLower();
    static const QList<QByteArray> accepted = {"application/json", "application/octet-stream", "text/json",
                                               "text/javascript",  "text/html",                "text/plain",
                                               "application/soap+xml"};
    return accepted.contains(mime);
}

void deliverFailure(const VQHttpRequest::FailureBlock& failure, const VQError& error)
{
    if (failure)
        platform::dispatchMain([failure, error] { failure(error); });
}

// Decodes the answer as the form posts accept it: any 2xx answer whose body
// is empty or JSON of an accepted content type.
void deliver(const VQHTTPResult& result, const VQHttpRequest::SuccessBlock& success,
             const VQHttpRequest::FailureBlock& failure)
{
    if (result.error) {
        deliverFailure(failure, VQError::errorWithError(*result.error));
        return;
    }
    if (result.httpStatus < 200 || result.httpStatus > 299) {
        deliverFailure(failure, VQError::errorWithError(VQHTTPError::withCode(
                                    VQURLErrorCode::BadServerResponse,
                                    QStringLiteral("HTTP %1").arg(result.httpStatus))));
        return;
    }
    QJsonValue answer;
    if (!result.body.trimmed().isEmpty()) {
        if (!isAcceptedContentType(result.contentType)) {
            deliverFailure(failure, VQError::errorWithError(VQHTTPError::withCode(VQURLErrorCode::CannotDecodeContentData)));
            return;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(result.body, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            deliverFailure(failure, VQError::errorWithError(VQHTTPError::withCode(VQURLErrorCode::JSONReadingFailed)));
            return;
        }
        answer = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    if (success)
        platform::dispatchMain([success, answer] { success(answer); });
}

void post(const QString& address, const VQHTTPSession::Headers& extraHeaders, const VQFormFields& fields,
          const std::optional<FilePart>& file, const VQHttpRequest::ProgressBlock& progress,
          const VQHttpRequest::SuccessBlock& success, const VQHttpRequest::FailureBlock& failure)
{
    const QUrl url(address);
    if (!VQAPIClient::isAllowedUrl(url)) {
        qCWarning(lcHttpRequest) << "refused a form post that is not https:" << url.scheme() << url.host();
        deliverFailure(failure, VQError::localError());
        return;
    }
    const QByteArray boundary = makeBoundary();
    VQHTTPSession::Headers headers = extraHeaders;
    headers.append(qMakePair(QByteArray("Content-Type"), "multipart/form-data; boundary=" + boundary));
    headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    VQHTTPSession::shared().post(
        url, headers, multipartBody(boundary, fields, file), kTimeoutSeconds,
        [success, failure](const VQHTTPResult& result) { deliver(result, success, failure); }, progress);
}

} // namespace vqhttprequest_detail

void VQHttpRequest::httpRequestWithURLPath(const QString& urlPath, const VQFormFields& parameters,
                                           std::int64_t formDataType, const QVariant& data, const QString& fileKey,
                                           ProgressBlock progress, SuccessBlock successBlock,
                                           FailureBlock failureBlock)
{
    platform::dispatchGlobal([urlPath, parameters, formDataType, data, fileKey, progress, successBlock,
                              failureBlock] {
        QString address = urlPath;
        if (address.isNull())
            address = VQAPIDispatcher::getRequestStoreAPIUrlWithForUrlApi(kSendFilePath);
        if (!address.isEmpty() && !address.contains(QLatin1String("://")))
            address.prepend(QStringLiteral("https://"));

        std::optional<vqhttprequest_detail::FilePart> part;
        if (formDataType == kFormDataFilePath) {
            // An upload that silently lost its file would look like a success.
            const QString filePath = data.toString();
            QFile file(filePath);
            if (!file.open(QIODevice::ReadOnly)) {
                qCWarning(lcHttpRequest) << "cannot read the file to upload" << QFileInfo(filePath).fileName();
                vqhttprequest_detail::deliverFailure(failureBlock, VQError::localError());
                return;
            }
            QByteArray content = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                qCWarning(lcHttpRequest) << "cannot read the file to upload" << QFileInfo(filePath).fileName();
                vqhttprequest_detail::deliverFailure(failureBlock, VQError::localError());
                return;
            }
            if (!fileKey.isEmpty())
                part = vqhttprequest_detail::FilePart{fileKey, QFileInfo(filePath).fileName(), std::move(content)};
        } else {
            const QByteArray bytes = data.toByteArray();
            if (!fileKey.isEmpty() && !bytes.isNull())
                part = vqhttprequest_detail::FilePart{fileKey, QString(), bytes};
        }
        // No "Accept-Encoding": the answer reader takes plain bodies only.
        const VQHTTPSession::Headers headers{{"apiKey", VQAPISettings::apiKey().toUtf8()}};
        vqhttprequest_detail::post(address, headers, parameters, part, progress, successBlock, failureBlock);
    });
}

void VQHttpRequest::uploadWithURLPath(const QString& urlPath, const VQFormFields& parameters, const QString& filePath,
                                      const QString& fileKey, ProgressBlock progress, SuccessBlock successBlock,
                                      FailureBlock failureBlock)
{
    httpRequestWithURLPath(urlPath, parameters, kFormDataFilePath, filePath, fileKey, std::move(progress),
                           std::move(successBlock), std::move(failureBlock));
}

void VQHttpRequest::uploadWithURLPath(const QString& urlPath, const VQFormFields& parameters, const QString& filePath,
                                      const QString& fileKey, SuccessBlock successBlock, FailureBlock failureBlock)
{
    uploadWithURLPath(urlPath, parameters, filePath, fileKey, ProgressBlock(), std::move(successBlock),
                      std::move(failureBlock));
}

void VQHttpRequest::uploadWithURLPath(const QString& urlPath, const VQFormFields& parameters, const QByteArray& data,
                                      const QString& fileKey, ProgressBlock progress, SuccessBlock successBlock,
                                      FailureBlock failureBlock)
{
    httpRequestWithURLPath(urlPath, parameters, kFormDataBytes, data, fileKey, std::move(progress),
                           std::move(successBlock), std::move(failureBlock));
}

QString VQHttpRequest::removePreURL(const QString& preURL, const QString& baseURL)
{
    if (preURL.isEmpty())
        return baseURL;
    const qsizetype at = baseURL.lastIndexOf(preURL);
    return at < 0 ? baseURL : baseURL.mid(at + preURL.size());
}

void VQHttpRequest::postFormDataWithURLPath(const QString& urlPath, const VQFormFields& parameters,
                                            SuccessBlock successBlock, FailureBlock failureBlock)
{
    if (urlPath.isEmpty()) {
        vqhttprequest_detail::deliverFailure(failureBlock, VQError::localError());
        return;
    }
    platform::dispatchGlobal([urlPath, parameters, successBlock, failureBlock] {
        vqhttprequest_detail::post(urlPath, {}, parameters, std::nullopt, VQHttpRequest::ProgressBlock(), successBlock,
                                   failureBlock);
    });
}
