#include "api/VQParameters.h"

#include "foundation/time/DateFormats.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/VQPropertyUtil.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

namespace vqparameters_detail {

QVariant encode(const QVariant& value)
{
    if (!value.isValid())
        return QVariant();
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QString>())
        return value.toString().isNull() ? QVariant() : value;
    if (type == QMetaType::fromType<QDateTime>()) {
        const QDateTime date = value.toDateTime();
        return date.isNull() ? QVariant() : QVariant(DateFormats::string(date));
    }
    if (type == QMetaType::fromType<VQParametersPtr>()) {
        const VQParametersPtr record = value.value<VQParametersPtr>();
        return record ? QVariant(record->requestParameters()) : QVariant();
    }
    if (type == QMetaType::fromType<VQParametersList>()) {
        QVariantList list;
        for (const VQParametersPtr& record : value.value<VQParametersList>()) {
            if (record)
                list.append(record->requestParameters());
        }
        return list;
    }
    if (type == QMetaType::fromType<QVariantList>()) {
        // A list carries the records it holds; other elements are left out.
        QVariantList list;
        for (const QVariant& element : value.toList()) {
            if (element.metaType() == QMetaType::fromType<VQParametersPtr>()) {
                if (const VQParametersPtr record = element.value<VQParametersPtr>())
                    list.append(record->requestParameters());
            }
        }
        return list;
    }
    return value;
}

bool isJsonNull(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

} // namespace vqparameters_detail

VQParameters::~VQParameters() = default;

QStringList VQParameters::propertyNames() const
{
    return VQPropertyUtil::shareInstance()
        .propertiesNameFor(recordMetaObject(), includingSuperClass_, &VQParameters::staticMetaObject)
        .value_or(QStringList());
}

QVariant VQParameters::readProperty(const QString& name) const
{
    const QMetaObject* type = recordMetaObject();
    const int index = type->indexOfProperty(name.toUtf8().constData());
    return index < 0 ? QVariant() : type->property(index).readOnGadget(dynamic_cast<const void*>(this));
}

bool VQParameters::writeProperty(const QString& name, const QVariant& value)
{
    const QMetaObject* type = recordMetaObject();
    const int index = type->indexOfProperty(name.toUtf8().constData());
    return index >= 0 && type->property(index).writeOnGadget(dynamic_cast<void*>(this), value);
}

QString VQParameters::propertyTypeName(const QString& name) const
{
    const QMetaObject* type = recordMetaObject();
    const int index = type->indexOfProperty(name.toUtf8().constData());
    return index < 0 ? QString() : VQPropertyUtil::shareInstance().propertyTypeStringOfProperty(type->property(index));
}

QVariantMap VQParameters::requestParameters()
{
    QVariantMap parameters;
    for (const QString& name : propertyNames()) {
        const QVariant value = vqparameters_detail::encode(readProperty(name));
        if (value.isValid())
            parameters.insert(name, value);
    }
    return parameters;
}

QString VQParameters::jsonString()
{
    const std::optional<QByteArray> json = foundation::writeJson(QVariant(requestParameters()));
    return json ? QString::fromUtf8(*json) : QString();
}

void VQParameters::initWithDict(const QVariantMap& dict)
{
    includingSuperClass_ = false;
    for (const QString& name : propertyNames()) {
        const auto found = dict.constFind(name);
        if (found == dict.constEnd())
            continue;
        const QVariant& value = found.value();
        const QString typeName = propertyTypeName(name);
        if (vqparameters_detail::isJsonNull(value)) {
            if (typeName == QLatin1String("NSNumber"))
                writeProperty(name, 0);
            else if (typeName == QLatin1String("NSString")) {
                // A MEMBER property skips a write that compares equal, and a
                // null text equals the empty one: step through another value.
                writeProperty(name, QStringLiteral("-"));
                writeProperty(name, QStringLiteral(""));
            }
            continue;
        }
        if (typeName == QLatin1String("NSDate") && value.metaType() == QMetaType::fromType<QString>()) {
            writeProperty(name, DateFormats::dateFromString(value.toString()));
            continue;
        }
        if (value.metaType() == QMetaType::fromType<QVariantMap>()
            && readProperty(name).metaType() == QMetaType::fromType<VQParametersPtr>()) {
            if (VQParametersPtr record = recordForProperty(name)) {
                record->initWithDict(value.toMap());
                writeProperty(name, QVariant::fromValue(record));
            }
            continue;
        }
        writeProperty(name, value);
    }
}

void VQParameters::initWithDictJsonString(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    initWithDict(document.isObject() ? document.object().toVariantMap() : QVariantMap());
}

VQParametersPtr VQParameters::recordForProperty(const QString&) const
{
    return nullptr;
}

void VQParameters::setRequestOperation(std::shared_ptr<VQHTTPTask> operation)
{
    requestOperation_ = std::move(operation);
    if (requestOperationSetBlock_)
        requestOperationSetBlock_(requestOperation_);
}

void VQParameters::reviewParametersWithSuccessBlock(const ReviewBlock& successBlock, const ReviewBlock& failureBlock)
{
    reviewParametersWithExtraData(QVariant(), successBlock, failureBlock);
}

void VQParameters::reviewParametersWithExtraData(const QVariant& extraData, const ReviewBlock& successBlock,
                                                 const ReviewBlock& failureBlock)
{
    VQReview review(extraData);
    inReview(review);
    const ReviewBlock& block = review.success ? successBlock : failureBlock;
    if (block)
        block(*this, review);
}

void VQParameters::inReview(VQReview&) {}

QString VQParameters::description() const
{
    const QStringList names = VQPropertyUtil::shareInstance()
                                  .propertiesNameFor(recordMetaObject(), true, &VQParameters::staticMetaObject)
                                  .value_or(QStringList());
    QString text;
    for (const QString& name : names) {
        const QVariant value = vqparameters_detail::encode(readProperty(name));
        QString shown = value.toString();
        if (value.metaType() == QMetaType::fromType<QVariantMap>() || value.metaType() == QMetaType::fromType<QVariantList>())
            shown = QString::fromUtf8(foundation::writeJson(value).value_or(QByteArray()));
        text += name + QLatin1Char(':') + shown + QLatin1Char('\n');
    }
    return text;
}
