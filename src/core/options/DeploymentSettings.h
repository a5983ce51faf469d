#pragma once

#include <QHash>
#include <QString>

#include <mutex>

// Settings of one deployment, read from environment variables, each with a
// default, and overridable in-process by tests. One instance per group of
// settings, so one group's test overrides never clear another's.
class DeploymentSettings {
public:
    // Whether a variable that is set but empty counts as empty or as unset.
    enum class Empty { MeansDefault, IsAValue };

    QString value(const char* name, const QString& fallback, Empty empty = Empty::MeansDefault) const;
    // A null value removes the override. `name` is the environment variable's name.
    void setOverride(const QString& name, const QString& value);
    void clearOverrides();

private:
    mutable std::mutex mutex_;
    QHash<QString, QString> overrides_;
};
