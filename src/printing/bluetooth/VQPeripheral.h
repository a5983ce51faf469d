#pragma once

#include "platform/bluetooth/BleCentral.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <atomic>
#include <memory>
#include <mutex>

class VQPeripheral;

// Connection reports of a peripheral (main thread); every member optional.
class VQPeripheralDelegate {
public:
    virtual ~VQPeripheralDelegate();
    virtual void peripheralDidConnected(const std::shared_ptr<VQPeripheral>&) {}
    virtual void peripheralDiscoverServicesOrCharacteristicsError(const std::shared_ptr<VQPeripheral>&, const QString&) {}
    // Empty error: the disconnection was asked for.
    virtual void peripheralDidDisconnectError(const std::shared_ptr<VQPeripheral>&, const QString&) {}
};

// One remote Bluetooth LE device: connection with a time-out, discovery of
// its services and characteristics, and a walk over them for subclasses.
// Events arrive on the main thread; state and role may be read anywhere.
class VQPeripheral : public std::enable_shared_from_this<VQPeripheral> {
public:
    using Characteristic = platform::ble::Characteristic;

    VQPeripheral();
    virtual ~VQPeripheral();
    VQPeripheral(const VQPeripheral&) = delete;
    VQPeripheral& operator=(const VQPeripheral&) = delete;

    // Takes the device and its events; called once, by the scanner.
    void attach(std::shared_ptr<platform::ble::Device> device);
    const std::shared_ptr<platform::ble::Device>& CBPeripharal() const { return device_; }

    // The device identifier (its address on Linux): roles and remembered
    // printers are keyed by it, never by the advertised name.
    QString UUIDString() const { return uuidString_; }
    QString name() const { return name_; }
    // 0 disconnected, 1 connecting, 2 connected.
    int state() const { return state_.load(); }
    int userPrintType() const { return userPrintType_.load(); }
    void setUserPrintType(int type) { userPrintType_.store(type); }
    void setDelegate(std::weak_ptr<VQPeripheralDelegate> delegate);

    // Main thread. Only from the disconnected state; a connection still
    // pending after kConnectTimeoutSeconds is given up.
    void connect();
    void disconnect();

    QVariant userData; // for the screens that list the peripheral

    static constexpr double kConnectTimeoutSeconds = 5.0;

protected:
    virtual void clearCharacteristicSet() {}
    // For each characteristic of each service; setting `stop` skips the rest
    // of that service. The base looks at the first of each service only.
    virtual void didGetCharacteristic(const Characteristic& characteristic, bool& stop);
    virtual void didWriteValueForCharacteristic(const Characteristic&) {}
    virtual void didUpdateValueForCharacteristic(const Characteristic&, const QByteArray&) {}

private:
    void didGetAllServicesAndCharateristics(const QList<Characteristic>& all);
    std::shared_ptr<VQPeripheralDelegate> delegate() const;

    std::shared_ptr<platform::ble::Device> device_;
    QString uuidString_;
    QString name_;
    std::atomic<int> state_{0};
    std::atomic<int> userPrintType_{0};
    mutable std::mutex delegateMutex_;
    std::weak_ptr<VQPeripheralDelegate> delegate_;
};
