#pragma once

#include <QString>

#include <functional>
#include <memory>

// The Bluetooth LE scale, as the rest of the system reaches it (through
// BlueToothManager). The device support installs its scale link at start and
// removes it at exit.
class BluetoothScaleService {
public:
    virtual ~BluetoothScaleService() = default;

    // At launch: on the retail editions of a real device, starts looking for
    // the scale; otherwise the scale stays unavailable for the run.
    virtual void checkBlueTooth() = 0;
    // Whether a scale is connected; none is until the device support says so.
    virtual bool isAvailable() { return false; }
    // One reading as the scale sends it (its leading number is the weight);
    // the empty text when there is none. The completion may run on any thread.
    virtual void getStringFromBlueTooth(std::function<void(const QString& text)> completion)
    {
        if (completion)
            completion(QString());
    }

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<BluetoothScaleService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<BluetoothScaleService> service);
};
