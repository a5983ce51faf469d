#pragma once

#include <QList>
#include <QString>

#include <memory>

class VQFlowIn;

// The voucher of a transfer-in: the source store's name, the lines and the
// remarks. Its layout is not built yet: `print` records the job, so the
// decision to print is kept and seen.
class VQLocalAllocationPrint {
public:
    using FlowIns = QList<std::shared_ptr<VQFlowIn>>;

    VQLocalAllocationPrint(const QString& account, const FlowIns& flowIns, const QString& remarks);
    void print();

    QString account;
    FlowIns flowIns;
    QString remarks;

    // The vouchers asked for so far, oldest first.
    static QList<VQLocalAllocationPrint> printed();
    static void clearPrinted();
};
