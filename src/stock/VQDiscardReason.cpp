#include "stock/VQDiscardReason.h"

#include "core/options/StoreOptionRecord.h"

#include <array>

namespace {

using namespace storeoptionrecord;
const std::array<Field<VQDiscardReason>, 3> kFields{
    uidField("uid", &VQDiscardReason::uid),
    textField("detail", &VQDiscardReason::detail),
    int32Field("enable", &VQDiscardReason::enable),
};

} // namespace

VQDiscardReason::VQDiscardReason(DBResultSet& rs, DBConnection&)
{
    readFields<VQDiscardReason>(*this, rs, kFields);
}
