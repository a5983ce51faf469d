#include "foundation/images/VQQRPagerGold.h"

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qrpagergold_detail {

constexpr int QuietZone = 1;

struct QRcodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace qrpagergold_detail

QImage VQQRPagerGold::getQRCodeWithStr(const QString& str, double imageWidth)
{
    const QImage modules = creatQRcodeWithUrlstring(str, QLatin1String(GeneratorName));
    if (modules.isNull())
        return QImage();
    return createNonInterpolatedUIImageFormCIImage(modules, imageWidth);
}

QImage VQQRPagerGold::creatQRcodeWithUrlstring(const QString& urlstring, const QString& filterName)
{
    using namespace qrpagergold_detail;
    if (filterName != QLatin1String(GeneratorName))
        return QImage();
    const QByteArray bytes = urlstring.toUtf8();
    if (bytes.isEmpty())
        return QImage();
    std::unique_ptr<QRcode, QRcodeDeleter> code(QRcode_encodeData(
        int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M));
    if (!code || code->width <= 0)
        return QImage();
    const int symbol = code->width;
    const int side = symbol + 2 * QuietZone;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < symbol; ++y) {
        uchar* line = image.scanLine(y + QuietZone);
        for (int x = 0; x < symbol; ++x) {
            // Bit 0 of each module byte: dark module.
            if (code->data[size_t(y) * size_t(symbol) + size_t(x)] & 1)
                line[x + QuietZone] = 0;
        }
    }
    return image;
}

QImage VQQRPagerGold::createNonInterpolatedUIImageFormCIImage(const QImage& image, double withSize)
{
    if (image.isNull() || !(withSize > 0) || !std::isfinite(withSize))
        return QImage();
    const QImage modules = image.format() == QImage::Format_Grayscale8
        ? image
        : image.convertToFormat(QImage::Format_Grayscale8);
    const double width = modules.width();
    const double height = modules.height();
    const double k = std::min(withSize / width, withSize / height);
    const double outWidth = width * k;
    const double outHeight = height * k;
    if (outWidth < 1 || outHeight < 1 || outWidth > 32767 || outHeight > 32767)
        return QImage();
    QImage result(int(outWidth), int(outHeight), QImage::Format_Grayscale8);
    if (result.isNull())
        return result;
    // Each output pixel takes the module under its centre.
    const auto source = [k](int i, int limit) {
        return std::min(limit - 1, int(std::floor((i + 0.5) / k)));
    };
    for (int y = 0; y < result.height(); ++y) {
        const uchar* from = modules.constScanLine(source(y, modules.height()));
        uchar* to = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x)
            to[x] = from[source(x, modules.width())];
    }
    result.setDevicePixelRatio(1);
    return result;
}
