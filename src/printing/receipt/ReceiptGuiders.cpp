#include "printing/receipt/ReceiptGuiders.h"

namespace receiptguiders {

// The guider table is not on the device yet: no guider is found.
std::optional<Guider> find(std::int64_t uid)
{
    Q_UNUSED(uid);
    return std::nullopt;
}

bool canGuide(std::int64_t productUid, std::int64_t guiderUid)
{
    Q_UNUSED(productUid);
    Q_UNUSED(guiderUid);
    return false;
}

} // namespace receiptguiders
