#include "catalog/VQProductTagExtDao.h"

#include "catalog/CatalogQueries.h"
#include "catalog/VQProductTagMappingDao.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <optional>

bool VQProductTagExtDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `producttagext` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, "
        "`productTagUid` TEXT NOT NULL, `taxPercent` TEXT NOT NULL, UNIQUE(`productTagUid`))"));
}

QList<std::shared_ptr<VQProductTagExt>> VQProductTagExtDao::findAll()
{
    return catalogqueries::rows<VQProductTagExt>(QStringLiteral("select * from `producttagext`"));
}

std::shared_ptr<VQProductTagExt> VQProductTagExtDao::findByProductTagUid(std::int64_t productTagUid)
{
    return catalogqueries::first<VQProductTagExt>(
        QStringLiteral("select * from `producttagext` where `productTagUid`=? limit 1"), QString::number(productTagUid));
}

bool VQProductTagExtDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `producttagext`"));
}

platform::Decimal VQProductTagExtDao::taxRateWithProductUid(std::int64_t productUid,
                                                            const platform::Decimal& defaultRate)
{
    std::optional<platform::Decimal> highest;
    for (const auto& mapping : VQProductTagMappingDao::findByProductUid(productUid)) {
        const auto tax = findByProductTagUid(mapping->productTagUid);
        if (tax && (!highest || *highest < tax->taxPercent))
            highest = tax->taxPercent;
    }
    if (!highest)
        return defaultRate;
    return highest->multiplyByPowerOf10(-2);
}

namespace vqproducttagextdao_registration {
const localschema::CreationRegistration tables("VQProductTagExtDao", &VQProductTagExtDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductTagExtDao, {"producttagext"},
                                               &VQProductTagExtDao::deleteAllWithDB);
} // namespace vqproducttagextdao_registration
