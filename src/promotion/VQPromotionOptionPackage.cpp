#include "promotion/VQPromotionOptionPackage.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotionoptionpackage_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using R = VQPromotionOptionPackage;

const std::array<storeoptionrecord::Field<R>, 3> kFields = {{
    int64Field("uid", &R::uid),
    int32Field("optionQuantity", &R::optionQuantity),
    textField("packageName", &R::packageName),
}};

} // namespace vqpromotionoptionpackage_detail

VQPromotionOptionPackage::VQPromotionOptionPackage(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionOptionPackage>(*this, rs, vqpromotionoptionpackage_detail::kFields);
}

QJsonObject VQPromotionOptionPackage::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionOptionPackage>(*this, json, vqpromotionoptionpackage_detail::kFields);
    return json;
}
