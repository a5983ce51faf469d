#include "printing/VQLocalAllocationPrint.h"

#include "stock/VQFlowIn.h"

#include <mutex>

namespace vqlocalallocationprint_detail {

std::mutex& mutex()
{
    static std::mutex instance;
    return instance;
}

QList<VQLocalAllocationPrint>& jobs()
{
    static QList<VQLocalAllocationPrint> instance;
    return instance;
}

} // namespace vqlocalallocationprint_detail

VQLocalAllocationPrint::VQLocalAllocationPrint(const QString& account, const FlowIns& flowIns, const QString& remarks)
    : account(account)
    , flowIns(flowIns)
    , remarks(remarks)
{ }

void VQLocalAllocationPrint::print()
{
    using namespace vqlocalallocationprint_detail;
    std::lock_guard lock(mutex());
    jobs().append(*this);
}

QList<VQLocalAllocationPrint> VQLocalAllocationPrint::printed()
{
    using namespace vqlocalallocationprint_detail;
    std::lock_guard lock(mutex());
    return jobs();
}

void VQLocalAllocationPrint::clearPrinted()
{
    using namespace vqlocalallocationprint_detail;
    std::lock_guard lock(mutex());
    jobs().clear();
}
