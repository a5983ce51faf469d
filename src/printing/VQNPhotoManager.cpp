#include "printing/VQNPhotoManager.h"

#include "account/VQNIndustryVersionControl.h"
#include "api/VQAPIDispatcher.h"
#include "catalog/VQPhotoDao.h"
#include "foundation/images/ImageHelpers.h"
#include "foundation/images/OrientedImage.h"
#include "foundation/text/TextNumberScan.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/MemoryWarning.h"
#include "platform/foundation/NotificationCenter.h"
#include "printing/PrintingSettings.h"
#include "printing/VQNPrinterImageDao.h"
#include "printing/VQPrintLeftMarginControl.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHostAddress>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace vqnphotomanager_detail {

std::atomic<int> downloads{0};

constexpr int kDownloadTimeoutMs = 15000;
constexpr qint64 kMaxDownloadBytes = 8 * 1024 * 1024;
// Decoding a hostile file must not take the till's memory.
constexpr int kDecodeLimitMBytes = 64;

bool isLoopbackHost(const QString& host)
{
    const QHostAddress address(host);
    return host == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

// Blocking; runs on a worker with an event loop of its own.
QImage download(const QUrl& url)
{
    ++downloads;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(kDownloadTimeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QByteArray body;
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > kMaxDownloadBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kDownloadTimeoutMs, &loop, [reply] { reply->abort(); });
    if (!reply->isFinished())
        loop.exec();
    body += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && !tooLarge && status >= 200 && status < 300;
    delete reply;
    if (!ok)
        return QImage();
    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kDecodeLimitMBytes);
    return reader.read();
}

} // namespace vqnphotomanager_detail

using namespace vqnphotomanager_detail;

VQNPhotoManager& VQNPhotoManager::sharedInstance()
{
    static VQNPhotoManager manager;
    return manager;
}

VQNPhotoManager::VQNPhotoManager()
    : syncQueue_(platform::DispatchQueue::serial(QStringLiteral("photo_manager"), platform::DispatchQueue::AtQuit::Drop))
{
    // Rendered printer bytes can be made again: they go when memory runs low.
    memoryWarningToken_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::UIApplicationDidReceiveMemoryWarningNotification, nullptr,
        [this](const platform::Notification&) { clearCache(); });
}

VQNPhotoManager::~VQNPhotoManager()
{
    // The centre was made first (above), so it outlives this manager.
    platform::NotificationCenter::defaultCenter().removeObserver(memoryWarningToken_);
}

void VQNPhotoManager::downloadPrinterImageWithURL(const QUrl& url, ImageCompletion completion)
{
    if (!url.isValid() || url.isEmpty()) {
        if (completion)
            completion(false, QImage());
        return;
    }
    platform::dispatchGlobal([url, completion = std::move(completion)] {
        const QImage image = download(url);
        if (image.isNull())
            qCWarning(lcPrinting) << "printer image could not be fetched from" << url.host();
        if (completion)
            completion(!image.isNull(), image);
    });
}

QImage VQNPhotoManager::fetchPrinterImage(int number)
{
    if (number < 1 || number > 4)
        return QImage();
    QImage image;
    syncQueue_->sync([&] { image = printerImages_[number - 1]; });
    return image;
}

QImage VQNPhotoManager::fetchPrinterImage1() { return fetchPrinterImage(1); }
QImage VQNPhotoManager::fetchPrinterImage2() { return fetchPrinterImage(2); }
QImage VQNPhotoManager::fetchPrinterImage3() { return fetchPrinterImage(3); }
QImage VQNPhotoManager::fetchPrinterImage4() { return fetchPrinterImage(4); }

void VQNPhotoManager::getPrinterImagesCompletionBlock(PairCompletion completion)
{
    fillPair(1, QStringLiteral("图片1"), 2, QStringLiteral("图片2"), std::move(completion));
}

void VQNPhotoManager::getPrinterImagesWithImageName1(const QString& imageName1, const QString& imageName2,
                                                     PairCompletion completion)
{
    fillPair(3, imageName1, 4, imageName2, std::move(completion));
}

void VQNPhotoManager::fillPair(int firstSlot, const QString& firstName, int secondSlot, const QString& secondName,
                               PairCompletion completion)
{
    syncQueue_->async([this, firstSlot, firstName, secondSlot, secondName, completion = std::move(completion)] {
        fillSlot(firstSlot, firstName, [this, firstSlot, secondSlot, secondName, completion] {
            fillSlot(secondSlot, secondName, [this, firstSlot, secondSlot, completion] {
                if (completion)
                    completion(printerImages_[firstSlot - 1], printerImages_[secondSlot - 1]);
            });
        });
    });
}

