#include "api/VQPostBackParameter.h"

#include "foundation/json/JsonHelpers.h"

VQPostBackParameter VQPostBackParameter::fromJson(const QJsonObject& object)
{
    VQPostBackParameter cursor;
    cursor.parameterType = foundation::textValue(object.value(QStringLiteral("parameterType")));
    cursor.parameterValue = foundation::textValue(object.value(QStringLiteral("parameterValue")));
    return cursor;
}

QJsonObject VQPostBackParameter::toJsonObject() const
{
    QJsonObject object;
    if (!parameterType.isNull())
        object.insert(QStringLiteral("parameterType"), parameterType);
    if (!parameterValue.isNull())
        object.insert(QStringLiteral("parameterValue"), parameterValue);
    return object;
}
