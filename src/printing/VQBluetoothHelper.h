#pragma once

// Bluetooth receipt and label printers. Their work is done by the installed
// BluetoothPrinterService.
class VQBluetoothHelper {
public:
    // At launch: when a Bluetooth printer is in use, looks for it a second
    // later; returns at once.
    static void scanBluetoothServices();

    VQBluetoothHelper() = delete;
};
