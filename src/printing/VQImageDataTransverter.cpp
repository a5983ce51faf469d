#include "printing/VQImageDataTransverter.h"

#include "printing/VQPrinterHelper.h"

#include <QPainter>

#include <cmath>

QByteArray VQImageDataTransverter::imageToThermalData(const QImage& image, QSizeF size, bool accordingSize,
                                                      int textAlignment, std::int32_t leftMargin)
{
    if (image.isNull())
        return QByteArray();
    return imageToThermalData(scaleToTemplateSize(size, accordingSize, image), textAlignment, leftMargin);
}

QImage VQImageDataTransverter::scaleToTemplateSize(QSizeF size, bool accordingSize, const QImage& sourceImage)
{
    const int width = static_cast<int>(size.width());
    const int height = static_cast<int>(size.height());
    if (accordingSize && width > 0 && height > 0 && !sourceImage.isNull())
        return sourceImage.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return sourceImage.copy();
}

QByteArray VQImageDataTransverter::imageToThermalData(const QImage& image, int textAlignment, std::int32_t leftMargin)
{
    const QByteArray raster = imageDataFromLocal(image);
    if (raster.isEmpty())
        return QByteArray();
    QByteArray out;
    out.reserve(raster.size() + 34);
    out += VQPrinterHelper::lineSpaceData(0);
    out += VQPrinterHelper::selectBitmapModeData();
    out += VQPrinterHelper::returnData();
    out += VQPrinterHelper::newLineData();
    out += VQPrinterHelper::alignmentData(textAlignment);
    out += VQPrinterHelper::leftMargin(leftMargin);
    out += raster;
    out += VQPrinterHelper::returnData();
    out += VQPrinterHelper::newLineData();
    out += VQPrinterHelper::resumeLineSpaceData();
    out += VQPrinterHelper::alignmentData(0);
    out += VQPrinterHelper::leftMargin(0);
    out += VQPrinterHelper::resumeFontsizeData();
    return out;
}

QByteArray VQImageDataTransverter::imageDataFromLocal(const QImage& image)
{
    if (image.isNull())
        return QByteArray();
    const int width = image.width();
    const int height = image.height();
    if (height < 24)
        return QByteArray("");
    // The working bitmap starts opaque white, so transparent parts print nothing.
    QImage bitmap(width, height, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return QByteArray();
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        painter.drawImage(0, 0, image);
    }
    const int bands = height / 24;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(bands) * (10 + 3 * static_cast<qsizetype>(width)));
    for (int band = 0; band < bands; ++band) {
        out.append("\x1B\x33\x00\x1B\x2A\x21", 6);
        out.append(static_cast<char>(width % 256));
        out.append(static_cast<char>((width / 256) % 256));
        const qsizetype start = out.size();
        out.append(QByteArray(3 * static_cast<qsizetype>(width), '\0'));
        char* columns = out.data() + start;
        for (int row = 0; row < 24; ++row) {
            const int y = band * 24 + row;
            const auto* line = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
            const char bit = static_cast<char>(0x80 >> (row % 8));
            for (int x = 0; x < width; ++x) {
                const QRgb p = line[x];
                const auto grey = static_cast<int>(0.3 * qRed(p) + 0.59 * qGreen(p) + 0.11 * qBlue(p));
                if (grey < 127)
                    columns[3 * x + row / 8] = static_cast<char>(columns[3 * x + row / 8] | bit);
            }
        }
        out.append("\x0D\x0A", 2);
    }
    return out;
}
