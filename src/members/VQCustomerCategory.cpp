#include "members/VQCustomerCategory.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcustomercategory_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQCustomerCategory;

const std::array<storeoptionrecord::Field<R>, 10> kFields = {{
    int64Field("id", &R::_id),
    uidField("userId", &R::userId),
    uidField("uid", &R::uid),
    textField("name", &R::name),
    decimalField("discount", &R::discount),
    int32Field("enable", &R::enable),
    int32Field("isPoint", &R::isPoint),
    textField("defaultImagePath", &R::defaultImagePath),
    int32Field("payUpgrade", &R::payUpgrade),
    decimalField("purchaseAmount", &R::purchaseAmount),
}};

} // namespace vqcustomercategory_detail

VQCustomerCategory::VQCustomerCategory(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomerCategory>(*this, rs, vqcustomercategory_detail::kFields);
}

QJsonObject VQCustomerCategory::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomerCategory>(*this, json, vqcustomercategory_detail::kFields);
    return json;
}
