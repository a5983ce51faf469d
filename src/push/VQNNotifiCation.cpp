#include "push/VQNNotifiCation.h"

#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqnnotification_fields {

using namespace storeoptionrecord;
using C = VQNNotifiCation;

const std::array<Field<C>, 8> kFields = {{
    int64Field("id", &C::_id),
    int64Field("uid", &C::uid),
    textField("title", &C::title),
    textField("message", &C::message),
    textField("createdDatetime", &C::createdDatetime),
    textField("endDatetime", &C::endDatetime),
    int32Field("enabled", &C::enabled),
    int32Field("readStatus", &C::readStatus),
}};

} // namespace vqnnotification_fields

QHash<QString, QString> VQNNotifiCation::jsonKeysForProperties()
{
    return {{QStringLiteral("_id"), QStringLiteral("id")}};
}

QJsonObject VQNNotifiCation::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQNNotifiCation>(*this, json, vqnnotification_fields::kFields);
    return json;
}
