#pragma once

#include "printing/PrintMarkup.h"
#include "printing/bluetooth/VQBluetoothService.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

class VQCookHouseDictArraysParser;
class VQReceiptTStringsParser;

// The Bluetooth side of the print manager: the session over the Bluetooth LE
// receipt printers, with the entry points of each kind of job. Every entry
// returns at once; the parser and raw mode travel with each submission, so
// a label job and a receipt never swap modes.
class VQBluetoothPrinterService final : public VQBluetoothService {
public:
    static std::shared_ptr<VQBluetoothPrinterService> create();

    // Receipts, documents and the drawer (type 0), label-control pages (3).
    void printWithType(int type, const QStringList& content,
                       printmarkup::DocumentKind kind = printmarkup::DocumentKind::Receipt);
    // Labels: with the flag each string goes to the printer as it stands.
    void printWithType(int type, const QStringList& content, bool isNewLabelTemplate);
    // To every printer, whatever its role.
    void printWithReceiptStrings(const QStringList& objects);
    void printWithCookHouseDictArrays(const QVariantList& pages);
    using VQPrintSession::printWithObjects;
    void printWithObjects(const QVariantList& objects);

    const std::shared_ptr<VQReceiptTStringsParser> receiptTStringParser;
    const std::shared_ptr<VQCookHouseDictArraysParser> cookHouseDictArraysParser;

protected:
    QString _scanPeripheralName() const override;
    std::shared_ptr<VQPeripheral> makePeripheral() const override;

private:
    VQBluetoothPrinterService();
};
