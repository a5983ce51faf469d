#include "staff/VQGuiderProductSelectionRuleItemDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQGuiderProductSelectionRuleItemDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `guiderproductselectionruleitem` (`id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, `uid` TEXT, `guiderUid` TEXT, `entityType` TEXT, `entityKey` TEXT, `includeType` INTEGER)"));
}

bool VQGuiderProductSelectionRuleItemDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `guiderproductselectionruleitem`"));
}

namespace vqguiderproductselectionruleitemdao_registration {
const localschema::CreationRegistration tables("VQGuiderProductSelectionRuleItemDao", &VQGuiderProductSelectionRuleItemDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQGuiderProductSelectionRuleItemDao, {"guiderproductselectionruleitem"}, &VQGuiderProductSelectionRuleItemDao::deleteAllWithDB);
} // namespace vqguiderproductselectionruleitemdao_registration
