#include "printing/VQBluetoothPrinterService.h"

#include <utility>

void VQBluetoothPrinterService::printWithType(int type, const QStringList& content)
{
    printWithType(type, content, false);
}

void VQBluetoothPrinterService::printWithType(int type, const QStringList& content, bool isNewLabelTemplate)
{
    std::lock_guard lock(mutex_);
    jobs_.append(Job{type, content, isNewLabelTemplate});
    if (jobs_.size() > kKeptJobs)
        jobs_.removeFirst();
}

QList<VQBluetoothPrinterService::Job> VQBluetoothPrinterService::jobs() const
{
    std::lock_guard lock(mutex_);
    return jobs_;
}

QList<VQBluetoothPrinterService::Job> VQBluetoothPrinterService::takeJobs()
{
    std::lock_guard lock(mutex_);
    return std::exchange(jobs_, {});
}
