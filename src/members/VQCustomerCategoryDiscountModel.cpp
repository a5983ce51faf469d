#include "members/VQCustomerCategoryDiscountModel.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcustomercategorydiscountmodel_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::uidField;
using R = VQCustomerCategoryDiscountModel;

const std::array<storeoptionrecord::Field<R>, 7> kFields = {{
    uidField("id", &R::_id, "tid"),
    uidField("userId", &R::userId),
    uidField("uid", &R::uid),
    uidField("customerCategoryUid", &R::customerCategoryUid),
    uidField("productCategoryUserId", &R::productCategoryUserId),
    uidField("productCategoryUid", &R::productCategoryUid),
    decimalField("discount", &R::discount),
}};

} // namespace vqcustomercategorydiscountmodel_detail

VQCustomerCategoryDiscountModel::VQCustomerCategoryDiscountModel(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomerCategoryDiscountModel>(*this, rs, vqcustomercategorydiscountmodel_detail::kFields);
}

QJsonObject VQCustomerCategoryDiscountModel::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomerCategoryDiscountModel>(*this, json, vqcustomercategorydiscountmodel_detail::kFields);
    return json;
}
