#include "platform/foundation/Folders.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

namespace folders_detail {

Q_LOGGING_CATEGORY(lcFolders, "ledrix.platform.folders")

const QString applicationFolderName = QStringLiteral("LedRix");

QString overrideHome()
{
    return qEnvironmentVariable("LEDRIX_HOME");
}

// Creates the folder when it is missing; `ownerOnly` folders are made 0700 at
// creation because they hold secrets or per-user scratch files.
QString ensured(const QString& path, bool ownerOnly = false)
{
    const QString clean = QDir::cleanPath(path);
    QDir dir(clean);
    if (!dir.exists()) {
        if (!dir.mkpath(QStringLiteral(".")))
            qCWarning(lcFolders) << "cannot create folder" << clean;
        else if (ownerOnly)
            QFile::setPermissions(clean, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return clean;
}

QString standardFolder(QStandardPaths::StandardLocation location)
{
    // The generic locations do not depend on the application object's names.
    return QStandardPaths::writableLocation(location) + u'/' + applicationFolderName;
}

} // namespace folders_detail

QString Folders::home()
{
    using namespace folders_detail;
    const QString root = overrideHome();
    return ensured(root.isEmpty() ? standardFolder(QStandardPaths::GenericDataLocation) : root);
}

QString Folders::library()
{
    return folders_detail::ensured(home() + QStringLiteral("/Library"));
}

QString Folders::documents()
{
    return folders_detail::ensured(home() + QStringLiteral("/Documents"));
}

QString Folders::caches()
{
    using namespace folders_detail;
    const QString root = overrideHome();
    return ensured(root.isEmpty() ? standardFolder(QStandardPaths::GenericCacheLocation)
                                  : root + QStringLiteral("/Caches"));
}

QString Folders::keychain()
{
    using namespace folders_detail;
    const QString root = overrideHome();
    return ensured(root.isEmpty() ? standardFolder(QStandardPaths::GenericConfigLocation)
                                  : root + QStringLiteral("/Keychain"),
                   true);
}

QString Folders::temporary()
{
    // Per user: a shared name in /tmp could be taken over by another account.
    return folders_detail::ensured(QDir::tempPath() + u'/' + folders_detail::applicationFolderName
                                       + u'-' + QString::number(::getuid()),
                                   true);
}

} // namespace platform
