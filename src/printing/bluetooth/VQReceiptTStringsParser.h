#pragma once

#include "printing/bluetooth/VQTemplateParser.h"

#include <QImage>
#include <QList>
#include <QSizeF>

// Print texts in the print-text markup, one printout per string, each framed
// by "ESC '@'" and the end sequence (feeds, cut, "ESC L") unless it is a label
// job or the drawer alone. An empty string ends the job.
class VQReceiptTStringsParser final : public VQTemplateParser {
public:
    void parseObjects(const QVariantList& objects, const DataBlock& findDataBlock,
                      const CommandBlock& findCommandBlock) override;
    QString className() const override { return QStringLiteral("VQReceiptTStringsParser"); }

    static bool isPupupCashboxCommand(const QString& segment);
    static QString getCommandWithPrintCommandPrefixSymbolRange(qsizetype location, qsizetype length, const QString& segment);
    static QString getDataStrWithPrintCommandPrefixSymbolRange(qsizetype location, const QString& segment);
    void getDatasByPrintImageType(int type, const QString& segment, qsizetype location, qsizetype length,
                                  const DataBlock& block) const;

    static QByteArray getDataByBytesFromArray(const QList<long long>& numbers);
    static void printBitmap(const QImage& image, const QSizeF& size, int textAlignment, int leftMargin,
                            QList<QByteArray>& dataArray);
};
