#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The shared downloader of product thumbnails: one network access manager
// with a disk cache in the caches folder and the decoded pictures of the
// session kept in memory. Requests for an address already on its way wait
// for the same download. Main thread only; it lives as long as the
// application object.
class ProductImageCache : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const QImage& image)>;

    static ProductImageCache& shared();

    // The picture at the address, handed to the completion on the main thread
    // (at once when it is in memory); a null image when it cannot be loaded.
    void imageWithUrl(const QUrl& url, Completion completion);
    // The picture when it is already in memory.
    QImage cachedImage(const QUrl& url) const;
    // Forgets the pictures held in memory (the disk cache stays).
    void clearMemory();

    static constexpr qint64 kMaxPictureBytes = 4 * 1024 * 1024;

private:
    explicit ProductImageCache(QObject* parent);
    void finished(QNetworkReply* reply);

    QNetworkAccessManager* manager_ = nullptr;
    QHash<QUrl, QImage> memory_;
    QList<QUrl> memoryOrder_;
    QHash<QUrl, QList<Completion>> waiting_;
};
