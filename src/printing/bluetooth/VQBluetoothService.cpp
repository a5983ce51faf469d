#include "printing/bluetooth/VQBluetoothService.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/prompts/Prompts.h"
#include "printing/PrintingSettings.h"
#include "printing/bluetooth/VQCommonPrinting.h"

namespace vqbluetoothservice_detail {

QString localized(const char16_t* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(text));
}

// The localised title with the device name in its one "%@" place; the name
// is put in as it stands.
QString titleWithName(const char16_t* format, const QString& name)
{
    QString title = localized(format);
    const qsizetype at = title.indexOf(QLatin1String("%@"));
    if (at >= 0)
        title.replace(at, 2, name);
    return title;
}

} // namespace vqbluetoothservice_detail

VQBluetoothServiceDelegate::~VQBluetoothServiceDelegate() = default;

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

void VQBluetoothService::registerAsListenner(const std::shared_ptr<VQBluetoothServiceDelegate>& listener)
{
    if (!listener)
        return;
    std::lock_guard lock(listenerMutex_);
    for (auto& entry : listenerDict_)
        if (entry.first == listener.get()) {
            entry.second = listener;
            return;
        }
    listenerDict_.append({listener.get(), listener});
}

void VQBluetoothService::unregisterAsListenner(const VQBluetoothServiceDelegate* listener)
{
    if (!listener)
        return;
    std::lock_guard lock(listenerMutex_);
    listenerDict_.removeIf([listener](const auto& entry) { return entry.first == listener; });
}

void VQBluetoothService::notifyListeners(const std::function<void(VQBluetoothServiceDelegate&)>& report)
{
    decltype(listenerDict_) snapshot;
    {
        std::lock_guard lock(listenerMutex_);
        snapshot = listenerDict_;
    }
    for (const auto& entry : snapshot)
        if (const auto listener = entry.second.lock())
            report(*listener);
}

void VQBluetoothService::hudInWindow(bool show)
{
    platform::assertMainThread();
    if (show) {
        hudShown_ = true;
        platform::Prompts::shared().showProgress(vqbluetoothservice_detail::localized(u"蓝牙连接中..."));
    } else if (hudShown_) {
        // The indicator is shared: one that another part of the application
        // shows is not ours to hide.
        hudShown_ = false;
        platform::Prompts::shared().hideProgress();
    }
}

void VQBluetoothService::publishPrinters()
{
    Printers printers;
    for (const auto& peripheral : bluetoothScanner().discoveredPeripharals())
        if (auto printer = std::dynamic_pointer_cast<VQCommonPrinting>(peripheral))
            printers.append(std::move(printer));
    setPrinters(std::move(printers));
}

void VQBluetoothService::bluetoothScannerInErrorState(VQBluetoothScanner&, const VQCentralError& error)
{
    notifyListeners([this, &error](VQBluetoothServiceDelegate& listener) {
        listener.bluetoothServiceDidUpdateState(*this, error);
    });
}

void VQBluetoothService::bluetoothScannerInCorrectState(VQBluetoothScanner&, const VQCentralError&)
{
    notifyListeners([this](VQBluetoothServiceDelegate& listener) {
        listener.bluetoothServiceDidUpdateState(*this, std::nullopt);
    });
}

void VQBluetoothService::bluetoothScannerDidDiscoverNewPeripheral(VQBluetoothScanner&,
                                                                  const std::shared_ptr<VQPeripheral>& peripheral)
{
    // The role is the one remembered for this very device, never for its name.
    peripheral->setUserPrintType(rememberedRole(peripheral->UUIDString()));
    publishPrinters();
    connectPeripheralIfNeeded(peripheral);
    notifyListeners([this, &peripheral](VQBluetoothServiceDelegate& listener) {
        listener.bluetoothServiceDidDiscoverNewPeripharal(*this, peripheral);
    });
    saveKnownPrinter(peripheral);
}

void VQBluetoothService::peripheralDidConnected(const std::shared_ptr<VQPeripheral>& peripheral)
{
    hudInWindow(false);
    notifyListeners([this, &peripheral](VQBluetoothServiceDelegate& listener) {
        listener.bluetoothServiceDidConnectedNewPeripheral(*this, peripheral);
    });
    const int remembered = rememberedRole(peripheral->UUIDString());
    if (remembered != 0)
        peripheral->setUserPrintType(remembered);
    platform::UserDefaults::standard().set(roleKey(peripheral->UUIDString()), peripheral->userPrintType());
    saveKnownPrinter(peripheral);
}

void VQBluetoothService::peripheralDiscoverServicesOrCharacteristicsError(const std::shared_ptr<VQPeripheral>& peripheral,
                                                                          const QString& error)
{
    using namespace vqbluetoothservice_detail;
    qCWarning(lcPrinting) << "Bluetooth printer" << peripheral->name() << "could not be set up:" << error;
    hudInWindow(false);
    notifyListeners([this, &peripheral, &error](VQBluetoothServiceDelegate& listener) {
        listener.bluetoothServiceForPeripheralDiscoverServicesOrCharacteristicsError(*this, peripheral, error);
    });
    if (error.isEmpty())
        return;
    platform::Prompts::Alert alert;
    alert.title = titleWithName(u"蓝牙打印机%@连接错误", peripheral->name());
    alert.message = error;
    alert.buttons = {{localized(u"OK"), platform::Prompts::ButtonStyle::Cancel}};
    platform::Prompts::shared().alert(alert, [](int) {});
}

void VQBluetoothService::peripheralDidDisconnectError(const std::shared_ptr<VQPeripheral>& peripheral,
                                                      const QString& error)
{
    using namespace vqbluetoothservice_detail;
    if (!error.isEmpty())
        qCWarning(lcPrinting) << "Bluetooth printer" << peripheral->name() << "lost its connection:" << error;
    hudInWindow(false);
    notifyListeners([this, &peripheral, &error](VQBluetoothServiceDelegate& listener) {
        listener.bluetoothServiceDidDisconnectNewPeripheralError(*this, peripheral, error);
    });
    if (!error.isEmpty()) {
        platform::Prompts::Alert alert;
        alert.title = titleWithName(u"蓝牙打印机%@失去连接", peripheral->name());
        alert.message = error;
        alert.buttons = {{localized(u"取消"), platform::Prompts::ButtonStyle::Cancel},
                         {localized(u"重新连接"), platform::Prompts::ButtonStyle::Default}};
        const std::weak_ptr<VQBluetoothService> weak = weakService();
        const std::weak_ptr<VQPeripheral> weakPeripheral = peripheral;
        platform::Prompts::shared().alert(alert, [weak, weakPeripheral](int button) {
            const auto self = weak.lock();
            const auto target = weakPeripheral.lock();
            if (button != 1 || !self || !target)
                return;
            // Only a connection that really starts is waited for: the
            // indicator goes with its report (or the time-out's).
            if (target->state() != 0)
                return;
            self->hudInWindow(true);
            self->connectPeripheral(target);
        });
    }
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
