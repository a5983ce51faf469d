#include "account/SignInSettings.h"

#include <QHash>

#include <mutex>

namespace signinsettings_detail {

std::mutex& mutex()
{
    static std::mutex m;
    return m;
}

QHash<QString, QString>& overrides()
{
    static QHash<QString, QString> values;
    return values;
}

QString value(const char* name, const QString& fallback)
{
    const QString key = QString::fromLatin1(name);
    {
        std::lock_guard lock(mutex());
        const auto it = overrides().constFind(key);
        if (it != overrides().constEnd())
            return it.value();
    }
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : fallback;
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
    std::lock_guard lock(signinsettings_detail::mutex());
    if (value.isNull())
        signinsettings_detail::overrides().remove(name);
    else
        signinsettings_detail::overrides().insert(name, value);
}

void SignInSettings::clearOverrides()
{
    std::lock_guard lock(signinsettings_detail::mutex());
    signinsettings_detail::overrides().clear();
}
