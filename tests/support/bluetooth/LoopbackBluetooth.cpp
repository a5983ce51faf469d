#include "support/bluetooth/LoopbackBluetooth.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

#include <utility>

namespace testsupport {

using platform::ble::LinkState;

LoopbackPeripheral::LoopbackPeripheral(QString identifier, QString name, QList<Characteristic> characteristics)
    : identifier_(std::move(identifier)), name_(std::move(name)), characteristics_(std::move(characteristics))
{
}

std::shared_ptr<LoopbackPeripheral> LoopbackPeripheral::receiptPrinter(const QString& identifier, const QString& name)
{
    const Characteristic c{QBluetoothUuid(quint16(0xFFE0)), QBluetoothUuid(quint16(0xFFE1)),
                           platform::ble::Write | platform::ble::WriteNoResponse | platform::ble::Notify};
    return std::make_shared<LoopbackPeripheral>(identifier, name, QList<Characteristic>{c});
}

LinkState LoopbackPeripheral::state() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

void LoopbackPeripheral::connectToDevice()
{
    Answer answer = Answer::Connects;
    {
        std::lock_guard lock(mutex_);
        ++connectAttempts_;
        if (state_ != LinkState::Disconnected)
            return;
        state_ = LinkState::Connecting;
        answer = answer_;
    }
    if (answer == Answer::Silent)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, answer] {
            {
                std::lock_guard lock(mutex_);
                if (state_ != LinkState::Connecting)
                    return;
                state_ = LinkState::Connected;
            }
            if (onConnected)
                onConnected();
            if (answer == Answer::DiscoveryFails) {
                if (onDiscoveryError)
                    onDiscoveryError(QStringLiteral("The services could not be read"));
                return;
            }
            // One report per service, each with everything found so far.
            QList<Characteristic> found;
            for (qsizetype i = 0; i < characteristics_.size(); ++i) {
                found.append(characteristics_.at(i));
                const bool lastOfService = i + 1 == characteristics_.size()
                    || characteristics_.at(i + 1).service != characteristics_.at(i).service;
                if (lastOfService && onCharacteristicsDiscovered)
                    onCharacteristicsDiscovered(found);
            }
        },
        Qt::QueuedConnection);
}

void LoopbackPeripheral::disconnectFromDevice()
{
    {
        std::lock_guard lock(mutex_);
        if (state_ == LinkState::Disconnected)
            return;
        state_ = LinkState::Disconnected;
    }
    QMetaObject::invokeMethod(
        this, [this] { if (onDisconnected) onDisconnected(QString()); }, Qt::QueuedConnection);
}

void LoopbackPeripheral::dropLink()
{
    {
        std::lock_guard lock(mutex_);
        state_ = LinkState::Disconnected;
    }
    if (onDisconnected)
        onDisconnected(QStringLiteral("The device went away"));
}

void LoopbackPeripheral::setAnswer(Answer answer)
{
    std::lock_guard lock(mutex_);
    answer_ = answer;
}

void LoopbackPeripheral::subscribe(const Characteristic& characteristic)
{
    std::lock_guard lock(mutex_);
    subscriptions_.append(characteristic);
}

void LoopbackPeripheral::notify(const Characteristic& characteristic, const QByteArray& value)
{
    if (onValueChanged)
        onValueChanged(characteristic, value);
}

void LoopbackPeripheral::write(const Characteristic& characteristic, const QByteArray& bytes,
                               platform::ble::WriteMode mode)
{
    Write w{characteristic, bytes, mode, Clock::now(), {}};
    // Carried to this object's thread, as a controller takes its writes there.
    QMetaObject::invokeMethod(
        this,
        [this, w]() mutable {
            w.arrivedAt = Clock::now();
            {
                std::lock_guard lock(mutex_);
                if (state_ != LinkState::Connected)
                    return;
                writes_.append(w);
            }
            if (w.mode == platform::ble::WriteMode::WithResponse && onWritten)
                onWritten(w.characteristic);
        },
        Qt::QueuedConnection);
}

QList<LoopbackPeripheral::Write> LoopbackPeripheral::writes() const
{
    std::lock_guard lock(mutex_);
    return writes_;
}

QByteArray LoopbackPeripheral::allBytes() const
{
    std::lock_guard lock(mutex_);
    QByteArray all;
    for (const Write& w : writes_)
        all += w.bytes;
    return all;
}

void LoopbackPeripheral::clearWrites()
{
    std::lock_guard lock(mutex_);
    writes_.clear();
}

QList<LoopbackPeripheral::Characteristic> LoopbackPeripheral::subscriptions() const
{
    std::lock_guard lock(mutex_);
    return subscriptions_;
}

int LoopbackPeripheral::connectAttempts() const
{
    std::lock_guard lock(mutex_);
    return connectAttempts_;
}

bool LoopbackPeripheral::waitForBytes(qsizetype count, int timeoutMs) const
{
    // A loop of its own, so that benchmarks can use the device without the test main.
    const QDeadlineTimer deadline(timeoutMs);
    while (allBytes().size() < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

LoopbackCentral::LoopbackCentral(platform::ble::CentralState state) : state_(state) {}

LoopbackCentral::~LoopbackCentral() { *alive_ = false; }

void LoopbackCentral::addDevice(std::shared_ptr<LoopbackPeripheral> device) { devices_.append(std::move(device)); }

void LoopbackCentral::setState(platform::ble::CentralState state)
{
    state_ = state;
    if (onStateChanged)
        onStateChanged(state);
}

void LoopbackCentral::startScan()
{
    ++scans_;
    for (const auto& device : devices_) {
        std::weak_ptr<bool> alive = alive_;
        QMetaObject::invokeMethod(
            device.get(),
            [this, alive, device] {
                if (alive.lock() && onDeviceDiscovered)
                    onDeviceDiscovered(device);
            },
            Qt::QueuedConnection);
    }
}

LoopbackBluetooth::LoopbackBluetooth()
{
    platform::ble::Central::installFactory([central = central] { return central; });
}

LoopbackBluetooth::~LoopbackBluetooth() { platform::ble::Central::installFactory(nullptr); }

std::shared_ptr<LoopbackPeripheral> LoopbackBluetooth::addReceiptPrinter(const QString& identifier, const QString& name)
{
    auto device = LoopbackPeripheral::receiptPrinter(identifier, name);
    central->addDevice(device);
    return device;
}

} // namespace testsupport
