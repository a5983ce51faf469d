#include "sale/grid/ProductImageCache.h"

#include "platform/foundation/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace productimagecache_detail {

constexpr qsizetype kMemoryPictures = 300;
constexpr qint64 kDiskBytes = 64 * 1024 * 1024;
constexpr int kTimeoutMs = 15000;

} // namespace productimagecache_detail

namespace pic = productimagecache_detail;

ProductImageCache& ProductImageCache::shared()
{
    static QPointer<ProductImageCache> instance;
    if (!instance)
        instance = new ProductImageCache(QCoreApplication::instance());
    return *instance;
}

ProductImageCache::ProductImageCache(QObject* parent)
    : QObject(parent)
    , manager_(new QNetworkAccessManager(this))
{
    auto* disk = new QNetworkDiskCache(this);
    disk->setCacheDirectory(QDir(platform::Folders::caches()).filePath(QStringLiteral("product_thumbnails")));
    disk->setMaximumCacheSize(pic::kDiskBytes);
    manager_->setCache(disk);
    manager_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    manager_->setTransferTimeout(pic::kTimeoutMs);
}

QImage ProductImageCache::cachedImage(const QUrl& url) const
{
    return memory_.value(url);
}

void ProductImageCache::clearMemory()
{
    memory_.clear();
    memoryOrder_.clear();
}

void ProductImageCache::imageWithUrl(const QUrl& url, Completion completion)
{
    if (!url.isValid() || url.isRelative()) {
        if (completion)
            completion(QImage());
        return;
    }
    if (const auto found = memory_.constFind(url); found != memory_.constEnd()) {
        if (completion)
            completion(*found);
        return;
    }
    auto& queue = waiting_[url];
    queue << std::move(completion);
    if (queue.size() > 1)
        return;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply* reply = manager_->get(request);
    // A picture larger than any thumbnail is not read to its end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxPictureBytes || total > kMaxPictureBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void ProductImageCache::finished(QNetworkReply* reply)
{
    reply->deleteLater();
    const QUrl url = reply->request().url();
    QImage image;
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray bytes = reply->readAll();
        if (bytes.size() <= kMaxPictureBytes)
            image.loadFromData(bytes);
    }
    if (!image.isNull()) {
        memory_.insert(url, image);
        memoryOrder_ << url;
        while (memoryOrder_.size() > pic::kMemoryPictures)
            memory_.remove(memoryOrder_.takeFirst());
    }
    const QList<Completion> completions = waiting_.take(url);
    for (const auto& completion : completions) {
        if (completion)
            completion(image);
    }
}
