#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <cstdint>

// Pictures to ESC/POS bit images: 24-dot double-density bands, one per whole
// group of 24 pixel rows, a pixel black when its grey level is below 127.
// Keeps no state; safe on any thread.
class VQImageDataTransverter {
public:
    // The framed image (line spacing, alignment and margin around the bands);
    // empty for a null image or one under 24 pixels tall. With `accordingSize`
    // and both sides of `size` above 0 the picture is first scaled to exactly
    // that size.
    static QByteArray imageToThermalData(const QImage& image, QSizeF size, bool accordingSize,
                                         int textAlignment, std::int32_t leftMargin);
    static QImage scaleToTemplateSize(QSizeF size, bool accordingSize, const QImage& sourceImage);
    static QByteArray imageToThermalData(const QImage& image, int textAlignment, std::int32_t leftMargin);
    // The bands alone.
    static QByteArray imageDataFromLocal(const QImage& image);

    VQImageDataTransverter() = delete;
};
