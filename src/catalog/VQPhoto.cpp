#include "catalog/VQPhoto.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqphoto_fields {

using namespace storeoptionrecord;
using C = VQPhoto;

const std::array<Field<C>, 6> kFields = {{
    int64Field("uid", &C::uid),
    textField("path", &C::path),
    int64Field("productUid", &C::productUid, "product_uid"),
    textField("productName", &C::productName),
    textField("barcode", &C::barcode),
    flagField("isCover", &C::isCover),
}};

} // namespace vqphoto_fields

VQPhoto::VQPhoto(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPhoto>(*this, rs, vqphoto_fields::kFields);
}

QJsonObject VQPhoto::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPhoto>(*this, json, vqphoto_fields::kFields);
    return json;
}
