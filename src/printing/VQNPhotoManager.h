#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

class VQPhoto;
namespace platform {
class DispatchQueue;
}

// The printer images 1 to 4 (downloaded from the store image host into four
// slots before a document prints), the tags of their placeholders, the
// printer bytes already rendered from a picture, and the products' photos for
// the screens that show a product large. Every field lives on the manager's
// serial queue; the reads wait for it and must not be called from it.
class VQNPhotoManager {
public:
    using ImageCompletion = std::function<void(bool success, const QImage& image)>;
    using PairCompletion = std::function<void(const QImage& first, const QImage& second)>;

    // What rendered bytes depend on: the print image type, the size, the
    // alignment and the margin they were rendered with.
    struct RenderKey {
        int type = 0;
        int width = 0;
        int height = 0;
        int alignment = 1;
        int margin = 0;
        friend bool operator<(const RenderKey& a, const RenderKey& b)
        {
            return std::tie(a.type, a.width, a.height, a.alignment, a.margin)
                < std::tie(b.type, b.width, b.height, b.alignment, b.margin);
        }
    };

    static VQNPhotoManager& sharedInstance();

    // Downloads one picture off the calling thread; the completion runs on a
    // worker, with false and a null image on any failure (no address, refused
    // address, HTTP error, not a picture).
    static void downloadPrinterImageWithURL(const QUrl& url, ImageCompletion completion);

    QImage fetchPrinterImage1();
    QImage fetchPrinterImage2();
    QImage fetchPrinterImage3();
    QImage fetchPrinterImage4();
    // 1 to 4; null otherwise.
    QImage fetchPrinterImage(int number);

    // Fill slots 1 and 2 from the records "图片1" and "图片2" (slots 3 and 4
    // from the two names), then call the completion once, on the manager's
    // queue, with both slots. A slot whose picture is held and already rendered
    // is not downloaded again until its rendered bytes are cleared.
    void getPrinterImagesCompletionBlock(PairCompletion completion);
    void getPrinterImagesWithImageName1(const QString& imageName1, const QString& imageName2,
                                        PairCompletion completion);

    // The picture's address: the store image base address followed by the
    // path. Null when the path is null or there is no base; also null (with a
    // log line) when the joined address leaves the base's host, carries user
    // info, or is not https (plain http is allowed on loopback only).
    static QString urlStringWithImagePath(const QString& imagePath);
    static QUrl urlWithImagePath(const QString& imagePath);
    // The plain join of base and path, or null when the result is refused as above.
    static QString joinImageUrl(const QString& base, const QString& imagePath);

    // Size and alignment tags of a markup segment; sizes are clamped to the
    // widest paper (576 dots) and 4,000 dots of height.
    static QSizeF loadImageSize(const QString& segment);
    static int loadImageAlign(const QString& segment);
    static int returnAlignType(const QString& word);
    // The receipt left margin in dots (columns × 10).
    static std::int32_t loadLeftMargin();

    // Rendered bytes. Empty bytes are not kept: a picture that was missing is
    // looked for again next time.
    void setPrintImageData(const QByteArray& data, const RenderKey& key);
    std::optional<QByteArray> getPrintImageData(const RenderKey& key);
    bool hasPrintImageDataOfType(int type);
    void clearPrintImageDataCacheByByPrintImageType(int type);
    void clearPrintImageDataCache();
    void clearCache();

    // Product photos. The block gets the addresses of the product's photos (the
    // edition's default image name for a photo without path, or alone when
    // there is no photo or no image host), on the main queue.
    static void getProductImagePathForBarcode(const QString& barcode, std::function<void(QStringList)> block);
    // The block gets the product's cover picture in its 200 x 200 form, at
    // most 1000 on either side, or the edition's default product image; at
    // once on the calling thread when no download is needed, else on a worker.
    // A cover once fetched is kept per product until cleared.
    static void firstOriginalImageForBarcode(const QString& barcode, std::function<void(QImage)> block);
    static void firstOriginalImageForPhotos(const QList<std::shared_ptr<VQPhoto>>& photos,
                                            std::function<void(QImage)> block);
    // Forgets the kept cover of that product (0 does nothing); the product's
    // pictures changed.
    static void clearCacheWithProductUid(std::int64_t productUid);
    // The cover's path with "_200x200." before its extension.
    static QString thumbnailPath(const QString& path);
    // Wider than 1000: 1000 wide; then higher than 1000: 1000 high; sides keep their ratio.
    static QImage fittedForDisplay(const QImage& image);
    static QString defaultProductImageName();
    static QImage defaultProductImage();

    static constexpr int kMaxWidth = 576;
    static constexpr int kMaxHeight = 4000;

    // Tests: waits for the queued work, empties the slots and the cache, and
    // counts the renders and downloads from zero.
    void resetForTesting();
    int downloadsForTesting() const;

    VQNPhotoManager(const VQNPhotoManager&) = delete;
    VQNPhotoManager& operator=(const VQNPhotoManager&) = delete;

    ~VQNPhotoManager();

private:
    VQNPhotoManager();
    void fillPair(int firstSlot, const QString& firstName, int secondSlot, const QString& secondName,
                  PairCompletion completion);
    void fillSlot(int slot, const QString& name, std::function<void()> then);

    std::shared_ptr<platform::DispatchQueue> syncQueue_;
    std::shared_ptr<void> memoryWarningToken_;
    // On syncQueue_ only.
    QImage printerImages_[4];
    QMap<RenderKey, QByteArray> printImageTypeAndImageDataCache_;
    QHash<std::int64_t, QImage> cache_; // product covers by product uid
};
