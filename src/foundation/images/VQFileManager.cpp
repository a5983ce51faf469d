#include "foundation/images/VQFileManager.h"

#include "platform/foundation/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString VQFileManager::originalImagesPath()
{
    return platform::Folders::caches() + QStringLiteral("/OriginalImages");
}

QString VQFileManager::imagesPath()
{
    return platform::Folders::caches() + QStringLiteral("/images");
}

QString VQFileManager::coverImagesPath()
{
    return imagesPath() + QStringLiteral("/cover");
}

void VQFileManager::createImageDirectorysIfNotExists()
{
    // "images" before "cover", which lives inside it.
    for (const QString& path : {originalImagesPath(), imagesPath(), coverImagesPath()}) {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            QDir().mkdir(path);
    }
}

void VQFileManager::removeImageDirectorys()
{
    for (const QString& path : {originalImagesPath(), imagesPath(), coverImagesPath()}) {
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else if (info.exists() || info.isSymLink())
            QFile::remove(path);
    }
}
