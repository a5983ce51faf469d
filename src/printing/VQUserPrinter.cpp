#include "printing/VQUserPrinter.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vquserprinter_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQUserPrinter;

const std::array<storeoptionrecord::Field<R>, 4> kFields = {{
    uidField("uid", &R::uid),
    textField("name", &R::name),
    int32Field("printType", &R::printType),
    textField("ipString", &R::ipString),
}};

} // namespace vquserprinter_detail

VQUserPrinter::VQUserPrinter(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQUserPrinter>(*this, rs, vquserprinter_detail::kFields);
}

QJsonObject VQUserPrinter::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQUserPrinter>(*this, json, vquserprinter_detail::kFields);
    return json;
}
