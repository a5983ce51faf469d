#pragma once

// The Bluetooth LE scale. Until the device support is built this stand-in only
// records its calls.
class BlueToothManager {
public:
    // At launch: starts looking for the scale on retail editions.
    static void checkBlueTooth();

    BlueToothManager() = delete;
};
