#pragma once

#include "platform/bluetooth/BleCentral.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <mutex>

namespace testsupport {

// A Bluetooth LE device on loopback, since test machines have no adapter: it
// offers the services and characteristics it was given, connects on the next
// turn of the main loop, and records every write with the time it was handed
// in (on the writer's thread) and the time it arrived (on the main thread,
// where a real controller takes it).
class LoopbackPeripheral final : public QObject, public platform::ble::Device {
public:
    using Characteristic = platform::ble::Characteristic;
    using Clock = std::chrono::steady_clock;

    struct Write {
        Characteristic characteristic;
        QByteArray bytes;
        platform::ble::WriteMode mode = platform::ble::WriteMode::WithResponse;
        Clock::time_point sentAt;
        Clock::time_point arrivedAt;
    };

    // How the device answers a connection: as a working printer, not at all
    // (the attempt hangs until it is given up), or with a link whose
    // discovery fails.
    enum class Answer { Connects, Silent, DiscoveryFails };

    LoopbackPeripheral(QString identifier, QString name, QList<Characteristic> characteristics);
    // A receipt printer's usual offer: service FFE0, characteristic FFE1 with
    // write, write without response and notify.
    static std::shared_ptr<LoopbackPeripheral> receiptPrinter(const QString& identifier, const QString& name);

    QString identifier() const override { return identifier_; }
    QString name() const override { return name_; }
    platform::ble::LinkState state() const override;
    void connectToDevice() override;
    void disconnectFromDevice() override;
    void subscribe(const Characteristic& characteristic) override;
    void write(const Characteristic& characteristic, const QByteArray& bytes, platform::ble::WriteMode mode) override;

    QList<Write> writes() const;
    QByteArray allBytes() const;
    void clearWrites();
    QList<Characteristic> subscriptions() const;
    int connectAttempts() const;
    // Runs the main loop until `count` bytes arrived (or the time-out passed).
    bool waitForBytes(qsizetype count, int timeoutMs = 10000) const;
    // The link goes as if the device were switched off.
    void dropLink();
    // From the next connection attempt on.
    void setAnswer(Answer answer);
    // Sends a notification of a characteristic's value.
    void notify(const Characteristic& characteristic, const QByteArray& value);

private:
    QString identifier_;
    QString name_;
    QList<Characteristic> characteristics_;
    mutable std::mutex mutex_;
    platform::ble::LinkState state_ = platform::ble::LinkState::Disconnected;
    QList<Write> writes_;
    QList<Characteristic> subscriptions_;
    int connectAttempts_ = 0;
    Answer answer_ = Answer::Connects;
};

// A central whose scan finds the given devices, each reported on the main loop.
class LoopbackCentral final : public platform::ble::Central {
public:
    explicit LoopbackCentral(platform::ble::CentralState state = platform::ble::CentralState::PoweredOn);
    ~LoopbackCentral() override;

    platform::ble::CentralState state() const override { return state_; }
    void startScan() override;
    void stopScan() override {}

    void addDevice(std::shared_ptr<LoopbackPeripheral> device);
    int scans() const { return scans_; }
    // Bluetooth is switched on or off (and so on): reported at once.
    void setState(platform::ble::CentralState state);

private:
    platform::ble::CentralState state_;
    QList<std::shared_ptr<LoopbackPeripheral>> devices_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int scans_ = 0;
};

// While it lives, every central the system makes is this loopback central.
class LoopbackBluetooth {
public:
    LoopbackBluetooth();
    ~LoopbackBluetooth();
    LoopbackBluetooth(const LoopbackBluetooth&) = delete;
    LoopbackBluetooth& operator=(const LoopbackBluetooth&) = delete;

    std::shared_ptr<LoopbackPeripheral> addReceiptPrinter(const QString& identifier, const QString& name);
    const std::shared_ptr<LoopbackCentral> central = std::make_shared<LoopbackCentral>();
};

} // namespace testsupport
