#include "catalog/VQUnPackCaseProductRequestModel.h"

#include "core/options/StoreOptionRecord.h"
#include "foundation/crypto/VQNRandomDigitManager.h"

#include <array>

VQUnPackCaseProductRequestModel::VQUnPackCaseProductRequestModel(
    std::int64_t productUid, const QString& atLeastNeedCaseItemProductStock)
    : unPackUid(VQNRandomDigitManager::simpleRandomDigit())
    , caseItemProductUid(productUid)
    , atLeastNeedCaseItemProductStock(atLeastNeedCaseItemProductStock)
{ }

QString VQUnPackCaseProductRequestModel::stockText(double quantity)
{
    return storeoptionrecord::realText(quantity);
}

namespace vqunpackcaseproductrequestmodel_fields {

using namespace storeoptionrecord;
using C = VQUnPackCaseProductRequestModel;

const std::array<Field<C>, 3> kFields = {{
    int64Field("unPackUid", &C::unPackUid),
    int64Field("caseItemProductUid", &C::caseItemProductUid),
    textField("atLeastNeedCaseItemProductStock", &C::atLeastNeedCaseItemProductStock),
}};

} // namespace vqunpackcaseproductrequestmodel_fields

QJsonObject VQUnPackCaseProductRequestModel::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQUnPackCaseProductRequestModel>(
        *this, json, vqunpackcaseproductrequestmodel_fields::kFields);
    return json;
}
