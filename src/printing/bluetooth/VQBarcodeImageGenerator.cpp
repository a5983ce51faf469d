#include "printing/bluetooth/VQBarcodeImageGenerator.h"

void VQBarcodeImageGenerator::generateImageWithPrintString(const QString& text, const DataBlock& dataBlock,
                                                           const CommandBlock& commandBlock)
{
    sendESCPOSCommand(QStringLiteral("GS 'H' 48"), commandBlock);
    sendESCPOSCommand(QStringLiteral("GS 'x' 10"), commandBlock);
    sendESCPOSCommand(QStringLiteral("GS 'h' 80"), commandBlock);
    sendESCPOSCommand(QStringLiteral("GS 'w' 3"), commandBlock);
    sendESCPOSCommand(QStringLiteral("GS 'k' 72 ") + QString::number(text.size()), commandBlock);
    sendData(text, dataBlock);
}
