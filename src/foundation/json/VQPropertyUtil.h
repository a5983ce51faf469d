#pragma once

#include <QMetaObject>
#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// Lists the declared properties of a record type (a Q_GADGET or QObject class
// with Q_PROPERTY declarations), for the request records that turn their
// properties into request dictionaries.
//
// Type names follow the platform names callers check: "NSString" for QString,
// "NSDate" for QDateTime, "NSNumber" for int, unsigned int, signed and plain
// char, float, double, long and long long (and enumerations), "NSDecimalNumber",
// "NSDictionary", "NSArray" and "NSData" for the decimal, map, list and byte
// array types, the class name for a record (by value, pointer or shared
// pointer), "@" for a QVariant, and the type code for the remaining scalars
// ("B" bool, "Q" unsigned 64-bit, "s"/"S" short, "C" unsigned char).
class VQPropertyUtil {
public:
    static inline const QString KeyForPropertiesName = QStringLiteral("KeyForPropertiesName");
    static inline const QString KeyForPropertiesTypes = QStringLiteral("KeyForPropertiesTypes");

    static VQPropertyUtil& shareInstance();

    // The names the type declares, in declaration order; with the flag set
    // followed by those of its base, and so on up, stopping before
    // stopAtClass. Nothing when type is null or is stopAtClass.
    std::optional<QStringList> propertiesNameFor(const QMetaObject* type, bool includingSuperClass,
                                                 const QMetaObject* stopAtClass) const;
    // The same walk as a dictionary of two equally long lists: names under
    // KeyForPropertiesName and type names under KeyForPropertiesTypes.
    std::optional<QVariantMap> propertiesNameAndTypes(const QMetaObject* type, bool includingSuperClass,
                                                      const QMetaObject* stopAtClass) const;
    // The type name of one property; null when it carries no type.
    QString propertyTypeStringOfProperty(const QMetaProperty& property) const;

    VQPropertyUtil(const VQPropertyUtil&) = delete;
    VQPropertyUtil& operator=(const VQPropertyUtil&) = delete;

private:
    VQPropertyUtil() = default;
};
