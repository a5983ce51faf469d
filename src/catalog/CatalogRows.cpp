#include "catalog/CatalogRows.h"

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/time/DateFormats.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QJsonValue>
#include <QMetaProperty>
#include <QVariant>

namespace catalogrows {

namespace {

QVariant columnValue(const QMetaType& type, const DBResultSet& rs, int index)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QVariant(rs.intForColumnIndex(index));
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QVariant(static_cast<qlonglong>(uidForColumnIndex(rs, index)));
    case QMetaType::Bool:
        return QVariant(!rs.columnIndexIsNull(index) && rs.intForColumnIndex(index) != 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant(rs.doubleForColumnIndex(index));
    case QMetaType::QString:
        return QVariant(rs.stringForColumnIndex(index));
    case QMetaType::QDateTime: {
        // Dates the cloud sent are stored as their text; dates the device
        // made as seconds since the epoch.
        const QVariant stored = rs.objectForColumnIndex(index);
        if (stored.typeId() == QMetaType::QString)
            return QVariant(DateFormats::dateWithFormat(stored.toString(), DateFormats::dbFormatString()));
        return QVariant(rs.dateForColumnIndex(index));
    }
    default:
        break;
    }
    if (type == QMetaType::fromType<platform::Decimal>())
        return QVariant::fromValue(decimalForColumnIndex(rs, index));
    return QVariant();
}

} // namespace

void readRow(void* gadget, const QMetaObject& meta, const DBResultSet& rs,
             const QHash<QString, QString>& columnForProperty)
{
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString name = QString::fromLatin1(property.name());
        const int index = rs.columnIndexForName(columnForProperty.value(name, name));
        if (index < 0)
            continue;
        QVariant value = columnValue(property.metaType(), rs, index);
        if (!value.isValid())
            continue;
        if (value.metaType() != property.metaType())
            value.convert(property.metaType());
        property.writeOnGadget(gadget, value);
    }
}

QJsonObject jsonOf(const void* gadget, const QMetaObject& meta)
{
    QJsonObject json;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString name = QString::fromLatin1(property.name());
        const QVariant value = property.readOnGadget(gadget);
        switch (property.metaType().id()) {
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            json.insert(name, QJsonValue(value.toLongLong()));
            continue;
        case QMetaType::QString: {
            const QString text = value.toString();
            json.insert(name, text.isNull() ? QJsonValue() : QJsonValue(text));
            continue;
        }
        case QMetaType::QDateTime: {
            const QDateTime date = value.toDateTime();
            json.insert(name, date.isValid() ? QJsonValue(date.toSecsSinceEpoch()) : QJsonValue());
            continue;
        }
        default:
            break;
        }
        if (property.metaType() == QMetaType::fromType<platform::Decimal>())
            json.insert(name, value.value<platform::Decimal>().stringValue());
        else
            json.insert(name, QJsonValue::fromVariant(value));
    }
    return json;
}

} // namespace catalogrows
