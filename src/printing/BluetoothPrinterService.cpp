#include "printing/BluetoothPrinterService.h"

#include "core/database/VQOptionDao.h"
#include "core/options/ServiceSlot.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/VQPrintManager.h"
#include "printing/bluetooth/VQBluetoothPrinterService.h"

#include <utility>

namespace bluetoothprinterservice_detail {

// The printers' own scan: when a Bluetooth receipt or label printer is in
// use, the print manager's service scans a second later, and the printers
// the user chose connect again as they are seen.
class PrinterScan final : public BluetoothPrinterService {
public:
    void scanBluetoothServices() override
    {
        const auto on = [](const char* key) {
            return VQOptionDao::optionValueForKey(QString::fromLatin1(key)) == QLatin1String("1");
        };
        if (!on("using_bluetooth_printer") && !on("using_bluetooth_label_printer"))
            return;
        VQBluetoothPrinterService& service = VQPrintManager::manager().bluetoothPrinterService();
        platform::dispatchMainAfter(1.0, [&service] { (void)service.scan(); });
    }
};

core::ServiceSlot<BluetoothPrinterService>& slot()
{
    static core::ServiceSlot<BluetoothPrinterService> slot(std::make_shared<PrinterScan>());
    return slot;
}

} // namespace bluetoothprinterservice_detail

std::shared_ptr<BluetoothPrinterService> BluetoothPrinterService::current()
{
    return bluetoothprinterservice_detail::slot().current();
}

void BluetoothPrinterService::install(std::shared_ptr<BluetoothPrinterService> service)
{
    bluetoothprinterservice_detail::slot().install(std::move(service));
}
