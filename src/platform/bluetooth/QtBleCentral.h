#pragma once

#include "platform/bluetooth/BleCentral.h"

#include <QBluetoothDeviceInfo>
#include <QHash>
#include <QObject>
#include <QPointer>

class QBluetoothDeviceDiscoveryAgent;
class QLowEnergyController;
class QLowEnergyService;

namespace platform::ble {

// A device reached through Qt's QLowEnergyController. Lives on the main thread.
class QtBleDevice final : public QObject, public Device {
public:
    explicit QtBleDevice(const QBluetoothDeviceInfo& info);
    ~QtBleDevice() override;

    QString identifier() const override;
    QString name() const override;
    LinkState state() const override;
    void connectToDevice() override;
    void disconnectFromDevice() override;
    void subscribe(const Characteristic& characteristic) override;
    void write(const Characteristic& characteristic, const QByteArray& bytes, WriteMode mode) override;

private:
    void discoverNextService();
    void serviceDetailsDiscovered(QLowEnergyService* service);
    QLowEnergyService* serviceFor(const QBluetoothUuid& uuid) const;

    QBluetoothDeviceInfo info_;
    QLowEnergyController* controller_ = nullptr;
    QList<QLowEnergyService*> services_; // in discovery order, owned by the controller
    QList<QBluetoothUuid> pendingServices_;
    QList<Characteristic> found_;
};

// Qt's device discovery agent, low energy devices only.
class QtBleCentral final : public Central {
public:
    QtBleCentral();
    ~QtBleCentral() override;

    CentralState state() const override;
    void startScan() override;
    void stopScan() override;

private:
    QBluetoothDeviceDiscoveryAgent* agent_ = nullptr;
    QHash<QString, std::shared_ptr<QtBleDevice>> seen_;
};

} // namespace platform::ble
