#include "sale/combo/ComboGuiderCommissions.h"

#include "core/neighbours/VQGuiderCommission.h"

namespace comboguiders_detail {

std::shared_ptr<ComboGuiderCommissions>& installed()
{
    static std::shared_ptr<ComboGuiderCommissions> current = std::make_shared<ComboGuiderCommissions>();
    return current;
}

} // namespace comboguiders_detail

ComboGuiderCommissions::~ComboGuiderCommissions() = default;

bool ComboGuiderCommissions::useNewGuideData()
{
    ++asked_;
    return false;
}

QList<std::int64_t> ComboGuiderCommissions::getFilterGuiderUidProductWithProductUid(std::int64_t,
                                                                                    const QList<std::int64_t>&)
{
    ++asked_;
    return {};
}

QList<std::shared_ptr<VQGuiderCommission>> ComboGuiderCommissions::getBeautyGuiderCommissionDataWithGuiderUids(
    const QList<std::int64_t>&, bool)
{
    ++asked_;
    return {};
}

std::shared_ptr<ComboGuiderCommissions> ComboGuiderCommissions::shared()
{
    return comboguiders_detail::installed();
}

void ComboGuiderCommissions::install(std::shared_ptr<ComboGuiderCommissions> commissions)
{
    comboguiders_detail::installed() = commissions ? std::move(commissions) : std::make_shared<ComboGuiderCommissions>();
}
