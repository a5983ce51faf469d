#include "platform/foundation/Folders.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace folders_detail {

Q_LOGGING_CATEGORY(lcFolders, "ledrix.platform.folders")

const QString applicationFolderName = QStringLiteral("LedRix");

QString overrideHome()
{
    return qEnvironmentVariable("LEDRIX_HOME");
}

// Sets the mode unless it is already exactly that; answers whether it is.
bool setMode(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return false;
    if ((st.st_mode & 07777) == mode)
        return true;
    return ::chmod(name.constData(), mode) == 0;
}

// Creates the folder when it is missing, owner-only. With `tighten`, an
// existing folder is made owner-only too: only for folders that are ours
// alone (never a home folder someone named with LEDRIX_HOME, which may be
// shared).
QString ensured(const QString& path, bool tighten = true)
{
    const QString clean = QDir::cleanPath(path);
    QDir dir(clean);
    if (!dir.exists()) {
        if (!dir.mkpath(QStringLiteral("."))) {
            qCWarning(lcFolders) << "cannot create folder" << clean;
            return clean;
        }
        tighten = true;
    }
    if (tighten && !setMode(clean, S_IRWXU))
        qCWarning(lcFolders) << "cannot make folder owner-only" << clean;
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
    return root.isEmpty() ? ensured(standardFolder(QStandardPaths::GenericDataLocation)) : ensured(root, false);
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
                                  : root + QStringLiteral("/Keychain"));
}

QString Folders::temporary()
{
    // Per user: a shared name in /tmp could be taken over by another account.
    return folders_detail::ensured(QDir::tempPath() + u'/' + folders_detail::applicationFolderName
                                       + u'-' + QString::number(::getuid()));
}

QString Folders::ensureOwnerOnlyFolder(const QString& path)
{
    return folders_detail::ensured(path);
}

bool Folders::makeOwnerOnly(const QString& filePath)
{
    if (!QFile::exists(filePath))
        return false;
    if (folders_detail::setMode(filePath, S_IRUSR | S_IWUSR))
        return true;
    qCWarning(folders_detail::lcFolders) << "cannot make file owner-only" << filePath;
    return false;
}

void Folders::restrictNewFiles()
{
    ::umask(S_IRWXG | S_IRWXO);
}

} // namespace platform
