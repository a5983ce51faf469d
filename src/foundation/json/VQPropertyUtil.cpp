#include "foundation/json/VQPropertyUtil.h"

#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariantHash>
#include <QVariantList>

namespace propertyutil_detail {

void walk(const QMetaObject* type, bool includingSuperClass, const QMetaObject* stopAtClass,
          QStringList* names, QStringList* types)
{
    for (const QMetaObject* t = type; t && t != stopAtClass; t = t->superClass()) {
        for (int i = t->propertyOffset(); i < t->propertyCount(); ++i) {
            const QMetaProperty property = t->property(i);
            names->append(QString::fromLatin1(property.name()));
            if (types)
                types->append(VQPropertyUtil::shareInstance().propertyTypeStringOfProperty(property));
        }
        if (!includingSuperClass)
            break;
    }
}

// "std::shared_ptr<VQOrder>" -> "VQOrder", "VQOrder*" -> "VQOrder".
QString className(QByteArray name)
{
    name = name.trimmed();
    for (const char* wrapper : {"std::shared_ptr<", "QSharedPointer<", "QPointer<", "std::weak_ptr<"}) {
        if (name.startsWith(wrapper) && name.endsWith('>')) {
            const qsizetype prefix = qsizetype(qstrlen(wrapper));
            name = name.mid(prefix, name.size() - prefix - 1).trimmed();
            break;
        }
    }
    while (name.endsWith('*') || name.endsWith(' '))
        name.chop(1);
    if (name.startsWith("const "))
        name = name.mid(6);
    return QString::fromLatin1(name);
}

} // namespace propertyutil_detail

VQPropertyUtil& VQPropertyUtil::shareInstance()
{
    static VQPropertyUtil instance;
    return instance;
}

std::optional<QStringList> VQPropertyUtil::propertiesNameFor(const QMetaObject* type, bool includingSuperClass,
                                                             const QMetaObject* stopAtClass) const
{
    if (!type || type == stopAtClass)
        return std::nullopt;
    QStringList names;
    propertyutil_detail::walk(type, includingSuperClass, stopAtClass, &names, nullptr);
    return names;
}

std::optional<QVariantMap> VQPropertyUtil::propertiesNameAndTypes(const QMetaObject* type, bool includingSuperClass,
                                                                  const QMetaObject* stopAtClass) const
{
    if (!type || type == stopAtClass)
        return std::nullopt;
    QStringList names;
    QStringList types;
    propertyutil_detail::walk(type, includingSuperClass, stopAtClass, &names, &types);
    return QVariantMap{{KeyForPropertiesName, names}, {KeyForPropertiesTypes, types}};
}

QString VQPropertyUtil::propertyTypeStringOfProperty(const QMetaProperty& property) const
{
    if (!property.isValid())
        return QString();
    const QMetaType type = property.metaType();
    if (!type.isValid())
        return QString();
    if (type.flags().testFlag(QMetaType::IsEnumeration) || property.isEnumType())
        return QStringLiteral("NSNumber");
    if (type == QMetaType::fromType<platform::Decimal>())
        return QStringLiteral("NSDecimalNumber");
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QStringLiteral("NSNumber");
    case QMetaType::Bool: return QStringLiteral("B");
    case QMetaType::ULong:
    case QMetaType::ULongLong: return QStringLiteral("Q");
    case QMetaType::Short: return QStringLiteral("s");
    case QMetaType::UShort: return QStringLiteral("S");
    case QMetaType::UChar: return QStringLiteral("C");
    case QMetaType::QString: return QStringLiteral("NSString");
    case QMetaType::QDateTime: return QStringLiteral("NSDate");
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QJsonObject: return QStringLiteral("NSDictionary");
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QJsonArray: return QStringLiteral("NSArray");
    case QMetaType::QByteArray: return QStringLiteral("NSData");
    case QMetaType::QVariant:
    case QMetaType::QJsonValue: return QStringLiteral("@");
    default: break;
    }
    if (const QMetaObject* meta = type.metaObject())
        return QString::fromLatin1(meta->className());
    return propertyutil_detail::className(type.name());
}
