#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class VQPeripheral;
namespace platform::ble {
class Central;
class Device;
}

// The state of Bluetooth with its message; only state 5 works.
struct VQCentralError {
    QString errorMessage; // null for states without a message
    int state = 0;
    static VQCentralError fromState(int state);
};

class VQBluetoothScanner;

class VQBluetoothScannerDelegate {
public:
    virtual ~VQBluetoothScannerDelegate();
    virtual void bluetoothScannerInErrorState(VQBluetoothScanner&, const VQCentralError&) {}
    virtual void bluetoothScannerInCorrectState(VQBluetoothScanner&, const VQCentralError&) {}
    virtual void bluetoothScannerDidDiscoverNewPeripheral(VQBluetoothScanner&, const std::shared_ptr<VQPeripheral>&) {}
};

// Scans, and makes one peripheral object of the configured kind for each
// named device, at most one per device identifier. Main thread; the list of
// discovered peripherals may be read anywhere.
class VQBluetoothScanner {
public:
    using PeripheralFactory = std::function<std::shared_ptr<VQPeripheral>()>;

    VQBluetoothScanner(QString peripharalName, PeripheralFactory factory);
    ~VQBluetoothScanner();

    // None when the scan started, else the state that keeps Bluetooth from working.
    std::optional<VQCentralError> scan();
    void stop();
    int state();
    std::optional<VQCentralError> doesBluetoothWork();

    QString peripharalName() const { return peripharalName_; }
    QList<std::shared_ptr<VQPeripheral>> discoveredPeripharals() const;
    std::shared_ptr<VQPeripheral> isThereSamePeripheralWithUUIDString(const QString& uuidString) const;

    std::weak_ptr<VQBluetoothScannerDelegate> delegate;

private:
    platform::ble::Central& central();
    void discovered(const std::shared_ptr<platform::ble::Device>& device);

    QString peripharalName_;
    PeripheralFactory factory_;
    std::shared_ptr<platform::ble::Central> central_; // made on first use
    mutable std::mutex mutex_;
    QList<std::shared_ptr<VQPeripheral>> discovered_;
};
