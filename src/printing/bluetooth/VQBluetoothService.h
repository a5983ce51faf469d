#pragma once

#include "printing/bluetooth/VQBluetoothScanner.h"
#include "printing/bluetooth/VQKnownPeripheralInfo.h"
#include "printing/bluetooth/VQPeripheral.h"
#include "printing/bluetooth/VQPrintSession.h"

#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace platform {
class DispatchQueue;
}

// The link layer under the Bluetooth printers, as far as printing needs it:
// one scanner, the session's printers are the devices it found, devices the
// user chose (remembered as connected) are connected again when seen, and
// each printer's role is remembered by its device identifier. Reports arrive
// on the main thread.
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
    std::weak_ptr<VQBluetoothService> weakService();

    std::shared_ptr<platform::DispatchQueue> saveQueue_;
    std::mutex scannerMutex_;
    std::unique_ptr<VQBluetoothScanner> scanner_;
    mutable std::mutex knownMutex_;
    std::optional<QHash<QString, VQKnownPeripheralInfo>> knownPeripheralInfoDict_;
};
