#include "platform/uikit/ImageBlur.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace imageblur_detail {

// One pass of a running-sum box filter along rows (horizontal) or columns.
void boxPass(QImage& image, int box, bool horizontal)
{
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int half = box / 2;
    std::vector<quint32> line(static_cast<size_t>(length));
    const qsizetype stride = image.bytesPerLine() / 4;
    auto* bits = reinterpret_cast<quint32*>(image.bits());
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> quint32& {
            return horizontal ? bits[l * stride + i] : bits[i * stride + l];
        };
        for (int i = 0; i < length; ++i)
            line[static_cast<size_t>(i)] = at(i);
        auto sample = [&](int i) { return line[static_cast<size_t>(std::clamp(i, 0, length - 1))]; };
        long sum[4] = {0, 0, 0, 0};
        for (int i = -half; i <= half; ++i) {
            const quint32 p = sample(i);
            for (int c = 0; c < 4; ++c)
                sum[c] += (p >> (8 * c)) & 0xff;
        }
        for (int i = 0; i < length; ++i) {
            quint32 out = 0;
            for (int c = 0; c < 4; ++c)
                out |= static_cast<quint32>((sum[c] + box / 2) / box) << (8 * c);
            at(i) = out;
            const quint32 add = sample(i + half + 1);
            const quint32 drop = sample(i - half);
            for (int c = 0; c < 4; ++c)
                sum[c] += static_cast<long>((add >> (8 * c)) & 0xff) - static_cast<long>((drop >> (8 * c)) & 0xff);
        }
    }
}

void saturate(QImage& image, double factor)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            const double lum = 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
            auto channel = [&](int v) {
                return std::clamp(static_cast<int>(std::lround(lum + factor * (v - lum))), 0, qAlpha(p));
            };
            row[x] = qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), qAlpha(p));
        }
    }
}

} // namespace imageblur_detail

namespace platform::ui {

int boxSizeForBlurRadius(double radiusPixels)
{
    if (!(radiusPixels > 2.0))
        radiusPixels = 2.0;
    const double pi = 3.14159265358979323846;
    int size = static_cast<int>(std::floor((radiusPixels * 3.0 * std::sqrt(2.0 * pi) / 4.0 + 0.5) / 2.0));
    return size | 1;
}

QImage boxBlurred(const QImage& image, int boxSize, int passes)
{
    if (image.isNull())
        return QImage();
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int box = std::max(1, boxSize) | 1;
    if (box == 1)
        return result;
    for (int i = 0; i < passes; ++i) {
        imageblur_detail::boxPass(result, box, true);
        imageblur_detail::boxPass(result, box, false);
    }
    return result;
}

QImage imageByApplyingBlur(const QImage& image, double radius, const QColor& tintColor, double saturationDeltaFactor,
                           const QImage& maskImage, bool useMask)
{
    const qreal scale = image.isNull() ? 1.0 : image.devicePixelRatio();
    if (image.isNull() || image.width() / scale < 1.0 || image.height() / scale < 1.0)
        return QImage();
    if (useMask && maskImage.isNull())
        return QImage();

    QImage effect = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool blur = radius > 0;
    const bool saturation = std::abs(saturationDeltaFactor - 1.0) > 1e-9;
    if (blur)
        effect = boxBlurred(effect, boxSizeForBlurRadius(radius * scale));
    if (saturation)
        imageblur_detail::saturate(effect, saturationDeltaFactor);
    effect.setDevicePixelRatio(scale);

    QImage output(image.size(), QImage::Format_ARGB32_Premultiplied);
    output.setDevicePixelRatio(scale);
    output.fill(Qt::transparent);
    QPainter painter(&output);
    const QRectF bounds(QPointF(), image.deviceIndependentSize());
    painter.drawImage(bounds, image);
    if (blur || saturation) {
        if (useMask) {
            QImage masked = effect;
            QPainter maskPainter(&masked);
            maskPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            maskPainter.drawImage(bounds, maskImage);
            maskPainter.end();
            painter.drawImage(bounds, masked);
        } else {
            painter.drawImage(bounds, effect);
        }
    }
    if (tintColor.isValid())
        painter.fillRect(bounds, tintColor);
    painter.end();
    return output;
}

} // namespace platform::ui
