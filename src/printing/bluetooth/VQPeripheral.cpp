#include "printing/bluetooth/VQPeripheral.h"

#include "foundation/text/VQInternationalControl.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

VQPeripheralDelegate::~VQPeripheralDelegate() = default;

VQPeripheral::VQPeripheral() = default;

VQPeripheral::~VQPeripheral()
{
    if (device_) {
        device_->onConnected = nullptr;
        device_->onCharacteristicsDiscovered = nullptr;
        device_->onDiscoveryError = nullptr;
        device_->onDisconnected = nullptr;
        device_->onWritten = nullptr;
        device_->onValueChanged = nullptr;
    }
}

void VQPeripheral::attach(std::shared_ptr<platform::ble::Device> device)
{
    device_ = std::move(device);
    uuidString_ = device_->identifier();
    name_ = device_->name();
    const std::weak_ptr<VQPeripheral> weak = weak_from_this();
    device_->onConnected = [weak] {
        if (const auto self = weak.lock())
            self->state_ = 2;
    };
    device_->onCharacteristicsDiscovered = [weak](const QList<Characteristic>& all) {
        if (const auto self = weak.lock()) {
            self->didGetAllServicesAndCharateristics(all);
            if (const auto delegate = self->delegate())
                delegate->peripheralDidConnected(self);
        }
    };
    device_->onDiscoveryError = [weak](const QString& error) {
        if (const auto self = weak.lock()) {
            if (self->state_ == 1)
                self->state_ = 0;
            if (const auto delegate = self->delegate())
                delegate->peripheralDiscoverServicesOrCharacteristicsError(self, error);
        }
    };
    device_->onDisconnected = [weak](const QString& error) {
        if (const auto self = weak.lock()) {
            self->state_ = 0;
            if (const auto delegate = self->delegate())
                delegate->peripheralDidDisconnectError(self, error);
        }
    };
    device_->onWritten = [weak](const Characteristic& c) {
        if (const auto self = weak.lock())
            self->didWriteValueForCharacteristic(c);
    };
    device_->onValueChanged = [weak](const Characteristic& c, const QByteArray& value) {
        if (const auto self = weak.lock())
            self->didUpdateValueForCharacteristic(c, value);
    };
}

void VQPeripheral::setDelegate(std::weak_ptr<VQPeripheralDelegate> delegate)
{
    std::lock_guard lock(delegateMutex_);
    delegate_ = std::move(delegate);
}

std::shared_ptr<VQPeripheralDelegate> VQPeripheral::delegate() const
{
    std::lock_guard lock(delegateMutex_);
    return delegate_.lock();
}

void VQPeripheral::connect()
{
    if (!device_ || state_ != 0)
        return;
    state_ = 1;
    device_->connectToDevice();
    const std::weak_ptr<VQPeripheral> weak = weak_from_this();
    // A timer of the application's own loop: it goes with the application, so
    // a connection still pending at quit reports nothing into a closing process.
    QTimer::singleShot(static_cast<int>(kConnectTimeoutSeconds * 1000), QCoreApplication::instance(), [weak] {
        const auto self = weak.lock();
        if (!self || self->state_ != 1)
            return;
        self->device_->disconnectFromDevice();
        self->state_ = 0;
        if (const auto delegate = self->delegate())
            delegate->peripheralDidDisconnectError(
                self, VQInternationalControl::localizedText(QStringLiteral("连接蓝牙小票机超时。")));
    });
}

void VQPeripheral::disconnect()
{
    if (device_ && state_ != 0)
        device_->disconnectFromDevice();
}

void VQPeripheral::didGetCharacteristic(const Characteristic&, bool& stop) { stop = true; }

void VQPeripheral::didGetAllServicesAndCharateristics(const QList<Characteristic>& all)
{
    clearCharacteristicSet();
    bool stop = false;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (i > 0 && all.at(i).service != all.at(i - 1).service)
            stop = false; // a fresh flag for each service
        if (stop)
            continue;
        didGetCharacteristic(all.at(i), stop);
    }
}
