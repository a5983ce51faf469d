#include "payment/VQIBoxPayConfig.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqiboxpayconfig_detail {

using storeoptionrecord::textField;
using R = VQIBoxPayConfig;

const std::array<storeoptionrecord::Field<R>, 5> kFields = {{
    textField("appCode", &R::appCode),
    textField("tpfUrl", &R::tpfUrl),
    textField("apiKey", &R::apiKey),
    textField("md5key", &R::md5key),
    textField("callbackUrl", &R::callbackUrl),
}};

} // namespace vqiboxpayconfig_detail

VQIBoxPayConfig::VQIBoxPayConfig(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQIBoxPayConfig>(*this, rs, vqiboxpayconfig_detail::kFields);
}

QJsonObject VQIBoxPayConfig::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQIBoxPayConfig>(*this, json, vqiboxpayconfig_detail::kFields);
    return json;
}
