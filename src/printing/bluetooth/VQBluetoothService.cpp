#include "printing/bluetooth/VQBluetoothService.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/UserDefaults.h"
#include "printing/PrintingSettings.h"
#include "printing/bluetooth/VQCommonPrinting.h"

VQBluetoothService::VQBluetoothService()
    : saveQueue_(platform::DispatchQueue::serial(QStringLiteral("save queue")))
{
}

VQBluetoothService::~VQBluetoothService()
{
    if (scanner_)
        for (const auto& peripheral : scanner_->discoveredPeripharals())
            peripheral->setDelegate({});
}


std::weak_ptr<VQBluetoothService> VQBluetoothService::weakService()
{
    return std::static_pointer_cast<VQBluetoothService>(shared_from_this());
}

VQBluetoothScanner& VQBluetoothService::bluetoothScanner()
{
    std::lock_guard lock(scannerMutex_);
    if (!scanner_) {
        scanner_ = std::make_unique<VQBluetoothScanner>(_scanPeripheralName(), [this] { return makePeripheral(); });
        scanner_->delegate = std::static_pointer_cast<VQBluetoothScannerDelegate>(
            std::static_pointer_cast<VQBluetoothService>(shared_from_this()));
    }
    return *scanner_;
}

std::optional<VQCentralError> VQBluetoothService::scan() { return bluetoothScanner().scan(); }

void VQBluetoothService::stop() { bluetoothScanner().stop(); }

QHash<QString, VQKnownPeripheralInfo> VQBluetoothService::getKnownBluetoothPrinterInfos() const
{
    return VQKnownPeripheralInfo::fetchAllWithSaveKey(_scanPeripheralName());
}

QString VQBluetoothService::roleKey(const QString& uuidString)
{
    return QStringLiteral("bluetoothPrinterRole_") + uuidString;
}

int VQBluetoothService::rememberedRole(const QString& uuidString)
{
    return static_cast<int>(platform::UserDefaults::standard().integer(roleKey(uuidString)));
}

void VQBluetoothService::connectPeripheral(const std::shared_ptr<VQPeripheral>& peripheral)
{
    if (!peripheral || peripheral->state() != 0)
        return;
    peripheral->setDelegate(std::static_pointer_cast<VQPeripheralDelegate>(
        std::static_pointer_cast<VQBluetoothService>(shared_from_this())));
    peripheral->connect();
}

void VQBluetoothService::disconnectPeripheral(const std::shared_ptr<VQPeripheral>& peripheral)
{
    if (!peripheral)
        return;
    peripheral->setDelegate(std::static_pointer_cast<VQPeripheralDelegate>(
        std::static_pointer_cast<VQBluetoothService>(shared_from_this())));
    peripheral->disconnect();
}

void VQBluetoothService::disconnectAll()
{
    for (const auto& peripheral : bluetoothScanner().discoveredPeripharals())
        disconnectPeripheral(peripheral);
}

void VQBluetoothService::disconnectAllWithType(int type)
{
    for (const auto& peripheral : bluetoothScanner().discoveredPeripharals())
        if (peripheral->userPrintType() == type)
            disconnectPeripheral(peripheral);
}

void VQBluetoothService::choosePeripheral(const std::shared_ptr<VQPeripheral>& peripheral, int userPrintType)
{
    if (!peripheral)
        return;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    int role = userPrintType;
    if (role == 0)
        role = rememberedRole(peripheral->UUIDString());
    if (role == 0 && !peripheral->name().isEmpty())
        role = static_cast<int>(defaults.integer(peripheral->name()));
    // The name-keyed role is carried over once and then forgotten: a name is
    // what any nearby device can advertise.
    if (!peripheral->name().isEmpty())
        defaults.remove(peripheral->name());
    peripheral->setUserPrintType(role);
    if (role != 0)
        defaults.set(roleKey(peripheral->UUIDString()), role);
    connectPeripheral(peripheral);
    saveKnownPrinter(peripheral);
}

