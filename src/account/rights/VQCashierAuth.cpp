#include "account/rights/VQCashierAuth.h"

#include "account/rights/VQCashierAuthIDs.h"
#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcashierauth_detail {

using namespace storeoptionrecord;
using C = VQCashierAuth;

const std::array<Field<C>, 4> kFields = {{
    uidField("cashierUid", &C::cashierUid, "cashier_uid"),
    uidField("authUid", &C::authUid, "auth_uid"),
    textField("authName", &C::authName, "auth_name"),
    flagField("authEnable", &C::authEnable, "auth_enable"),
}};

} // namespace vqcashierauth_detail

VQCashierAuth::VQCashierAuth(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCashierAuth>(*this, rs, vqcashierauth_detail::kFields);
    if (authUid == cashierauth::kReduceCartLines && rs.stringForColumn(QStringLiteral("auth_enable")).isEmpty())
        authEnable = true;
}

QJsonObject VQCashierAuth::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCashierAuth>(*this, json, vqcashierauth_detail::kFields);
    return json;
}
