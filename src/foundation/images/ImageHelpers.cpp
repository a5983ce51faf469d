#include "foundation/images/ImageHelpers.h"

#include "platform/dispatch/ThreadChecks.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <vector>

namespace imagehelpers_detail {

// A transparent canvas of the size in points at the scale, or null when the
// size is empty or too large to allocate.
QImage canvas(const QSizeF& size, qreal scale)
{
    if (!(size.width() > 0) || !(size.height() > 0) || !(scale > 0))
        return QImage();
    const double width = std::ceil(size.width() * scale);
    const double height = std::ceil(size.height() * scale);
    if (width > 32767 || height > 32767)
        return QImage();
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    return image;
}

// The share of pixel [i, i + 1) covered by the interval [a, b) blurred with a
// Gaussian of deviation sigma (sampled at the pixel centre).
double blurredCoverage(double i, double a, double b, double sigma)
{
    const double c = i + 0.5;
    const double s = sigma * std::sqrt(2.0);
    return 0.5 * (std::erf((c - a) / s) - std::erf((c - b) / s));
}

} // namespace imagehelpers_detail

namespace ImageHelpers {

QImage compressImageWith(const OrientedImage& image)
{
    if (image.isNull())
        return QImage();
    const QSizeF points = image.size();
    const float w = float(points.width());
    const float h = float(points.height());
    const float target = float(CompressedWidth);
    if (!(w > 0) || !(h > 0))
        return QImage();
    const float t = float(double(h) / (double(w) / double(target)));
    const float fw = w / target;
    const float fh = h / t;
    QImage result = imagehelpers_detail::canvas(QSizeF(target, t), 1.0);
    if (result.isNull())
        return result;
    // Equal factors in exact arithmetic; the comparison decides which side
    // absorbs a rounding difference.
    const QRectF rect = fw > fh ? QRectF(0, 0, w / fh, t) : QRectF(0, 0, target, h / fw);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QImage upright = image.upright();
    upright.setDevicePixelRatio(1);
    painter.drawImage(rect, upright);
    painter.end();
    result.setDevicePixelRatio(1);
    return result;
}

bool shouldCompressDownloadedData(const QByteArray& data)
{
    if (data.startsWith("GIF8"))
        return false;
    return data.size() / 1024 > 128;
}

OrientedImage imageFromDownloadedData(const QByteArray& data)
{
    OrientedImage image = OrientedImage::fromData(data);
    if (image.isNull() || !shouldCompressDownloadedData(data))
        return image;
    return OrientedImage(compressImageWith(image));
}

QImage threadSafeScaleToSize(const OrientedImage& image, const QSizeF& size)
{
    if (image.isNull() || !(size.width() >= 1) || !(size.height() >= 1)
        || size.width() > 32767 || size.height() > 32767)
        return QImage();
    const int width = int(size.width());
    const int height = int(size.height());
    const bool alpha = image.bitmap.hasAlphaChannel();
    QImage drawn(width, height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (drawn.isNull())
        return drawn;
    drawn.fill(alpha ? QColor(Qt::transparent) : QColor(Qt::black));
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QImage source = image.bitmap;
    source.setDevicePixelRatio(1);
    painter.drawImage(QRect(0, 0, width, height), source);
    painter.end();
    // The bitmap is drawn at the target size as decoded, then turned upright.
    QImage result = OrientedImage(std::move(drawn), image.orientation).upright();
    result.setDevicePixelRatio(1);
    return result;
}

QImage imageWithColor(const QColor& color)
{
    return imageWithColor(color, QSizeF(1, 1));
}

QImage imageWithColor(const QColor& color, const QSizeF& size)
{
    QImage image = imagehelpers_detail::canvas(size, 1.0);
    if (!image.isNull())
        image.fill(color);
    return image;
}

QImage drawInSize(const QSizeF& size, const QColor& drawColor, bool shadow)
{
    platform::assertMainThread();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen ? screen->devicePixelRatio() : 1.0;
    QImage image = imagehelpers_detail::canvas(size, scale);
    if (image.isNull())
        return image;
    if (shadow) {
        // The filled rectangle moved down by one point and blurred by five;
        // the blur is close to a Gaussian of half the blur radius.
        const double offset = 1.0 * scale;
        const double sigma = 2.5 * scale;
        const int w = image.width();
        const int h = image.height();
        std::vector<double> across(size_t(w), 0.0);
        std::vector<double> down(size_t(h), 0.0);
        for (int x = 0; x < w; ++x)
            across[size_t(x)] = imagehelpers_detail::blurredCoverage(x, 0, w, sigma);
        for (int y = 0; y < h; ++y)
            down[size_t(y)] = imagehelpers_detail::blurredCoverage(y, offset, h + offset, sigma);
        const double shadowAlpha = 1.0 / 3.0;
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const int a = int(std::lround(255.0 * shadowAlpha * across[size_t(x)] * down[size_t(y)]));
                line[x] = qRgba(0, 0, 0, a);
            }
        }
    }
    QPainter painter(&image);
    painter.fillRect(QRectF(QPointF(0, 0), size), drawColor);
    painter.end();
    return image;
}

} // namespace ImageHelpers
