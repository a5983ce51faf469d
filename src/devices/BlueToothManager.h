#pragma once

#include <QString>

#include <functional>

// The Bluetooth LE scale. Its work is done by the installed
// BluetoothScaleService.
class BlueToothManager {
public:
    // At launch: starts looking for the scale on retail editions.
    static void checkBlueTooth();
    static bool isAvailable();
    // One reading of the scale; the completion may run on any thread.
    static void getStringFromBlueToothWithCompletionBlock(std::function<void(const QString& text)> completion);

    BlueToothManager() = delete;
};
