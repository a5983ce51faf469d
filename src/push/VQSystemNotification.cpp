#include "push/VQSystemNotification.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqsystemnotification_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQSystemNotification;

const std::array<storeoptionrecord::Field<R>, 5> kFields = {{
    int64Field("id", &R::_id),
    uidField("uid", &R::uid),
    int32Field("typeNumber", &R::typeNumber),
    textField("title", &R::title),
    textField("content", &R::content),
}};

} // namespace vqsystemnotification_detail

VQSystemNotification::VQSystemNotification(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQSystemNotification>(*this, rs, vqsystemnotification_detail::kFields);
}

QJsonObject VQSystemNotification::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQSystemNotification>(*this, json, vqsystemnotification_detail::kFields);
    return json;
}