void VQBluetoothService::saveKnownPrinter(const std::shared_ptr<VQPeripheral>& peripheral)
{
    VQKnownPeripheralInfo record;
    {
        std::lock_guard lock(knownMutex_);
        if (!knownPeripheralInfoDict_)
            knownPeripheralInfoDict_ = getKnownBluetoothPrinterInfos();
        record = knownPeripheralInfoDict_->value(peripheral->UUIDString());
        record.UUIDString = peripheral->UUIDString();
        record.state = peripheral->state();
        record.groupName = _scanPeripheralName();
        if (knownPeripheralInfoDict_->contains(record.UUIDString))
            knownPeripheralInfoDict_->insert(record.UUIDString, record);
    }
    saveQueue_->async([record] { record.save(); });
}

void VQBluetoothService::connectPeripheralIfNeeded(const std::shared_ptr<VQPeripheral>& peripheral)
{
    bool remembered = false;
    {
        std::lock_guard lock(knownMutex_);
        if (!knownPeripheralInfoDict_)
            knownPeripheralInfoDict_ = getKnownBluetoothPrinterInfos();
        const auto it = knownPeripheralInfoDict_->constFind(peripheral->UUIDString());
        remembered = it != knownPeripheralInfoDict_->constEnd() && it->state == 2;
    }
    if (remembered)
        connectPeripheral(peripheral);
}

void VQBluetoothService::publishPrinters()
{
    Printers printers;
    for (const auto& peripheral : bluetoothScanner().discoveredPeripharals())
        if (auto printer = std::dynamic_pointer_cast<VQCommonPrinting>(peripheral))
            printers.append(std::move(printer));
    setPrinters(std::move(printers));
}

void VQBluetoothService::bluetoothScannerDidDiscoverNewPeripheral(VQBluetoothScanner&,
                                                                  const std::shared_ptr<VQPeripheral>& peripheral)
{
    // The role is the one remembered for this very device, never for its name.
    peripheral->setUserPrintType(rememberedRole(peripheral->UUIDString()));
    publishPrinters();
    connectPeripheralIfNeeded(peripheral);
    saveKnownPrinter(peripheral);
}

void VQBluetoothService::peripheralDidConnected(const std::shared_ptr<VQPeripheral>& peripheral)
{
    const int remembered = rememberedRole(peripheral->UUIDString());
    if (remembered != 0)
        peripheral->setUserPrintType(remembered);
    platform::UserDefaults::standard().set(roleKey(peripheral->UUIDString()), peripheral->userPrintType());
    saveKnownPrinter(peripheral);
}

void VQBluetoothService::peripheralDiscoverServicesOrCharacteristicsError(const std::shared_ptr<VQPeripheral>& peripheral,
                                                                          const QString& error)
{
    qCWarning(lcPrinting) << "Bluetooth printer" << peripheral->name() << "could not be set up:" << error;
}

void VQBluetoothService::peripheralDidDisconnectError(const std::shared_ptr<VQPeripheral>& peripheral,
                                                      const QString& error)
{
    if (!error.isEmpty())
        qCWarning(lcPrinting) << "Bluetooth printer" << peripheral->name() << "lost its connection:" << error;
    saveKnownPrinter(peripheral);
}

void VQBluetoothService::waitSavedForTesting()
{
    saveQueue_->sync([] {});
}

void VQBluetoothService::resetForTesting()
{
    waitIdleForTesting();
    waitSavedForTesting();
    std::unique_ptr<VQBluetoothScanner> scanner;
    {
        std::lock_guard lock(scannerMutex_);
        scanner = std::move(scanner_);
    }
    if (scanner)
        for (const auto& peripheral : scanner->discoveredPeripharals())
            peripheral->setDelegate({});
    setPrinters({});
    std::lock_guard lock(knownMutex_);
    knownPeripheralInfoDict_.reset();
}
