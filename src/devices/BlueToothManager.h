#pragma once

// The Bluetooth LE scale. Its work is done by the installed
// BluetoothScaleService.
class BlueToothManager {
public:
    // At launch: starts looking for the scale on retail editions.
    static void checkBlueTooth();

    BlueToothManager() = delete;
};
