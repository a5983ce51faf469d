#include "account/SignInSettings.h"

#include "core/options/DeploymentSettings.h"

namespace signinsettings_detail {

DeploymentSettings& settings()
{
    static DeploymentSettings instance;
    return instance;
}

QString value(const char* name, const QString& fallback)
{
    return settings().value(name, fallback, DeploymentSettings::Empty::IsAValue);
}

} // namespace signinsettings_detail

using signinsettings_detail::value;

QString SignInSettings::bannerPageUrl()
{
    return value("LEDRIX_BANNER_URL", QString());
}

QString SignInSettings::backOfficeUrl()
{
    return value("LEDRIX_BACK_OFFICE_URL", QStringLiteral("https://www.ledrix.example/backoffice"));
}

QString SignInSettings::serviceTitle()
{
    return value("LEDRIX_SERVICE_TITLE", QStringLiteral("咨询澜鲸客服小程序"));
}

QString SignInSettings::serviceHotline()
{
    return value("LEDRIX_SERVICE_HOTLINE", QStringLiteral("400-000-0000"));
}

QString SignInSettings::serviceCodeImage()
{
    return value("LEDRIX_SERVICE_CODE_IMAGE", QString());
}

void SignInSettings::setOverride(const QString& name, const QString& value)
{
    signinsettings_detail::settings().setOverride(name, value);
}

void SignInSettings::clearOverrides()
{
    signinsettings_detail::settings().clearOverrides();
}
