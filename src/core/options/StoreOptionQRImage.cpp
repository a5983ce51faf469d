#include "core/options/StoreOptionQRImage.h"

#include "platform/foundation/UserDefaults.h"

#include <QBuffer>
#include <QByteArray>

#include <qrencode.h>

#include <memory>

namespace storeoptionqrimage {

QImage makeImage(const QString& text, int width)
{
    if (text.isEmpty() || width <= 0)
        return QImage();
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), &QRcode_free);
    if (!code || code->width <= 0)
        return QImage();

    const int modules = code->width;
    QImage moduleImage(modules, modules, QImage::Format_Grayscale8);
    for (int y = 0; y < modules; ++y) {
        uchar* line = moduleImage.scanLine(y);
        for (int x = 0; x < modules; ++x)
            line[x] = (code->data[y * modules + x] & 1) ? 0 : 255; // bit 0: dark module
    }
    return moduleImage.scaled(width, width, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage refreshStoredImage(const QString& text, const QString& key)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    const QImage image = makeImage(text);
    QByteArray jpeg;
    if (!image.isNull()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPG", 100))
            jpeg.clear();
    }
    if (jpeg.isEmpty())
        defaults.remove(key);
    else
        defaults.set(key, jpeg);
    defaults.synchronize();
    return jpeg.isEmpty() ? QImage() : image;
}

QImage storedImage(const QString& key)
{
    const QByteArray jpeg = platform::UserDefaults::standard().data(key);
    if (jpeg.isEmpty())
        return QImage();
    return QImage::fromData(jpeg, "JPG");
}

} // namespace storeoptionqrimage
