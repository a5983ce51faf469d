#include "members/VQCustomerManagement.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcustomermanagement_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using R = VQCustomerManagement;

const std::array<storeoptionrecord::Field<R>, 13> kFields = {{
    int64Field("id", &R::_id),
    int64Field("userId", &R::userId),
    textField("membershipCardImagePath", &R::membershipCardImagePath),
    textField("promotionCouponUidForFresher", &R::promotionCouponUidForFresher),
    textField("promotionCouponUidForTicketComment", &R::promotionCouponUidForTicketComment),
    int32Field("rewardPointForFresher", &R::rewardPointForFresher),
    textField("defaultCategoryUidForFresher", &R::defaultCategoryUidForFresher),
    int32Field("rewardPointForReferrer", &R::rewardPointForReferrer),
    textField("rewardCouponUidForReferrer", &R::rewardCouponUidForReferrer),
    int32Field("customerDayType", &R::customerDayType),
    int32Field("customerDay", &R::customerDay),
    decimalField("customerDayPointMultiple", &R::customerDayPointMultiple),
    textField("defaultCategoryUidForClient", &R::defaultCategoryUidForClient),
}};

} // namespace vqcustomermanagement_detail

VQCustomerManagement::VQCustomerManagement(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomerManagement>(*this, rs, vqcustomermanagement_detail::kFields);
}

QJsonObject VQCustomerManagement::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomerManagement>(*this, json, vqcustomermanagement_detail::kFields);
    return json;
}
