#include "catalog/VQCateSetting.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <QJsonArray>

#include <array>

namespace vqcatesetting_detail {

using namespace storeoptionrecord;
using C = VQCateSetting;

const std::array<Field<C>, 5> kFields = {{
    int64Field("productUid", &C::productUid),
    int32Field("canSelfHelp", &C::canSelfHelp),
    textField("labelPrinterUids", &C::labelPrinterUids),
    int32Field("sellState", &C::sellState),
    int32Field("isWeighing", &C::isWeighing),
}};

} // namespace vqcatesetting_detail

VQCateSetting::VQCateSetting(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCateSetting>(*this, rs, vqcatesetting_detail::kFields);
    const QString printers = rs.stringForColumn(QStringLiteral("printerUids"));
    if (!printers.isNull())
        printerUids = printers.split(QLatin1Char(','));
}

QJsonObject VQCateSetting::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCateSetting>(*this, json, vqcatesetting_detail::kFields);
    json.insert(QStringLiteral("printerUids"),
                printerUids ? QJsonValue(QJsonArray::fromStringList(*printerUids)) : QJsonValue());
    return json;
}
