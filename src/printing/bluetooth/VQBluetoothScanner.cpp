#include "printing/bluetooth/VQBluetoothScanner.h"

#include "platform/bluetooth/BleCentral.h"
#include "printing/bluetooth/VQPeripheral.h"

#include <utility>

VQCentralError VQCentralError::fromState(int state)
{
    VQCentralError error;
    error.state = state;
    switch (state) {
    case 0: error.errorMessage = QStringLiteral("蓝牙未知错误"); break;
    case 2: error.errorMessage = QStringLiteral("该设备不支持耗蓝牙."); break;
    case 3: error.errorMessage = QStringLiteral("这个应用程序未被授权使用蓝牙。"); break;
    case 4: error.errorMessage = QStringLiteral("蓝牙处于关闭状态"); break;
    case 5: error.errorMessage = QStringLiteral("蓝牙状态正常"); break;
    default: break;
    }
    return error;
}

VQBluetoothScannerDelegate::~VQBluetoothScannerDelegate() = default;

VQBluetoothScanner::VQBluetoothScanner(QString peripharalName, PeripheralFactory factory)
    : peripharalName_(std::move(peripharalName)), factory_(std::move(factory))
{
}

VQBluetoothScanner::~VQBluetoothScanner()
{
    if (central_) {
        central_->onDeviceDiscovered = nullptr;
        central_->onStateChanged = nullptr;
    }
}

platform::ble::Central& VQBluetoothScanner::central()
{
    if (!central_) {
        central_ = platform::ble::Central::make();
        central_->onDeviceDiscovered = [this](std::shared_ptr<platform::ble::Device> device) { discovered(device); };
        central_->onStateChanged = [this](platform::ble::CentralState state) {
            const auto listener = delegate.lock();
            if (!listener)
                return;
            const VQCentralError error = VQCentralError::fromState(static_cast<int>(state));
            if (error.state == 5)
                listener->bluetoothScannerInCorrectState(*this, error);
            else
                listener->bluetoothScannerInErrorState(*this, error);
        };
    }
    return *central_;
}

int VQBluetoothScanner::state() { return static_cast<int>(central().state()); }

std::optional<VQCentralError> VQBluetoothScanner::doesBluetoothWork()
{
    const int current = state();
    if (current == 5)
        return std::nullopt;
    return VQCentralError::fromState(current);
}

std::optional<VQCentralError> VQBluetoothScanner::scan()
{
    if (auto error = doesBluetoothWork())
        return error;
    central().startScan();
    return std::nullopt;
}

void VQBluetoothScanner::stop()
{
    if (central_)
        central_->stopScan();
}

QList<std::shared_ptr<VQPeripheral>> VQBluetoothScanner::discoveredPeripharals() const
{
    std::lock_guard lock(mutex_);
    return discovered_;
}

std::shared_ptr<VQPeripheral> VQBluetoothScanner::isThereSamePeripheralWithUUIDString(const QString& uuidString) const
{
    std::lock_guard lock(mutex_);
    for (const auto& peripheral : discovered_)
        if (peripheral->UUIDString() == uuidString)
            return peripheral;
    return nullptr;
}

void VQBluetoothScanner::discovered(const std::shared_ptr<platform::ble::Device>& device)
{
    if (!device || device->name().isEmpty())
        return;
    // A device seen again is reported again, as the same object: a screen
    // that scans anew lists it, and the list does not grow.
    std::shared_ptr<VQPeripheral> peripheral = isThereSamePeripheralWithUUIDString(device->identifier());
    if (!peripheral) {
        peripheral = factory_ ? factory_() : std::make_shared<VQPeripheral>();
        peripheral->attach(device);
        std::lock_guard lock(mutex_);
        discovered_.append(peripheral);
    }
    if (const auto listener = delegate.lock())
        listener->bluetoothScannerDidDiscoverNewPeripheral(*this, peripheral);
}
