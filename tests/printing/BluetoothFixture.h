#pragma once

#include "PrintingFixture.h"

#include "platform/foundation/UserDefaults.h"
#include "printing/bluetooth/VQBluetoothPrinter.h"
#include "printing/bluetooth/VQBluetoothPrinterService.h"
#include "printing/bluetooth/VQKnownPeripheralInfo.h"
#include "support/EventLoop.h"
#include "support/bluetooth/LoopbackBluetooth.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

// Bluetooth printers on the loopback central, with no pause between writes
// unless a test sets one.
class BluetoothPrintingTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        setOption(QStringLiteral("OptionBluetoothPrintTimeInterval"), QStringLiteral("0"));
    }

    void TearDown() override
    {
        if (service)
            service->resetForTesting();
        service.reset();
        VQPrintManager::manager().bluetoothPrinterService().resetForTesting();
        platform::UserDefaults& defaults = platform::UserDefaults::standard();
        defaults.remove(QStringLiteral("knowlistofperipheralsVQBluetoothPrinter"));
        for (const QString& id : remembered)
            defaults.remove(VQBluetoothService::roleKey(id));
        PrintingTest::TearDown();
    }

    // The user chose this device as a printer of `role` earlier: it is
    // connected again when the scan sees it.
    void remember(const QString& identifier, int role)
    {
        VQKnownPeripheralInfo{QStringLiteral("VQBluetoothPrinter"), identifier, 2}.save();
        platform::UserDefaults::standard().set(VQBluetoothService::roleKey(identifier), role);
        remembered.append(identifier);
    }

    // A remembered receipt printer on loopback.
    std::shared_ptr<testsupport::LoopbackPeripheral> printerDevice(const QString& identifier, int role)
    {
        remember(identifier, role);
        return bluetooth.addReceiptPrinter(identifier, QStringLiteral("Printer ") + identifier);
    }

    // Scans and waits until `connected` printers can print.
    static void scanUntilConnected(VQBluetoothPrinterService& on, int connected)
    {
        ASSERT_FALSE(on.scan().has_value());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            int ready = 0;
            for (const auto& printer : on.printers()) {
                auto bt = std::dynamic_pointer_cast<VQBluetoothPrinter>(printer);
                ready += bt && bt->doesPrinterWork() && !bt->writingCharacteristicSet().isEmpty();
            }
            return ready >= connected;
        }));
    }

    // The service of the test itself, with its printers connected.
    VQBluetoothPrinterService& connectedService(int connected)
    {
        service = VQBluetoothPrinterService::create();
        scanUntilConnected(*service, connected);
        return *service;
    }

    // A receipt printer (role 2) connected to the print manager's own service.
    std::shared_ptr<testsupport::LoopbackPeripheral> managerReceiptPrinter()
    {
        auto device = printerDevice(QStringLiteral("00:11:22:33:44:01"), 2);
        scanUntilConnected(VQPrintManager::manager().bluetoothPrinterService(), 1);
        return device;
    }

    // Waits until the manager's Bluetooth jobs so far have been written.
    static void bluetoothIdle()
    {
        VQPrintManager::manager().waitIdleForTesting();
        VQPrintManager::manager().bluetoothPrinterService().waitIdleForTesting();
        testsupport::processEvents();
    }

    testsupport::LoopbackBluetooth bluetooth;
    std::shared_ptr<VQBluetoothPrinterService> service;
    QStringList remembered;
};

// The end of every framed printout on a Bluetooth printer: three LF CR, five
// feeds of one line, cut, flush, "ESC L".
inline QByteArray bluetoothEnd()
{
    return hexBytes("0A 0D 0A 0D 0A 0D 1B 64 01 1B 64 01 1B 64 01 1B 64 01 1B 64 01 1B 6D 1B 4C");
}