// On syncQueue_: fills one slot, then runs `then` on syncQueue_.
void VQNPhotoManager::fillSlot(int slot, const QString& name, std::function<void()> then)
{
    const int type = slot - 1;
    const bool rendered = std::any_of(printImageTypeAndImageDataCache_.keyBegin(),
                                      printImageTypeAndImageDataCache_.keyEnd(),
                                      [type](const RenderKey& key) { return key.type == type; });
    if (!printerImages_[slot - 1].isNull() && rendered) {
        then();
        return;
    }
    const std::shared_ptr<VQNPrinterImage> record = VQNPrinterImageDao::findByImageName(name);
    const QUrl url = record && record->isUsable() ? urlWithImagePath(record->imagePath) : QUrl();
    if (url.isEmpty()) {
        printerImages_[slot - 1] = QImage();
        then();
        return;
    }
    downloadPrinterImageWithURL(url, [this, slot, then = std::move(then)](bool, const QImage& image) {
        syncQueue_->async([this, slot, image, then] {
            printerImages_[slot - 1] = image;
            then();
        });
    });
}

QString VQNPhotoManager::urlStringWithImagePath(const QString& imagePath)
{
    if (imagePath.isNull())
        return QString();
    return joinImageUrl(VQAPIDispatcher::getRequestStoreImageUrl(), imagePath);
}

QString VQNPhotoManager::joinImageUrl(const QString& base, const QString& imagePath)
{
    if (base.isEmpty() || imagePath.isNull())
        return QString();
    const QString joined = base + imagePath;
    const QUrl baseUrl(base);
    const QUrl url(joined, QUrl::StrictMode);
    const bool loopback = isLoopbackHost(url.host());
    const bool schemeOk = url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && loopback);
    if (!url.isValid() || url.host().isEmpty() || url.host() != baseUrl.host() || !url.userInfo().isEmpty()
        || !schemeOk) {
        qCWarning(lcPrinting) << "printer image path refused: it does not stay on the image host";
        return QString();
    }
    return joined;
}

QUrl VQNPhotoManager::urlWithImagePath(const QString& imagePath)
{
    const QString text = urlStringWithImagePath(imagePath);
    return text.isNull() ? QUrl() : QUrl(text);
}

QSizeF VQNPhotoManager::loadImageSize(const QString& segment)
{
    const QString tag = QStringLiteral("#大小<");
    const QSizeF fallback(384, 384);
    const qsizetype at = segment.indexOf(tag);
    if (at < 0)
        return fallback;
    QString after = segment.mid(at + tag.size());
    if (const qsizetype next = after.indexOf(tag); next >= 0)
        after.truncate(next);
    const QStringList pieces = after.split(QLatin1Char('>'));
    if (pieces.size() < 2)
        return fallback;
    const QStringList sides = pieces.first().split(QLatin1Char('*'));
    if (sides.size() < 2)
        return fallback;
    const auto side = [](const QString& text, int limit) {
        const double value = foundation::leadingDouble(text);
        return std::isfinite(value) ? std::clamp(std::floor(value), 0.0, static_cast<double>(limit)) : 0.0;
    };
    return QSizeF(side(sides.at(0), kMaxWidth), side(sides.at(1), kMaxHeight));
}

int VQNPhotoManager::loadImageAlign(const QString& segment)
{
    for (const QString& tag : {QStringLiteral("#对齐<"), QStringLiteral("#align<")}) {
        const qsizetype at = segment.indexOf(tag);
        if (at < 0)
            continue;
        QString after = segment.mid(at + tag.size());
        if (const qsizetype next = after.indexOf(tag); next >= 0)
            after.truncate(next);
        if (const qsizetype close = after.indexOf(QLatin1Char('>')); close >= 0)
            after.truncate(close);
        return returnAlignType(after);
    }
    return 1;
}

int VQNPhotoManager::returnAlignType(const QString& word)
{
    if (word == QStringLiteral("居左") || word == QLatin1String("left"))
        return 0;
    if (word == QStringLiteral("居右") || word == QLatin1String("right"))
        return 2;
    return 1;
}

std::int32_t VQNPhotoManager::loadLeftMargin()
{
    const std::int64_t dots = static_cast<std::int64_t>(VQPrintLeftMarginControl::ticketLeftMarginLength()) * 10;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(dots, 0, kMaxWidth));
}

void VQNPhotoManager::setPrintImageData(const QByteArray& data, const RenderKey& key)
{
    if (data.isEmpty())
        return;
    syncQueue_->async([this, data, key] { printImageTypeAndImageDataCache_.insert(key, data); });
}

std::optional<QByteArray> VQNPhotoManager::getPrintImageData(const RenderKey& key)
{
    std::optional<QByteArray> data;
    syncQueue_->sync([&] {
        const auto it = printImageTypeAndImageDataCache_.constFind(key);
        if (it != printImageTypeAndImageDataCache_.constEnd())
            data = *it;
    });
    return data;
}

