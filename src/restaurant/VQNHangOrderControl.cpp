#include "restaurant/VQNHangOrderControl.h"

#include "core/database/VQOptionDao.h"
#include "restaurant/VQHangOrder.h"
#include "sale/order/VQOrder.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& computationMutex()
{
    static std::mutex mutex;
    return mutex;
}

VQNHangOrderControl::Computation& installed()
{
    static VQNHangOrderControl::Computation computation;
    return computation;
}

} // namespace

std::shared_ptr<VQOrder> VQNHangOrderControl::computeHangOrder(const VQHangOrder& hangOrder)
{
    Computation computation;
    {
        const std::lock_guard lock(computationMutex());
        computation = installed();
    }
    return computation ? computation(hangOrder) : nullptr;
}

void VQNHangOrderControl::setComputation(Computation computation)
{
    const std::lock_guard lock(computationMutex());
    installed() = std::move(computation);
}

bool VQNHangOrderControl::hasShowInputPeopleNumber()
{
    return VQOptionDao::statusForKey(QStringLiteral("vq_input_peoples"), true);
}

bool VQNHangOrderControl::hasShowInputRemark()
{
    return VQOptionDao::statusForKey(QStringLiteral("vq_display_popup_remarks_on_hang_order_or_sale_setting"), false);
}
