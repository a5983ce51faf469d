#include "sale/main/VQNBeautyGuiderControl.h"

bool VQNBeautyGuiderControl::hasShowDefaultAccessToGuideInterface()
{
    return false;
}

QList<std::int64_t> VQNBeautyGuiderControl::getFilterGuiderUidProductWithProductUid(std::int64_t,
                                                                                    const QList<std::int64_t>&)
{
    return {};
}

QList<std::shared_ptr<VQGuiderCommission>>
VQNBeautyGuiderControl::getBeautyGuiderCommissionDataWithGuiderUids(const QList<std::int64_t>&, bool)
{
    return {};
}
