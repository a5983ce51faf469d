#pragma once

#include "printing/bluetooth/VQCommonPrinting.h"
#include "printing/bluetooth/VQPeripheral.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>

#include <atomic>
#include <mutex>

class VQBluetoothPrinter;

// Reports of a printer that could not write; nothing in the system takes them.
class VQBluetoothPrinterDelegate {
public:
    virtual ~VQBluetoothPrinterDelegate();
    virtual void bluetoothPrinterCanNotWriteToPeripheral(VQBluetoothPrinter&, const QString&) {}
    virtual void bluetoothPrinterDidWriteToPeripheral(VQBluetoothPrinter&) {}
};

// A Bluetooth LE receipt printer: a job collects in one buffer (ESC @ first,
// except for labels) and at its end goes out in writes of at most 20 bytes to
// one writable characteristic, with the pause of
// "OptionBluetoothPrintTimeInterval" ms (10 when unset) after every write.
// Devices that only write through service B350 receive nothing.
class VQBluetoothPrinter final : public VQPeripheral, public VQCommonPrinting {
public:
    VQBluetoothPrinter();

    // VQCommonPrinting, on the print queue.
    bool doesPrinterWork() override;
    void sendCommand(const QByteArray& command, const QString& commandString) override;
    void sendData(const QByteArray& data) override;
    void printIfNeeded() override {}
    void openCashbox() override;
    int userPrintType() const override { return VQPeripheral::userPrintType(); }
    void setUserPrintType(int type) override { VQPeripheral::setUserPrintType(type); }
    VQStringEncoding stringEncoding() const override { return VQStringEncoding::GB18030; }
    std::shared_ptr<const VQCommandConfiguration> commandConfiguration() const override { return commandConfiguration_; }
    std::shared_ptr<VQPrinterImageGenerator> printerImageGenerator() const override { return printerImageGenerator_; }
    void prepareWorkWithType(int bluetoothPrintType) override;
    bool shouldSaveDataWhenPrinterNotWork() override { return false; }
    void endWork() override { writeData(); }

    void writeData();
    void write(const QByteArray& bytes);
    void addNewline();
    void addCut();

    static platform::ble::WriteMode getCharacteristicWriteType(int properties);
    // The pause after each write, in ms.
    static double writePauseMs();

    bool isCallSprtSDK() const { return isCallSprtSDK_.load(); }
    QList<Characteristic> writingCharacteristicSet() const;
    void clearWritingCharacteristicSet();
    void clearReadingCharacteristicSet() {}
    void addWritingCharacteristic(const Characteristic& characteristic);

    std::weak_ptr<VQBluetoothPrinterDelegate> printerDelegate;

    static constexpr qsizetype kWriteChunk = 20;
    const QBluetoothUuid writingServiceUUID{quint16(0xFFE0)};
    const QBluetoothUuid writingCharacteristicUUID{quint16(0xFFE1)};

protected:
    void clearCharacteristicSet() override { clearWritingCharacteristicSet(); }
    void didGetCharacteristic(const Characteristic& characteristic, bool& stop) override;
    void didWriteValueForCharacteristic(const Characteristic&) override;
    void didUpdateValueForCharacteristic(const Characteristic&, const QByteArray&) override {}

private:
    std::shared_ptr<const VQCommandConfiguration> commandConfiguration_;
    std::shared_ptr<VQPrinterImageGenerator> printerImageGenerator_;
    std::atomic<bool> isCallSprtSDK_{false};
    QByteArray data_; // print queue only
    mutable std::mutex characteristicsMutex_;
    QList<Characteristic> writingCharacteristicSet_;
};
