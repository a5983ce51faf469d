#include "printing/receipt/ReceiptGuiders.h"

#include "staff/VQGuider.h"
#include "staff/VQGuiderDao.h"

namespace receiptguiders {

std::optional<Guider> find(std::int64_t uid)
{
    const auto guider = VQGuiderDao::findByUid(uid);
    if (!guider)
        return std::nullopt;
    return Guider{guider->name, guider->jobNumber};
}

// The product rules of guiders are not on the device yet: a guider that
// serves only the products of its rules is taken as serving none.
bool canGuide(std::int64_t productUid, std::int64_t guiderUid)
{
    Q_UNUSED(productUid);
    const auto guider = VQGuiderDao::findByUid(guiderUid);
    return guider && guider->limitGuideProduct != 1;
}

} // namespace receiptguiders
