#include "printing/VQLocalPurchasePrint.h"

#include "stock/VQFlowIn.h"

#include <mutex>

namespace vqlocalpurchaseprint_detail {

std::mutex& mutex()
{
    static std::mutex instance;
    return instance;
}

QList<VQLocalPurchasePrint>& jobs()
{
    static QList<VQLocalPurchasePrint> instance;
    return instance;
}

} // namespace vqlocalpurchaseprint_detail

VQLocalPurchasePrint::VQLocalPurchasePrint(const QString& paid, const FlowIns& flowIns, const QString& remarks,
                                           std::int64_t modeStatu)
    : paid(paid)
    , flowIns(flowIns)
    , remarks(remarks)
    , modeStatu(modeStatu)
{ }

void VQLocalPurchasePrint::print()
{
    using namespace vqlocalpurchaseprint_detail;
    std::lock_guard lock(mutex());
    jobs().append(*this);
}

QList<VQLocalPurchasePrint> VQLocalPurchasePrint::printed()
{
    using namespace vqlocalpurchaseprint_detail;
    std::lock_guard lock(mutex());
    return jobs();
}

void VQLocalPurchasePrint::clearPrinted()
{
    using namespace vqlocalpurchaseprint_detail;
    std::lock_guard lock(mutex());
    jobs().clear();
}
