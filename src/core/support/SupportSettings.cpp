#include "core/support/SupportSettings.h"

#include <QHash>

#include <mutex>

namespace supportsettings_detail {

struct Overrides {
    std::mutex mutex;
    QHash<QString, QString> values;
};

Overrides& overrides()
{
    static Overrides o;
    return o;
}

QString value(const char* name, const QString& fallback)
{
    const QString key = QString::fromLatin1(name);
    {
        Overrides& o = overrides();
        std::lock_guard lock(o.mutex);
        const auto it = o.values.constFind(key);
        if (it != o.values.constEnd())
            return *it;
    }
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariable(name);
    return fallback;
}

} // namespace supportsettings_detail

QString SupportSettings::supportClientType()
{
    return supportsettings_detail::value("LEDRIX_SUPPORT_CLIENT_TYPE", QStringLiteral("dev_ado_zuridid"));
}

QString SupportSettings::usageReportBaseUrl()
{
    return supportsettings_detail::value("LEDRIX_USAGE_REPORT_URL", QString());
}

void SupportSettings::setOverride(const QString& name, const QString& value)
{
    auto& o = supportsettings_detail::overrides();
    std::lock_guard lock(o.mutex);
    if (value.isNull())
        o.values.remove(name);
    else
        o.values.insert(name, value);
}

void SupportSettings::clearOverrides()
{
    auto& o = supportsettings_detail::overrides();
    std::lock_guard lock(o.mutex);
    o.values.clear();
}
