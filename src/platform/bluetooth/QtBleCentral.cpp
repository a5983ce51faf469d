#include "platform/bluetooth/QtBleCentral.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>
#include <QMetaObject>

namespace platform::ble {

QtBleDevice::QtBleDevice(const QBluetoothDeviceInfo& info) : info_(info) {}

QtBleDevice::~QtBleDevice() { delete controller_; }

QString QtBleDevice::identifier() const
{
    // Linux names a device by its address; other systems hide it behind a UUID.
    if (!info_.address().isNull())
        return info_.address().toString();
    return info_.deviceUuid().toString(QUuid::WithoutBraces);
}

QString QtBleDevice::name() const { return info_.name(); }

LinkState QtBleDevice::state() const
{
    if (!controller_)
        return LinkState::Disconnected;
    switch (controller_->state()) {
    case QLowEnergyController::ConnectingState:
        return LinkState::Connecting;
    case QLowEnergyController::ConnectedState:
    case QLowEnergyController::DiscoveringState:
    case QLowEnergyController::DiscoveredState:
        return LinkState::Connected;
    default:
        return LinkState::Disconnected;
    }
}

void QtBleDevice::connectToDevice()
{
    if (state() != LinkState::Disconnected)
        return;
    delete controller_;
    services_.clear();
    found_.clear();
    controller_ = QLowEnergyController::createCentral(info_, this);
    QObject::connect(controller_, &QLowEnergyController::connected, this, [this] {
        if (onConnected)
            onConnected();
        controller_->discoverServices();
    });
    QObject::connect(controller_, &QLowEnergyController::discoveryFinished, this, [this] {
        pendingServices_ = controller_->services();
        discoverNextService();
    });
    QObject::connect(controller_, &QLowEnergyController::disconnected, this, [this] {
        if (onDisconnected)
            onDisconnected(QString());
    });
    QObject::connect(controller_, &QLowEnergyController::errorOccurred, this, [this](QLowEnergyController::Error) {
        const QString why = controller_->errorString();
        if (controller_->state() == QLowEnergyController::UnconnectedState) {
            if (onDisconnected)
                onDisconnected(why.isEmpty() ? QStringLiteral("Bluetooth link error") : why);
        } else if (onDiscoveryError) {
            onDiscoveryError(why);
        }
    });
    controller_->connectToDevice();
}

// Services are walked one after another, as the devices answer best that way.
void QtBleDevice::discoverNextService()
{
    if (pendingServices_.isEmpty() || !controller_)
        return;
    QLowEnergyService* service = controller_->createServiceObject(pendingServices_.takeFirst(), controller_);
    if (!service) {
        discoverNextService();
        return;
    }
    services_.append(service);
    QObject::connect(service, &QLowEnergyService::stateChanged, this,
                     [this, service](QLowEnergyService::ServiceState state) {
                         if (state == QLowEnergyService::RemoteServiceDiscovered)
                             serviceDetailsDiscovered(service);
                     });
    QObject::connect(service, &QLowEnergyService::characteristicChanged, this,
                     [this, service](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                         if (onValueChanged)
                             onValueChanged(Characteristic{service->serviceUuid(), c.uuid(), int(c.properties())}, value);
                     });
    QObject::connect(service, &QLowEnergyService::characteristicWritten, this,
                     [this, service](const QLowEnergyCharacteristic& c, const QByteArray&) {
                         if (onWritten)
                             onWritten(Characteristic{service->serviceUuid(), c.uuid(), int(c.properties())});
                     });
    service->discoverDetails();
}

void QtBleDevice::serviceDetailsDiscovered(QLowEnergyService* service)
{
    for (const QLowEnergyCharacteristic& c : service->characteristics())
        found_.append(Characteristic{service->serviceUuid(), c.uuid(), int(c.properties())});
    if (onCharacteristicsDiscovered)
        onCharacteristicsDiscovered(found_);
    discoverNextService();
}

QLowEnergyService* QtBleDevice::serviceFor(const QBluetoothUuid& uuid) const
{
    for (QLowEnergyService* service : services_)
        if (service->serviceUuid() == uuid)
            return service;
    return nullptr;
}

void QtBleDevice::disconnectFromDevice()
{
    if (controller_)
        controller_->disconnectFromDevice();
}

void QtBleDevice::subscribe(const Characteristic& characteristic)
{
    QLowEnergyService* service = serviceFor(characteristic.service);
    if (!service)
        return;
    const QLowEnergyCharacteristic c = service->characteristic(characteristic.uuid);
    const QLowEnergyDescriptor ccc = c.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    if (!ccc.isValid())
        return;
    const bool notify = (characteristic.properties & Notify) != 0;
    // The client configuration value: 01 00 notify, 02 00 indicate.
    service->writeDescriptor(ccc, notify ? QByteArray::fromHex("0100") : QByteArray::fromHex("0200"));
}

void QtBleDevice::write(const Characteristic& characteristic, const QByteArray& bytes, WriteMode mode)
{
    // The controller and its services belong to this object's thread.
    QMetaObject::invokeMethod(
        this,
        [this, characteristic, bytes, mode] {
            QLowEnergyService* service = serviceFor(characteristic.service);
            if (!service)
                return;
            const QLowEnergyCharacteristic c = service->characteristic(characteristic.uuid);
            if (c.isValid())
                service->writeCharacteristic(c, bytes,
                                             mode == WriteMode::WithoutResponse ? QLowEnergyService::WriteWithoutResponse
                                                                                : QLowEnergyService::WriteWithResponse);
        },
        Qt::QueuedConnection);
}

QtBleCentral::QtBleCentral() = default;

QtBleCentral::~QtBleCentral() { delete agent_; }

CentralState QtBleCentral::state() const
{
    QBluetoothLocalDevice local;
    if (!local.isValid())
        return CentralState::Unsupported;
    if (local.hostMode() == QBluetoothLocalDevice::HostPoweredOff)
        return CentralState::PoweredOff;
    return CentralState::PoweredOn;
}

void QtBleCentral::startScan()
{
    stopScan();
    if (!agent_) {
        agent_ = new QBluetoothDeviceDiscoveryAgent();
        QObject::connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, agent_,
                         [this](const QBluetoothDeviceInfo& info) {
                             if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
                                 return;
                             auto device = std::make_shared<QtBleDevice>(info);
                             const QString id = device->identifier();
                             if (seen_.contains(id))
                                 return;
                             seen_.insert(id, device);
                             if (onDeviceDiscovered)
                                 onDeviceDiscovered(device);
                         });
        QObject::connect(agent_, &QBluetoothDeviceDiscoveryAgent::errorOccurred, agent_,
                         [this](QBluetoothDeviceDiscoveryAgent::Error) {
                             if (onStateChanged)
                                 onStateChanged(state());
                         });
    }
    seen_.clear();
    agent_->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBleCentral::stopScan()
{
    if (agent_ && agent_->isActive())
        agent_->stop();
}

} // namespace platform::ble
