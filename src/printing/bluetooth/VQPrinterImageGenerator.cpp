#include "printing/bluetooth/VQPrinterImageGenerator.h"

VQPrinterImageGenerator::~VQPrinterImageGenerator() = default;

void VQPrinterImageGenerator::sendData(const QString& text, const DataBlock& block)
{
    if (block)
        block(0, text);
}

void VQPrinterImageGenerator::sendImageData(const QByteArray& bytes, const DataBlock& block)
{
    if (block)
        block(1, bytes);
}

void VQPrinterImageGenerator::sendESCPOSCommand(const QString& command, const CommandBlock& block)
{
    if (block)
        block(0, command);
}

void VQPrinterImageGenerator::getDatasByPrintImageType(int, const QString&, qsizetype, qsizetype,
                                                       printmarkup::DocumentKind, const DataBlock&)
{
}

void VQPrinterImageGenerator::generateImageWithPrintString(const QString&, const DataBlock&, const CommandBlock&) {}
