#include "core/support/ApplicationInfo.h"

#include "core/support/VQClientVersion.h"
#include "core/options/VQDeviceInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSysInfo>
#include <QVariant>

QString ApplicationInfo::displayName()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::applicationDisplayName();
    return QCoreApplication::applicationName();
}

QString ApplicationInfo::shortVersion()
{
    return VQClientVersion::current().version;
}

QString ApplicationInfo::buildNumber()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        const QString build = app->property("buildNumber").toString();
        if (!build.isEmpty())
            return build;
    }
    return QStringLiteral("1");
}

QString ApplicationInfo::systemName()
{
    return QSysInfo::productType();
}

QString ApplicationInfo::systemVersion()
{
    return QSysInfo::productVersion();
}

QString ApplicationInfo::deviceModel()
{
    return VQDeviceInfo::systemModel();
}
