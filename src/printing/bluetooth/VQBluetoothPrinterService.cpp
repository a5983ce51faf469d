#include "printing/bluetooth/VQBluetoothPrinterService.h"

#include "printing/bluetooth/VQBluetoothPrinter.h"
#include "printing/bluetooth/VQCookHouseDictArraysParser.h"
#include "printing/bluetooth/VQReceiptTStringsParser.h"

namespace {

QVariantList objectsOf(const QStringList& strings)
{
    QVariantList objects;
    objects.reserve(strings.size());
    for (const QString& text : strings)
        objects.append(text);
    return objects;
}

} // namespace

VQBluetoothPrinterService::VQBluetoothPrinterService()
    : receiptTStringParser(std::make_shared<VQReceiptTStringsParser>()),
      cookHouseDictArraysParser(std::make_shared<VQCookHouseDictArraysParser>())
{
}

std::shared_ptr<VQBluetoothPrinterService> VQBluetoothPrinterService::create()
{
    return std::shared_ptr<VQBluetoothPrinterService>(new VQBluetoothPrinterService());
}

QString VQBluetoothPrinterService::_scanPeripheralName() const { return QStringLiteral("VQBluetoothPrinter"); }

std::shared_ptr<VQPeripheral> VQBluetoothPrinterService::makePeripheral() const
{
    return std::make_shared<VQBluetoothPrinter>();
}

void VQBluetoothPrinterService::printWithType(int type, const QStringList& content, printmarkup::DocumentKind kind)
{
    printWithObjects(objectsOf(content), type, JobMode{receiptTStringParser, false, kind});
}

void VQBluetoothPrinterService::printWithType(int type, const QStringList& content, bool isNewLabelTemplate)
{
    printWithObjects(objectsOf(content), type, JobMode{receiptTStringParser, isNewLabelTemplate});
}

void VQBluetoothPrinterService::printWithReceiptStrings(const QStringList& objects)
{
    printWithObjects(objectsOf(objects), -1, JobMode{receiptTStringParser, false});
}

void VQBluetoothPrinterService::printWithCookHouseDictArrays(const QVariantList& pages)
{
    printWithObjects(pages, -1, JobMode{cookHouseDictArraysParser, false});
}

void VQBluetoothPrinterService::printWithObjects(const QVariantList& objects)
{
    printWithObjects(objects, -1, JobMode{receiptTStringParser, false});
}
