#include "foundation/images/ImageCache.h"

#include "platform/dispatch/Clock.h"
#include "platform/foundation/Folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace imagecache_detail {

QString folder()
{
    const QString path = platform::Folders::caches() + QStringLiteral("/ImageCache");
    QDir().mkpath(path);
    return path;
}

} // namespace imagecache_detail

ImageCache& ImageCache::shared()
{
    static ImageCache cache;
    return cache;
}

ImageCache::ImageCache()
{
    memory_.setMaxCost(std::numeric_limits<qsizetype>::max());
}

std::int64_t ImageCache::maxCacheAge() const
{
    std::lock_guard lock(mutex_);
    return maxCacheAge_;
}

void ImageCache::setMaxCacheAge(std::int64_t seconds)
{
    std::lock_guard lock(mutex_);
    maxCacheAge_ = seconds;
}

std::int64_t ImageCache::maxMemoryCost() const
{
    std::lock_guard lock(mutex_);
    return memory_.maxCost();
}

void ImageCache::setMaxMemoryCost(std::int64_t cost)
{
    std::lock_guard lock(mutex_);
    memory_.setMaxCost(static_cast<qsizetype>(std::max<std::int64_t>(cost, 0)));
}

std::int64_t ImageCache::costOf(const QImage& image)
{
    if (image.isNull())
        return 0;
    const double scale = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const double points = (image.width() / scale) * (image.height() / scale);
    return static_cast<std::int64_t>(std::llround(points * scale));
}

void ImageCache::storeImage(const QString& key, const QImage& image, const QByteArray& data)
{
    if (key.isEmpty())
        return;
    const QString path = diskPath(key);
    std::lock_guard lock(mutex_);
    if (!image.isNull())
        memory_.insert(key, new QImage(image), static_cast<qsizetype>(costOf(image)));
    if (!data.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(data);
    }
}

QImage ImageCache::imageForKey(const QString& key)
{
    if (key.isEmpty())
        return {};
    const QString path = diskPath(key);
    std::lock_guard lock(mutex_);
    if (const QImage* image = memory_.object(key))
        return *image;
    if (!isFresh(path))
        return {};
    QImage image(path);
    if (!image.isNull())
        memory_.insert(key, new QImage(image), static_cast<qsizetype>(costOf(image)));
    return image;
}

bool ImageCache::isInMemory(const QString& key) const
{
    std::lock_guard lock(mutex_);
    return memory_.contains(key);
}

std::int64_t ImageCache::totalMemoryCost() const
{
    std::lock_guard lock(mutex_);
    return memory_.totalCost();
}

void ImageCache::clearMemory()
{
    std::lock_guard lock(mutex_);
    memory_.clear();
}

void ImageCache::cleanDisk()
{
    const QDir dir(imagecache_detail::folder());
    std::lock_guard lock(mutex_);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        if (!isFresh(info.filePath()))
            QFile::remove(info.filePath());
    }
}

void ImageCache::clearDisk()
{
    const QDir dir(imagecache_detail::folder());
    std::lock_guard lock(mutex_);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files))
        QFile::remove(info.filePath());
}

QString ImageCache::diskPath(const QString& key) const
{
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex();
    return imagecache_detail::folder() + QLatin1Char('/') + QString::fromLatin1(digest);
}

bool ImageCache::isFresh(const QString& path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const qint64 age = info.lastModified().secsTo(platform::Clock::now());
    return age <= maxCacheAge_;
}
