#include "members/VQCustomerCategoryDiscountDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "members/VQCustomerCategoryDiscountModel.h"

#include <QString>

bool VQCustomerCategoryDiscountDao::createTableWithDB(DBConnection& db)
{
    if (!VQDBManager::tableExists(QStringLiteral("customer_category_discount"), db))
        VQDBUpdateManager::setTableName(kSyncTableName, true);
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `customer_category_discount` (    `tid` TEXT DEFAULT 0,"
        "    `userId` TEXT DEFAULT 0,    `uid` TEXT DEFAULT 0,    `customerCategoryUid` TEXT DEFAULT 0,"
        "    `productCategoryUserId` TEXT DEFAULT 0,    `productCategoryUid` TEXT DEFAULT 0,"
        "    `discount` TEXT DEFAULT 0    )"));
    return created;
}

QList<std::shared_ptr<VQCustomerCategoryDiscountModel>> VQCustomerCategoryDiscountDao::findByID(
    std::int64_t customerCategoryUid)
{
    QList<std::shared_ptr<VQCustomerCategoryDiscountModel>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select * from `customer_category_discount` where "
                                                 "`customerCategoryUid`=? order by cast(`uid` as integer) desc"),
                                  QVariantList{QString::number(static_cast<long long>(customerCategoryUid))});
        while (rs && rs->next())
            rows.append(std::make_shared<VQCustomerCategoryDiscountModel>(*rs, db));
    });
    return rows;
}

namespace vqcustomercategorydiscountdao_registration {
const localschema::CreationRegistration tables("VQCustomerCategoryDiscountDao", &VQCustomerCategoryDiscountDao::createTableWithDB);
} // namespace vqcustomercategorydiscountdao_registration
