#pragma once

#include "printing/bluetooth/VQBluetoothScanner.h"
#include "printing/bluetooth/VQKnownPeripheralInfo.h"
#include "printing/bluetooth/VQPeripheral.h"
#include "printing/bluetooth/VQPrintSession.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {
class DispatchQueue;
}

class VQBluetoothService;

// A screen that follows the Bluetooth printers (the printer settings). Every
// member is optional; reports arrive on the main thread.
class VQBluetoothServiceDelegate {
public:
    virtual ~VQBluetoothServiceDelegate();
    // None: Bluetooth works.
    virtual void bluetoothServiceDidUpdateState(VQBluetoothService&, const std::optional<VQCentralError>&) {}
    virtual void bluetoothServiceDidDiscoverNewPeripharal(VQBluetoothService&, const std::shared_ptr<VQPeripheral>&) {}
    virtual void bluetoothServiceDidConnectedNewPeripheral(VQBluetoothService&, const std::shared_ptr<VQPeripheral>&) {}
    virtual void bluetoothServiceForPeripheralDiscoverServicesOrCharacteristicsError(
        VQBluetoothService&, const std::shared_ptr<VQPeripheral>&, const QString&) {}
    // Empty error: the disconnection was asked for.
    virtual void bluetoothServiceDidDisconnectNewPeripheralError(VQBluetoothService&,
                                                                 const std::shared_ptr<VQPeripheral>&, const QString&) {}
};

// The link layer under the Bluetooth printers, as far as printing needs it:
// one scanner, the session's printers are the devices it found, devices the
// user chose (remembered as connected) are connected again when seen, and
// each printer's role is remembered by its device identifier. Reports arrive
// on the main thread. Listening screens hear of each report; a failed or lost
// connection is told to the person with an alert that offers to reconnect.
class VQBluetoothService : public VQPrintSession,
                           public VQBluetoothScannerDelegate,
                           public VQPeripheralDelegate {
public:
    VQBluetoothService();
    ~VQBluetoothService() override;

    // Main thread. None when the scan started, else why Bluetooth does not work.
    std::optional<VQCentralError> scan();
    void stop();
    void connectPeripheral(const std::shared_ptr<VQPeripheral>& peripheral);
    void disconnectPeripheral(const std::shared_ptr<VQPeripheral>& peripheral);
    void disconnectAll();
    void disconnectAllWithType(int type);

    // The user chose this printer for `userPrintType` in the printer settings
    // (0 keeps its role): the role is stored under the device identifier (a
    // role stored under the device name by older versions is carried over
    // once, here), and the printer is connected and remembered.
    void choosePeripheral(const std::shared_ptr<VQPeripheral>& peripheral, int userPrintType);

    // Listeners are held weakly and keyed by address: registering again
    // replaces the entry, one that has gone away is skipped. Any thread.
    void registerAsListenner(const std::shared_ptr<VQBluetoothServiceDelegate>& listener);
    void unregisterAsListenner(const VQBluetoothServiceDelegate* listener);

    // Main thread. Shows "蓝牙连接中..." while a reconnection the person asked
    // for is pending; hides only what it showed itself.
    void hudInWindow(bool show);

    QHash<QString, VQKnownPeripheralInfo> getKnownBluetoothPrinterInfos() const;
    void saveKnownPrinter(const std::shared_ptr<VQPeripheral>& peripheral);
    void connectPeripheralIfNeeded(const std::shared_ptr<VQPeripheral>& peripheral);
    VQBluetoothScanner& bluetoothScanner();

    // The role remembered for a device identifier; 0 when none.
    static int rememberedRole(const QString& uuidString);
    static QString roleKey(const QString& uuidString);

    // Tests: waits for the record writes; forgets the scanner, its devices
    // and the printers.
    void waitSavedForTesting();
    void resetForTesting();

    void bluetoothScannerInErrorState(VQBluetoothScanner& scanner, const VQCentralError& error) override;
    void bluetoothScannerInCorrectState(VQBluetoothScanner& scanner, const VQCentralError& error) override;
    void bluetoothScannerDidDiscoverNewPeripheral(VQBluetoothScanner& scanner,
                                                  const std::shared_ptr<VQPeripheral>& peripheral) override;
    void peripheralDidConnected(const std::shared_ptr<VQPeripheral>& peripheral) override;
    void peripheralDiscoverServicesOrCharacteristicsError(const std::shared_ptr<VQPeripheral>& peripheral,
                                                          const QString& error) override;
    void peripheralDidDisconnectError(const std::shared_ptr<VQPeripheral>& peripheral, const QString& error) override;

protected:
    // The kind of device the scanner makes, also the group of remembered devices.
    virtual QString _scanPeripheralName() const = 0;
    virtual std::shared_ptr<VQPeripheral> makePeripheral() const = 0;

private:
    void publishPrinters();
    // Calls `report` with each listener still there, over a snapshot of the registry.
    void notifyListeners(const std::function<void(VQBluetoothServiceDelegate&)>& report);
    std::weak_ptr<VQBluetoothService> weakService();

    std::shared_ptr<platform::DispatchQueue> saveQueue_;
    std::mutex scannerMutex_;
    std::unique_ptr<VQBluetoothScanner> scanner_;
    mutable std::mutex knownMutex_;
    std::optional<QHash<QString, VQKnownPeripheralInfo>> knownPeripheralInfoDict_;
    mutable std::mutex listenerMutex_;
    QList<std::pair<const VQBluetoothServiceDelegate*, std::weak_ptr<VQBluetoothServiceDelegate>>> listenerDict_;
    bool hudShown_ = false; // main thread
};
