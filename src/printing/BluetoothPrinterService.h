#pragma once

#include <memory>

// The launch scan of the Bluetooth receipt and label printers, as the rest of
// the system reaches it (through VQBluetoothHelper). Tests install recording
// fakes.
class BluetoothPrinterService {
public:
    virtual ~BluetoothPrinterService() = default;

    // At launch: when a Bluetooth printer is in use, looks for it a second
    // later; returns at once.
    virtual void scanBluetoothServices() = 0;

    // What is installed; while nothing is, the print manager's own scan.
    static std::shared_ptr<BluetoothPrinterService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<BluetoothPrinterService> service);
};
