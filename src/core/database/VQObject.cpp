#include "core/database/VQObject.h"

#include <QJsonDocument>

VQObject::~VQObject() = default;

QJsonObject VQObject::toJsonObject() const
{
    return {};
}

QString VQObject::description() const
{
    return QString::fromUtf8(QJsonDocument(toJsonObject()).toJson(QJsonDocument::Compact));
}

bool VQObject::verifyObject(const QVariant& value)
{
    if (!value.isValid())
        return false;
    const int type = value.typeId();
    if (type == QMetaType::Nullptr)
        return false;
    if (type == QMetaType::QJsonValue)
        return verifyObject(value.toJsonValue());
    if (type == QMetaType::QString)
        return value.toString() != QLatin1String("null");
    return true;
}

bool VQObject::verifyObject(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return false;
    if (value.isString())
        return value.toString() != QLatin1String("null");
    return true;
}
