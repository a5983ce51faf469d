#pragma once

#include "printing/bluetooth/VQPrinterImageGenerator.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>

// Image markers as raster bytes, from the same image routine as the network
// printers (VQPrintManager::getDatasByPrintImageType).
class VQNKBarcodeImageGenerator final : public VQPrinterImageGenerator {
public:
    void getDatasByPrintImageType(int type, const QString& segment, qsizetype location, qsizetype length,
                                  printmarkup::DocumentKind kind, const DataBlock& block) override;

    // Two 16-bit values, low byte first.
    static QByteArray generateDataWithFirst(int first, int second);
    // The pixel at `point` of a buffer of 4 bytes per pixel (alpha, red,
    // green, blue), rows `imageWidth` wide; invalid for a missing buffer.
    static QColor getPixelColorAtLocation(QPointF point, int imageWidth, int imageHeight, const QByteArray& data);
};
