#include "core/options/VQUserConfig.h"

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QJsonObject>

VQUserConfig::VQUserConfig(DBResultSet& rs, DBConnection&)
    : rid(uidForColumn(rs, QStringLiteral("rid")))
    , configTypeNumber(rs.intForColumn(QStringLiteral("configTypeNumber")))
    , configValue(rs.stringForColumn(QStringLiteral("configValue")))
{
}

std::shared_ptr<VQUserConfig> VQUserConfig::copyWithZone() const
{
    return std::make_shared<VQUserConfig>(*this);
}

QJsonObject VQUserConfig::toJsonObject() const
{
    QJsonObject json;
    json.insert(QStringLiteral("rid"), QJsonValue(static_cast<qint64>(rid)));
    json.insert(QStringLiteral("configTypeNumber"), QJsonValue(static_cast<qint64>(configTypeNumber)));
    json.insert(QStringLiteral("configValue"), configValue.isNull() ? QJsonValue() : QJsonValue(configValue));
    return json;
}
