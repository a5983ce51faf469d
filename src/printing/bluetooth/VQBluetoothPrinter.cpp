#include "printing/bluetooth/VQBluetoothPrinter.h"

#include "core/database/VQOptionDao.h"
#include "foundation/text/TextNumberScan.h"
#include "printing/bluetooth/VQHexCommandConfiguration.h"
#include "printing/bluetooth/VQNKBarcodeImageGenerator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

VQBluetoothPrinterDelegate::~VQBluetoothPrinterDelegate() = default;

VQBluetoothPrinter::VQBluetoothPrinter()
    : commandConfiguration_(std::make_shared<VQHexCommandConfiguration>()),
      printerImageGenerator_(std::make_shared<VQNKBarcodeImageGenerator>())
{
}

bool VQBluetoothPrinter::doesPrinterWork() { return state() == 2; }

void VQBluetoothPrinter::prepareWorkWithType(int bluetoothPrintType)
{
    data_.clear();
    if (bluetoothPrintType != 1)
        data_.append("\x1B\x40", 2);
}

void VQBluetoothPrinter::sendCommand(const QByteArray& command, const QString&) { data_.append(command); }

void VQBluetoothPrinter::sendData(const QByteArray& data) { data_.append(data); }

void VQBluetoothPrinter::openCashbox()
{
    sendCommand(QByteArray::fromHex("1B7000FFFF"), QString());
    sendCommand(QByteArray::fromHex("1B7001FFFF"), QString());
}

void VQBluetoothPrinter::addNewline() { data_.append(QByteArray(6, '\n')); }

void VQBluetoothPrinter::addCut() { data_.append(QByteArray::fromHex("1B6D1D56011D5631")); }

void VQBluetoothPrinter::writeData()
{
    if (data_.isEmpty())
        return;
    const QByteArray copy = data_;
    write(copy);
    data_.clear();
}

platform::ble::WriteMode VQBluetoothPrinter::getCharacteristicWriteType(int properties)
{
    return (properties & platform::ble::WriteNoResponse) ? platform::ble::WriteMode::WithoutResponse
                                                         : platform::ble::WriteMode::WithResponse;
}

double VQBluetoothPrinter::writePauseMs()
{
    QString text = VQOptionDao::optionValueForKey(QStringLiteral("OptionBluetoothPrintTimeInterval"));
    if (text.isEmpty())
        text = QStringLiteral("10");
    const double ms = foundation::leadingDouble(text);
    // A mistyped value must neither stall the queue for ever nor go negative.
    return std::isfinite(ms) ? std::clamp(ms, 0.0, 1000.0) : 10.0;
}

void VQBluetoothPrinter::write(const QByteArray& bytes)
{
    const std::shared_ptr<platform::ble::Device>& device = CBPeripharal();
    if (!device || state() != 2) {
        if (const auto delegate = printerDelegate.lock())
            delegate->bluetoothPrinterCanNotWriteToPeripheral(
                *this, state() == 1 ? QStringLiteral("写入失败，蓝牙小票机正在连接中...")
                                    : QStringLiteral("写入失败，蓝牙小票机失去连接。请重新连接"));
        return;
    }
    Characteristic target;
    {
        std::lock_guard lock(characteristicsMutex_);
        if (writingCharacteristicSet_.isEmpty() || isCallSprtSDK_)
            return;
        target = writingCharacteristicSet_.first();
    }
    const platform::ble::WriteMode mode = getCharacteristicWriteType(target.properties);
    using Clock = std::chrono::steady_clock;
    const auto pause = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(writePauseMs()));
    // Each write waits for its own slot, one pause after the one before,
    // counted from the first write: a sleep that wakes late is made up by the
    // next one instead of pushing every later write back (on a busy machine
    // that added several per cent to a long receipt). No write leaves earlier
    // than its slot, so the printer never gets more than one chunk per pause
    // on average; after a stall longer than a pause the schedule restarts
    // rather than sending the backlog in a burst.
    Clock::time_point slot;
    for (qsizetype offset = 0; offset < bytes.size(); offset += kWriteChunk) {
        device->write(target, bytes.mid(offset, kWriteChunk), mode);
        if (pause <= Clock::duration::zero())
            continue;
        const Clock::time_point now = Clock::now();
        slot = offset == 0 ? now + pause : std::max(slot + pause, now);
        std::this_thread::sleep_until(slot);
    }
}

QList<VQPeripheral::Characteristic> VQBluetoothPrinter::writingCharacteristicSet() const
{
    std::lock_guard lock(characteristicsMutex_);
    return writingCharacteristicSet_;
}

void VQBluetoothPrinter::clearWritingCharacteristicSet()
{
    std::lock_guard lock(characteristicsMutex_);
    writingCharacteristicSet_.clear();
}

void VQBluetoothPrinter::addWritingCharacteristic(const Characteristic& characteristic)
{
    std::lock_guard lock(characteristicsMutex_);
    for (const Characteristic& kept : writingCharacteristicSet_)
        if (kept.properties == characteristic.properties)
            return;
    writingCharacteristicSet_.append(characteristic);
}

void VQBluetoothPrinter::didGetCharacteristic(const Characteristic& characteristic, bool&)
{
    if (characteristic.properties & (platform::ble::Write | platform::ble::WriteNoResponse)) {
        if (platform::ble::isShortUuid(characteristic.service, 0xB350))
            isCallSprtSDK_ = true;
        else
            addWritingCharacteristic(characteristic);
    }
    if ((characteristic.properties & (platform::ble::Notify | platform::ble::Indicate)) && CBPeripharal())
        CBPeripharal()->subscribe(characteristic);
}

void VQBluetoothPrinter::didWriteValueForCharacteristic(const Characteristic&)
{
    if (const auto delegate = printerDelegate.lock())
        delegate->bluetoothPrinterDidWriteToPeripheral(*this);
}
