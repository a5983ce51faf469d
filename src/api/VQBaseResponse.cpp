#include "api/VQBaseResponse.h"

#include "foundation/json/JsonHelpers.h"

VQBaseResponse VQBaseResponse::fromJson(const QJsonObject& object)
{
    VQBaseResponse response;
    if (object.contains(QStringLiteral("Code")))
        response.Code = foundation::longLongValue(object.value(QStringLiteral("Code")));
    if (object.contains(QStringLiteral("Message")))
        response.Message = foundation::textValue(object.value(QStringLiteral("Message")));
    return response;
}
