#include "api/CloudAnswerDecoding.h"

#include "api/VQHTTPSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace cloudanswerdecoding_detail {

bool isAcceptedContentType(const QByteArray& contentType)
{
    const QByteArray type = contentType.split(';').value(0).trimmed().toLower();
    return type == "application/json" || type == "text/json" || type == "text/javascript"
        || type == "text/html" || type == "text/plain";
}

CloudAnswerDecoding failed(std::int64_t code, const QString& detail)
{
    CloudAnswerDecoding decoding;
    decoding.errorCode = code;
    decoding.detail = detail;
    return decoding;
}

} // namespace cloudanswerdecoding_detail

CloudAnswerDecoding CloudAnswerDecoding::decode(int httpStatus, const QByteArray& contentType,
                                                const QByteArray& body, bool expectsCloudEnvelope)
{
    using cloudanswerdecoding_detail::failed;
    if (httpStatus < 200 || httpStatus > 299)
        return failed(VQURLErrorCode::BadServerResponse, QStringLiteral("HTTP status %1").arg(httpStatus));
    if (body.trimmed().isEmpty())
        return failed(VQURLErrorCode::ZeroByteResource, QStringLiteral("empty answer"));
    if (!cloudanswerdecoding_detail::isAcceptedContentType(contentType))
        return failed(VQURLErrorCode::CannotDecodeContentData,
                      QStringLiteral("content type %1").arg(QString::fromLatin1(contentType)));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || document.isNull())
        return failed(VQURLErrorCode::JSONReadingFailed, parseError.errorString());
    const QJsonValue answer = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    if (expectsCloudEnvelope && !answer.toObject().contains(QStringLiteral("status")))
        return failed(VQURLErrorCode::BadServerResponse, QStringLiteral("answer without status"));
    CloudAnswerDecoding decoding;
    decoding.answer = answer;
    return decoding;
}
