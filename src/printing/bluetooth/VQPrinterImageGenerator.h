#pragma once

#include "printing/PrintMarkup.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>

// Turns the image markers of print text into what a command printer prints.
// Results go to a callback: kind 0 with text (printed as text), kind 1 with
// printer bytes. The base class makes nothing.
class VQPrinterImageGenerator {
public:
    using DataBlock = std::function<void(int kind, const QVariant& payload)>;
    using CommandBlock = std::function<void(int kind, const QVariant& payload)>;

    virtual ~VQPrinterImageGenerator();

    static void sendData(const QString& text, const DataBlock& block);
    static void sendImageData(const QByteArray& bytes, const DataBlock& block);
    static void sendESCPOSCommand(const QString& command, const CommandBlock& block);

    // The picture of image marker `type` (0-8) found in `segment` at
    // [location, location + length); the document kind names the template
    // whose QR picture the type-5 marker prints.
    virtual void getDatasByPrintImageType(int type, const QString& segment, qsizetype location, qsizetype length,
                                          printmarkup::DocumentKind kind, const DataBlock& block);
    // A barcode of the print text.
    virtual void generateImageWithPrintString(const QString& text, const DataBlock& dataBlock,
                                              const CommandBlock& commandBlock);
};
