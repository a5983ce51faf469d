#include "members/VQCustomerTagGroup.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcustomertaggroup_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQCustomerTagGroup;

const std::array<storeoptionrecord::Field<R>, 4> kFields = {{
    int64Field("id", &R::_id),
    uidField("uid", &R::uid),
    textField("name", &R::name),
    int32Field("orderIndex", &R::orderIndex),
}};

} // namespace vqcustomertaggroup_detail

VQCustomerTagGroup::VQCustomerTagGroup(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomerTagGroup>(*this, rs, vqcustomertaggroup_detail::kFields);
}

QJsonObject VQCustomerTagGroup::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomerTagGroup>(*this, json, vqcustomertaggroup_detail::kFields);
    return json;
}
