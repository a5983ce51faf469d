#include "core/support/VQClientVersion.h"

#include <QCoreApplication>

VQClientVersion VQClientVersion::initWithClientType(const QString& clientType, const QString& application,
                                                    const QString& version, const QString& publishingPlatform,
                                                    const QString& runningPlatform, const QString& productType)
{
    VQClientVersion record;
    record.clientType = clientType;
    record.application = application;
    record.version = version;
    record.publishingPlatform = publishingPlatform;
    record.runningPlatform = runningPlatform;
    record.productType = productType;
    return record;
}

VQClientVersion VQClientVersion::current()
{
    // The cloud knows this client by these values; they are part of its protocol.
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral("0.1.0");
    return initWithClientType(QStringLiteral("Mac"), QStringLiteral("pos"), version,
                              QStringLiteral("Mac-Appstore版"), QStringLiteral("Mac"), QStringLiteral("通用"));
}

QJsonObject VQClientVersion::toJsonObject() const
{
    return QJsonObject{{QStringLiteral("c"), clientType},          {QStringLiteral("a"), application},
                       {QStringLiteral("v"), version},             {QStringLiteral("pb"), publishingPlatform},
                       {QStringLiteral("rp"), runningPlatform},    {QStringLiteral("pt"), productType}};
}
