#pragma once

// Bluetooth receipt and label printers. Until the printer links are built this
// stand-in only records its calls.
class VQBluetoothHelper {
public:
    // At launch: when a Bluetooth printer is in use, looks for it a second
    // later; returns at once.
    static void scanBluetoothServices();

    VQBluetoothHelper() = delete;
};
