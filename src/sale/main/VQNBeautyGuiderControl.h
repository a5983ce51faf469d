#pragma once

#include <QList>

#include <cstdint>
#include <memory>

class VQGuiderCommission;

// The guider checks of the beauty and art-training editions that the dining
// screen asks. Stands in for the guider subsystem until it arrives: items
// never open on a guider page, no guider is allowed and no commission is made.
class VQNBeautyGuiderControl {
public:
    static bool hasShowDefaultAccessToGuideInterface();
    static QList<std::int64_t> getFilterGuiderUidProductWithProductUid(std::int64_t productUid,
                                                                       const QList<std::int64_t>& guiderUidList);
    static QList<std::shared_ptr<VQGuiderCommission>>
    getBeautyGuiderCommissionDataWithGuiderUids(const QList<std::int64_t>& guiderUids, bool isNoStock);

    VQNBeautyGuiderControl() = delete;
};
