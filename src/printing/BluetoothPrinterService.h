#pragma once

#include <memory>

// Bluetooth receipt and label printers, as the rest of the system reaches them
// (through VQBluetoothHelper). The printer links install theirs at start and
// remove it at exit.
class BluetoothPrinterService {
public:
    virtual ~BluetoothPrinterService() = default;

    // At launch: when a Bluetooth printer is in use, looks for it a second
    // later; returns at once.
    virtual void scanBluetoothServices() = 0;

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<BluetoothPrinterService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<BluetoothPrinterService> service);
};
