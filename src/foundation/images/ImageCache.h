#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QString>

#include <cstdint>
#include <mutex>

// The shared cache of downloaded pictures: decoded images in memory up to a
// total cost, and the encoded files on disk (<caches>/ImageCache) for a
// limited age. Safe from any thread.
class ImageCache {
public:
    static ImageCache& shared();

    // Seconds a file stays on disk; older ones are not served and cleanDisk()
    // deletes them.
    std::int64_t maxCacheAge() const;
    void setMaxCacheAge(std::int64_t seconds);
    // Limit of the summed cost of the images kept in memory; the least
    // recently used go first.
    std::int64_t maxMemoryCost() const;
    void setMaxMemoryCost(std::int64_t cost);

    // An image costs its width times its height in points times its scale
    // (the device pixel ratio).
    static std::int64_t costOf(const QImage& image);

    // Keeps the image in memory and, when given, its encoded bytes on disk.
    void storeImage(const QString& key, const QImage& image, const QByteArray& data = QByteArray());
    // From memory, else from a disk file that is young enough; null otherwise.
    QImage imageForKey(const QString& key);
    bool isInMemory(const QString& key) const;
    std::int64_t totalMemoryCost() const;
    void clearMemory();
    // Deletes the disk files older than the maximum age.
    void cleanDisk();
    // Deletes every disk file (a log-off).
    void clearDisk();
    QString diskPath(const QString& key) const;

    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

private:
    ImageCache();
    bool isFresh(const QString& path) const;

    mutable std::mutex mutex_;
    std::int64_t maxCacheAge_ = 7 * 24 * 3600;
    QCache<QString, QImage> memory_;
};
