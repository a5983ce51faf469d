#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::ble {

// Characteristic property bits, as the devices advertise them.
enum Property : int {
    WriteNoResponse = 0x04,
    Write = 0x08,
    Notify = 0x10,
    Indicate = 0x20,
};

enum class WriteMode { WithResponse, WithoutResponse };

// The central's state: 5 is the only one in which Bluetooth works.
enum class CentralState { Unknown = 0, Resetting = 1, Unsupported = 2, Unauthorized = 3, PoweredOff = 4, PoweredOn = 5 };

// 0 disconnected (or disconnecting), 1 connecting, 2 connected.
enum class LinkState { Disconnected = 0, Connecting = 1, Connected = 2 };

struct Characteristic {
    QBluetoothUuid service;
    QBluetoothUuid uuid;
    int properties = 0;
    friend bool operator==(const Characteristic&, const Characteristic&) = default;
};

// Whether `uuid` is the 16-bit UUID `shortUuid` ("B350" is 0xB350), compared as
// numbers so that the short and the full written forms are one.
bool isShortUuid(const QBluetoothUuid& uuid, std::uint16_t shortUuid);

// One remote device. Its callbacks are set by its owner and called on the main
// thread; the owner keeps the device alive while it wants them.
class Device {
public:
    virtual ~Device();

    // The device identifier (the address on Linux) and the advertised name.
    virtual QString identifier() const = 0;
    virtual QString name() const = 0;
    virtual LinkState state() const = 0;

    // Main thread. Connects and discovers every service and characteristic.
    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    // Main thread. Asks for notifications (or indications) of the characteristic.
    virtual void subscribe(const Characteristic& characteristic) = 0;
    // Any thread; never waits. The bytes are carried to the thread that owns
    // the device and written there, in the order handed in.
    virtual void write(const Characteristic& characteristic, const QByteArray& bytes, WriteMode mode) = 0;

    // The link is up (characteristics follow).
    std::function<void()> onConnected;
    // The characteristics of one more service arrived; `all` holds every
    // characteristic found so far, by service in discovery order.
    std::function<void(const QList<Characteristic>& all)> onCharacteristicsDiscovered;
    // Discovery failed; the text says why.
    std::function<void(const QString& error)> onDiscoveryError;
    // The link is gone (asked for: empty error; lost, refused or timed out: why).
    std::function<void(const QString& error)> onDisconnected;
    std::function<void(const Characteristic&)> onWritten;
    std::function<void(const Characteristic&, const QByteArray& value)> onValueChanged;
};

// The Bluetooth LE central: scanning for devices. Callbacks on the main thread.
class Central {
public:
    virtual ~Central();

    virtual CentralState state() const = 0;
    // Main thread. Stops a running scan first; reports each device once per scan.
    virtual void startScan() = 0;
    virtual void stopScan() = 0;

    std::function<void(std::shared_ptr<Device>)> onDeviceDiscovered;
    std::function<void(CentralState)> onStateChanged;

    // Qt's central, made on first use, unless one is installed. Main thread.
    static std::shared_ptr<Central> make();
    // Tests: the factory `make` uses from now on; nullptr restores Qt's.
    static void installFactory(std::function<std::shared_ptr<Central>()> factory);
};

} // namespace platform::ble
