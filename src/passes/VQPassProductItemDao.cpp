#include "passes/VQPassProductItemDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQPassProductItemDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `pass_product_item` (`uid` TEXT PRIMARY KEY, "
                       "`userId` TEXT DEFAULT 0, `productUid` TEXT DEFAULT 0, `passProductUid` TEXT DEFAULT 0, "
                       "`times` INTEGER DEFAULT 0, `createdDatetime` TEXT, `updatedDatetime` TEXT)"));
    return created;
}

bool VQPassProductItemDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `pass_product_item`"));
}

namespace vqpassproductitemdao_registration {
const localschema::CreationRegistration tables("VQPassProductItemDao", &VQPassProductItemDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(
    LocalDataWipeStep::VQPassProductItemDao, {"pass_product_item"}, &VQPassProductItemDao::deleteAllWithDB);
} // namespace vqpassproductitemdao_registration
