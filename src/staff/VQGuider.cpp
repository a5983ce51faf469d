#include "staff/VQGuider.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>
#include <memory>

std::shared_ptr<VQGuider> VQGuider::copy() const
{
    auto result = std::make_shared<VQGuider>(*this);
    result->isWorking = false;
    return result;
}

namespace vqguider_fields {

using namespace storeoptionrecord;
using C = VQGuider;

const std::array<Field<C>, 10> kFields = {{
    int64Field("uid", &C::uid),
    textField("name", &C::name),
    flagField("enabled", &C::enabled),
    textField("jobNumber", &C::jobNumber),
    textField("tel", &C::tel),
    textField("photoPath", &C::photoPath),
    textField("remarks", &C::remarks),
    decimalField("passProductCommissionPercent", &C::passProductCommissionPercent),
    decimalField("shoppingCardCommissionPercent", &C::shoppingCardCommissionPercent),
    int32Field("limitGuideProduct", &C::limitGuideProduct),
}};

} // namespace vqguider_fields

VQGuider::VQGuider(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQGuider>(*this, rs, vqguider_fields::kFields);
}

QJsonObject VQGuider::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQGuider>(*this, json, vqguider_fields::kFields);
    return json;
}
