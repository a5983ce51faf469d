#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQFlowIn;

// The voucher of a purchase: the amount paid (as text), the lines, the
// remarks and the working mode. Its layout is not built yet: `print` records
// the job, so the decision to print is kept and seen.
class VQLocalPurchasePrint {
public:
    using FlowIns = QList<std::shared_ptr<VQFlowIn>>;

    VQLocalPurchasePrint(const QString& paid, const FlowIns& flowIns, const QString& remarks, std::int64_t modeStatu);
    void print();

    QString paid;
    FlowIns flowIns;
    QString remarks;
    std::int64_t modeStatu = 0;

    // The vouchers asked for so far, oldest first.
    static QList<VQLocalPurchasePrint> printed();
    static void clearPrinted();
};
