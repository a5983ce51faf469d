#include "printing/bluetooth/VQReceiptTStringsParser.h"

#include "printing/PrintMarkup.h"
#include "printing/VQImageDataTransverter.h"
#include "printing/VQPrinterHelper.h"
#include "printing/bluetooth/VQPrinterImageGenerator.h"

#include <QMetaType>

void VQReceiptTStringsParser::parseObjects(const QVariantList& objects, const DataBlock& findDataBlock,
                                           const CommandBlock& findCommandBlock)
{
    for (const QVariant& object : objects) {
        if (object.typeId() != QMetaType::QString)
            throw TypeError(className() + QStringLiteral(" 只支持NSString类型的解析对象."));
        const QString text = object.toString();
        if (text.isEmpty())
            return; // ends the job: later strings print nothing
        const bool drawerOnly = objects.size() == 1 && text == printmarkup::kDrawerKick;
        const bool framed = btPrintType != 1;
        if (framed)
            callPrintCommand(findCommandBlock, QStringLiteral("ESC '@'"));
        for (QString segment : text.split(printmarkup::kSeparator)) {
            segment.remove(QChar(0xA0));
            const qsizetype mark = segment.indexOf(printmarkup::kCommand);
            if (mark >= 0) {
                if (isPupupCashboxCommand(segment)) {
                    callCommandBlock(findCommandBlock, 1, QString());
                } else {
                    callPrintCommand(findCommandBlock, getCommandWithPrintCommandPrefixSymbolRange(
                                                           mark, printmarkup::kCommand.size(), segment));
                    callStringDataBlock(findDataBlock, getDataStrWithPrintCommandPrefixSymbolRange(mark, segment));
                }
                continue;
            }
            bool image = false;
            for (int type = 0; type < printmarkup::kImageMarkers.size(); ++type) {
                const qsizetype at = segment.indexOf(printmarkup::kImageMarkers.at(type));
                if (at < 0)
                    continue;
                image = true;
                getDatasByPrintImageType(type, segment, at, printmarkup::kImageMarkers.at(type).size(), findDataBlock);
            }
            if (!image)
                callStringDataBlock(findDataBlock, segment);
        }
        if (framed && !drawerOnly) {
            for (int i = 0; i < 3; ++i) {
                callPrintCommand(findCommandBlock, QStringLiteral("LF"));
                callPrintCommand(findCommandBlock, QStringLiteral("CR"));
            }
            for (int i = 0; i < 5; ++i)
                callPrintCommand(findCommandBlock, QStringLiteral("ESC 'd' 1"));
            callPrintCommand(findCommandBlock, QStringLiteral("ESC 'm'"));
            callCommandBlock(findCommandBlock, 2, QString());
            callPrintCommand(findCommandBlock, QStringLiteral("ESC L"));
        }
    }
}

bool VQReceiptTStringsParser::isPupupCashboxCommand(const QString& segment) { return segment == printmarkup::kCommand; }

QString VQReceiptTStringsParser::getCommandWithPrintCommandPrefixSymbolRange(qsizetype location, qsizetype length,
                                                                             const QString& segment)
{
    return segment.mid(location + length);
}

QString VQReceiptTStringsParser::getDataStrWithPrintCommandPrefixSymbolRange(qsizetype location, const QString& segment)
{
    return segment.left(location);
}

void VQReceiptTStringsParser::getDatasByPrintImageType(int type, const QString& segment, qsizetype location,
                                                       qsizetype length, const DataBlock& block) const
{
    if (!printerImageGenerator)
        return;
    printerImageGenerator->getDatasByPrintImageType(
        type, segment, location, length, documentKind, [this, &block](int kind, const QVariant& payload) {
            if (kind == 0)
                callStringDataBlock(block, payload.toString());
            else
                callImageDataBlock(block, payload.toByteArray());
        });
}

QByteArray VQReceiptTStringsParser::getDataByBytesFromArray(const QList<long long>& numbers)
{
    return bytesFromNumbers(numbers);
}

void VQReceiptTStringsParser::printBitmap(const QImage& image, const QSizeF& size, int textAlignment, int leftMargin,
                                          QList<QByteArray>& dataArray)
{
    const QByteArray bytes = VQImageDataTransverter::imageToThermalData(image, size, true, textAlignment, leftMargin);
    if (!bytes.isEmpty())
        dataArray.append(bytes);
}
