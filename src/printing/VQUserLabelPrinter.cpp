#include "printing/VQUserLabelPrinter.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vquserlabelprinter_detail {

using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQUserLabelPrinter;

const std::array<storeoptionrecord::Field<R>, 4> kFields = {{
    int64Field("id", &R::_id),
    uidField("userId", &R::userId),
    uidField("uid", &R::uid),
    textField("name", &R::name),
}};

} // namespace vquserlabelprinter_detail

VQUserLabelPrinter::VQUserLabelPrinter(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQUserLabelPrinter>(*this, rs, vquserlabelprinter_detail::kFields);
}

QJsonObject VQUserLabelPrinter::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQUserLabelPrinter>(*this, json, vquserlabelprinter_detail::kFields);
    return json;
}
