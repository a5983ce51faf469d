#include "payment/VQPayMethodSwitch.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/text/VQInternationalControl.h"

#include <array>

namespace vqpaymethodswitch_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using R = VQPayMethodSwitch;

const std::array<storeoptionrecord::Field<R>, 4> kFields = {{
    textField("payMethod", &R::payMethod),
    int32Field("payMethodCode", &R::payMethodCode),
    int32Field("enable", &R::enable),
    textField("showName", &R::showName),
}};

} // namespace vqpaymethodswitch_detail

VQPayMethodSwitch::VQPayMethodSwitch(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPayMethodSwitch>(*this, rs, vqpaymethodswitch_detail::kFields);
    if (payMethodCode == 11)
        name = VQInternationalControl::localizedText(QStringLiteral("支付宝"));
    else if (payMethodCode == 13)
        name = VQInternationalControl::localizedText(QStringLiteral("微信"));
}

QJsonObject VQPayMethodSwitch::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPayMethodSwitch>(*this, json, vqpaymethodswitch_detail::kFields);
    return json;
}
