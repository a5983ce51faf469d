#include "core/options/DeploymentSettings.h"

QString DeploymentSettings::value(const char* name, const QString& fallback, Empty empty) const
{
    const QString key = QString::fromLatin1(name);
    {
        std::lock_guard lock(mutex_);
        const auto it = overrides_.constFind(key);
        if (it != overrides_.constEnd())
            return it.value();
    }
    if (!qEnvironmentVariableIsSet(name))
        return fallback;
    const QString configured = qEnvironmentVariable(name);
    return configured.isEmpty() && empty == Empty::MeansDefault ? fallback : configured;
}

void DeploymentSettings::setOverride(const QString& name, const QString& value)
{
    std::lock_guard lock(mutex_);
    if (value.isNull())
        overrides_.remove(name);
    else
        overrides_.insert(name, value);
}

void DeploymentSettings::clearOverrides()
{
    std::lock_guard lock(mutex_);
    overrides_.clear();
}