bool VQNPhotoManager::hasPrintImageDataOfType(int type)
{
    bool found = false;
    syncQueue_->sync([&] {
        for (auto it = printImageTypeAndImageDataCache_.keyBegin(); it != printImageTypeAndImageDataCache_.keyEnd(); ++it)
            found = found || it->type == type;
    });
    return found;
}

void VQNPhotoManager::clearPrintImageDataCacheByByPrintImageType(int type)
{
    syncQueue_->async([this, type] {
        printImageTypeAndImageDataCache_.removeIf([type](const auto& entry) { return entry.key().type == type; });
    });
}

void VQNPhotoManager::clearPrintImageDataCache()
{
    syncQueue_->async([this] { printImageTypeAndImageDataCache_.clear(); });
}

void VQNPhotoManager::clearCache()
{
    // The printer image slots stay: documents print them.
    syncQueue_->async([this] {
        printImageTypeAndImageDataCache_.clear();
        cache_.clear();
    });
}

QString VQNPhotoManager::defaultProductImageName()
{
    return VQNIndustryVersionControl::getProductDefaultImageNameWithIscombo(false);
}

QImage VQNPhotoManager::defaultProductImage()
{
    return QImage(QStringLiteral(":/images/") + defaultProductImageName());
}

void VQNPhotoManager::getProductImagePathForBarcode(const QString& barcode, std::function<void(QStringList)> block)
{
    VQPhotoDao::findBigImagesByBarcode(barcode, [block = std::move(block)](const QList<VQPhotoDao::Record>& photos) {
        const QString defaultName = defaultProductImageName();
        const QString base = VQAPIDispatcher::getRequestStoreImageUrl();
        QStringList paths;
        if (photos.isEmpty() || base.isEmpty()) {
            paths.append(defaultName);
        } else {
            for (const auto& photo : photos) {
                // A path that would leave the image host counts as no path.
                const QString url = photo && !photo->path.isEmpty() ? joinImageUrl(base, photo->path) : QString();
                paths.append(url.isEmpty() ? defaultName : url);
            }
        }
        if (block)
            block(paths);
    });
}

void VQNPhotoManager::firstOriginalImageForBarcode(const QString& barcode, std::function<void(QImage)> block)
{
    firstOriginalImageForPhotos(VQPhotoDao::findBigImagesByBarcode(barcode), std::move(block));
}

void VQNPhotoManager::firstOriginalImageForPhotos(const QList<std::shared_ptr<VQPhoto>>& photos,
                                                  std::function<void(QImage)> block)
{
    if (!block)
        return;
    const auto cover = std::find_if(photos.cbegin(), photos.cend(), [](const auto& p) { return p && p->isCover; });
    if (cover == photos.cend()) {
        block(defaultProductImage());
        return;
    }
    const std::int64_t productUid = (*cover)->productUid;
    const QString url = urlStringWithImagePath(thumbnailPath((*cover)->path));
    if (url.isEmpty()) {
        block(defaultProductImage());
        return;
    }
    VQNPhotoManager& manager = sharedInstance();
    QImage kept;
    if (productUid != 0)
        manager.syncQueue_->sync([&] { kept = manager.cache_.value(productUid); });
    if (!kept.isNull()) {
        block(kept);
        return;
    }
    downloadPrinterImageWithURL(QUrl(url), [productUid, block = std::move(block)](bool success, const QImage& image) {
        if (!success) {
            block(defaultProductImage());
            return;
        }
        const QImage fitted = fittedForDisplay(image);
        if (productUid != 0) {
            VQNPhotoManager& manager = sharedInstance();
            manager.syncQueue_->async([&manager, productUid, fitted] { manager.cache_.insert(productUid, fitted); });
        }
        block(fitted);
    });
}

void VQNPhotoManager::clearCacheWithProductUid(std::int64_t productUid)
{
    if (productUid == 0)
        return;
    VQNPhotoManager& manager = sharedInstance();
    manager.syncQueue_->async([&manager, productUid] { manager.cache_.remove(productUid); });
}

QString VQNPhotoManager::thumbnailPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return path + QStringLiteral("_200x200.");
    return path.left(dot) + QStringLiteral("_200x200") + path.mid(dot);
}

QImage VQNPhotoManager::fittedForDisplay(const QImage& image)
{
    double width = image.width();
    double height = image.height();
    if (width >= 1000) {
        height = 1000.0 * height / width;
        width = 1000;
    }
    if (height >= 1000) {
        width = 1000.0 * width / height;
        height = 1000;
    }
    if (QSizeF(width, height) == QSizeF(image.size()))
        return image;
    return ImageHelpers::threadSafeScaleToSize(OrientedImage(image), QSizeF(width, height));
}

void VQNPhotoManager::resetForTesting()
{
    syncQueue_->sync([this] {
        for (QImage& image : printerImages_)
            image = QImage();
        printImageTypeAndImageDataCache_.clear();
        cache_.clear();
    });
    downloads = 0;
}

int VQNPhotoManager::downloadsForTesting() const { return downloads.load(); }
