#include "api/VQRecordMapping.h"

#include "foundation/time/DateFormats.h"
#include "foundation/json/JsonHelpers.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QVariant>

namespace recordmapping {

namespace recordmapping_detail {

QVariant valueFor(const QMetaType& type, const QJsonValue& value)
{
    switch (type.id()) {
    case QMetaType::QString:
        return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(foundation::textValue(value));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QVariant(foundation::intValue(value));
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QVariant(static_cast<qlonglong>(foundation::longLongValue(value)));
    case QMetaType::Bool:
        return QVariant(foundation::boolValue(value));
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant(foundation::doubleValue(value));
    case QMetaType::QDateTime: {
        const QString text = foundation::textValue(value);
        return QVariant(text.isEmpty() ? QDateTime()
                                       : DateFormats::dateWithFormat(text, DateFormats::dbFormatString()));
    }
    case QMetaType::QJsonArray:
        return QVariant(value.toArray());
    case QMetaType::QJsonObject:
        return QVariant(value.toObject());
    case QMetaType::QJsonValue:
        return QVariant::fromValue(value);
    case QMetaType::QVariantList:
        return QVariant(value.toArray().toVariantList());
    case QMetaType::QVariantMap:
        return QVariant(value.toObject().toVariantMap());
    case QMetaType::QVariant:
        return value.toVariant();
    default:
        break;
    }
    if (type == QMetaType::fromType<platform::Decimal>()) {
        platform::Decimal decimal = foundation::decimalValue(value);
        if (decimal.isNaN())
            decimal = platform::Decimal();
        return QVariant::fromValue(decimal);
    }
    return QVariant();
}

} // namespace recordmapping_detail

void fill(void* gadget, const QMetaObject& meta, const QJsonObject& json, const QHash<QString, QString>& keyForProperty)
{
    if (!gadget)
        return;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString name = QString::fromLatin1(property.name());
        const QString key = keyForProperty.value(name, name);
        const auto found = json.constFind(key);
        if (found == json.constEnd())
            continue;
        QVariant value = recordmapping_detail::valueFor(property.metaType(), found.value());
        if (!value.isValid())
            continue;
        if (value.metaType() != property.metaType() && property.metaType().id() != QMetaType::QVariant)
            value.convert(property.metaType());
        property.writeOnGadget(gadget, value);
    }
}

} // namespace recordmapping
