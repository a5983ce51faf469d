#include "api/VQURLModel.h"

#include "foundation/json/JsonHelpers.h"

#include <QStringList>

namespace vqurlmodel_detail {

std::optional<std::int64_t> number(const QJsonObject& row, const char* key)
{
    const QJsonValue value = row.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return foundation::longLongValue(value);
}

QString text(const QJsonObject& row, const char* key)
{
    const QJsonValue value = row.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return QString();
    return foundation::textValue(value);
}

} // namespace vqurlmodel_detail

VQURLModel VQURLModel::initWithDict(const QJsonObject& row)
{
    VQURLModel model;
    model.areaid = vqurlmodel_detail::number(row, "areaid");
    model.contextpath = vqurlmodel_detail::text(row, "contextpath");
    model.forapiurl = vqurlmodel_detail::text(row, "forapiurl");
    model.domain = vqurlmodel_detail::text(row, "domain");
    model.port = vqurlmodel_detail::number(row, "port");
    model.protocol = vqurlmodel_detail::text(row, "protocol");
    return model;
}

QString VQURLModel::toURLString() const
{
    QString url = protocol + QStringLiteral("://") + domain + QLatin1Char(':') + QString::number(port.value_or(0));
    QStringList components;
    for (const QString& part : {contextpath, forapiurl}) {
        for (const QString& piece : part.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            components << piece;
    }
    for (const QString& component : components)
        url += QLatin1Char('/') + component;
    if (!forapiurl.contains(QLatin1String("auth/pad/customer/pointexchange"))
        && !forapiurl.contains(QLatin1String("auth/tickets/reverse/v2")))
        url += QLatin1Char('/');
    return url;
}

QString VQURLModel::toProtocol_HostString() const
{
    return protocol + QStringLiteral("://") + domain;
}
