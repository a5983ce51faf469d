#include "api/VQAPISettings.h"

#include "core/options/DeploymentSettings.h"

#include <QSysInfo>

namespace vqapisettings_detail {

DeploymentSettings& settings()
{
    static DeploymentSettings instance;
    return instance;
}

QString value(const char* name, const QString& fallback)
{
    return settings().value(name, fallback);
}

} // namespace vqapisettings_detail

using vqapisettings_detail::value;

QString VQAPISettings::apiKey()
{
    return value("LEDRIX_API_KEY", QStringLiteral("00000000000000000000000000000000"));
}

QString VQAPISettings::dispatchBaseUrl()
{
    QString base = value("LEDRIX_DISPATCH_URL", QStringLiteral("https://dispatch.ledrix.example:443/"));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString VQAPISettings::serviceBaseUrl()
{
    return value("LEDRIX_SERVICE_URL", QStringLiteral("https://api.ledrix.example"));
}

QString VQAPISettings::storeApiBaseUrl()
{
    return value("LEDRIX_STORE_API_URL", QStringLiteral("https://pos.ledrix.example"));
}

QString VQAPISettings::imageBaseUrl()
{
    return value("LEDRIX_IMAGE_URL", QStringLiteral("https://img.ledrix.example"));
}

QString VQAPISettings::registerBaseUrl()
{
    return value("LEDRIX_REGISTER_URL", QStringLiteral("https://register.ledrix.example"));
}

QString VQAPISettings::orderServiceBaseUrl()
{
    QString base = value("LEDRIX_ORDER_SERVICE_URL", QStringLiteral("https://orders.ledrix.example/"));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString VQAPISettings::pushHost()
{
    return value("LEDRIX_PUSH_HOST", QStringLiteral("push.ledrix.example"));
}

QString VQAPISettings::pushServer()
{
    // A documentation-range address: nothing answers there until configured.
    return value("LEDRIX_PUSH_SERVER", QStringLiteral("203.0.113.10"));
}

QString VQAPISettings::clientDeviceUid()
{
    return value("LEDRIX_CLIENT_DEVICE_UID", QStringLiteral("iosinit"));
}

QString VQAPISettings::edition()
{
    return value("LEDRIX_EDITION", QStringLiteral("dev_ado_zuridid"));
}

QString VQAPISettings::downloadPageUrl()
{
    return value("LEDRIX_DOWNLOAD_PAGE_URL", QStringLiteral("https://www.ledrix.example/download"));
}

QString VQAPISettings::registerCompany()
{
    return value("LEDRIX_REGISTER_COMPANY", QStringLiteral("figtpsv968637"));
}

QString VQAPISettings::registerEmail()
{
    return value("LEDRIX_REGISTER_EMAIL", QStringLiteral("newstore@ledrix.example"));
}

QString VQAPISettings::registerAddress()
{
    return value("LEDRIX_REGISTER_ADDRESS", QStringLiteral("门店地址待完善"));
}

QString VQAPISettings::registerClientAddress()
{
    return value("LEDRIX_REGISTER_CLIENT_ADDRESS", QStringLiteral("门店地址待填写"));
}

QString VQAPISettings::policyPageHost()
{
    return value("LEDRIX_POLICY_PAGE_HOST", QString());
}

QString VQAPISettings::deviceName()
{
    return value("LEDRIX_DEVICE_NAME", QSysInfo::machineHostName());
}

QString VQAPISettings::extraCaCertificatesPath()
{
    return value("LEDRIX_EXTRA_CA_CERTIFICATES", QString());
}

std::int64_t VQAPISettings::maxAnswerBytes()
{
    constexpr std::int64_t kDefault = 32 * 1024 * 1024;
    bool ok = false;
    const qlonglong configured = value("LEDRIX_MAX_ANSWER_BYTES", QString()).trimmed().toLongLong(&ok);
    return ok && configured > 0 ? configured : kDefault;
}

void VQAPISettings::setOverride(const QString& name, const QString& value)
{
    vqapisettings_detail::settings().setOverride(name, value);
}

void VQAPISettings::clearOverrides()
{
    vqapisettings_detail::settings().clearOverrides();
}
