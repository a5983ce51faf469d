#include "printing/bluetooth/VQNKBarcodeImageGenerator.h"

#include "printing/VQPrintManager.h"

#include <cmath>

void VQNKBarcodeImageGenerator::getDatasByPrintImageType(int type, const QString& segment, qsizetype location,
                                                         qsizetype length, printmarkup::DocumentKind kind,
                                                         const DataBlock& block)
{
    // The barcode text follows the marker: the routine reads from the marker's end.
    const QByteArray bytes = VQPrintManager::getDatasByPrintImageType(type, segment, location + length, kind);
    if (!bytes.isEmpty())
        sendImageData(bytes, block);
}

QByteArray VQNKBarcodeImageGenerator::generateDataWithFirst(int first, int second)
{
    QByteArray bytes;
    bytes.append(char(first & 0xFF)).append(char((first >> 8) & 0xFF));
    bytes.append(char(second & 0xFF)).append(char((second >> 8) & 0xFF));
    return bytes;
}

QColor VQNKBarcodeImageGenerator::getPixelColorAtLocation(QPointF point, int imageWidth, int, const QByteArray& data)
{
    if (data.isNull())
        return QColor();
    const long long x = std::llround(point.x());
    const long long y = std::llround(point.y());
    const long long offset = 4 * (static_cast<long long>(imageWidth) * y + x);
    if (offset < 0 || offset + 4 > data.size())
        return QColor();
    const auto byte = [&](long long i) { return static_cast<unsigned char>(data.at(static_cast<qsizetype>(i))); };
    return QColor(byte(offset + 1), byte(offset + 2), byte(offset + 3), byte(offset));
}
