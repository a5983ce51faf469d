#include "printing/VQPrintingTemplate.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqprintingtemplate_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQPrintingTemplate;

const std::array<storeoptionrecord::Field<R>, 11> kFields = {{
    int64Field("id", &R::_id),
    uidField("userId", &R::userId),
    uidField("uid", &R::uid),
    textField("labelType", &R::labelType),
    textField("specType", &R::specType),
    textField("title", &R::title),
    textField("template", &R::printTemplate),
    int32Field("isDefault", &R::isDefault),
    textField("templateJson", &R::templateJson),
    textField("printSettingJson", &R::printSettingJson),
    textField("specTypeValue", &R::specTypeValue),
}};

} // namespace vqprintingtemplate_detail

VQPrintingTemplate::VQPrintingTemplate(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPrintingTemplate>(*this, rs, vqprintingtemplate_detail::kFields);
}

QJsonObject VQPrintingTemplate::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPrintingTemplate>(*this, json, vqprintingtemplate_detail::kFields);
    return json;
}
