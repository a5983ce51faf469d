#include "catalog/VQCaseProductItemForRetailDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

namespace {

std::shared_ptr<VQCaseProductItemForRetail> first(const QString& sql, std::int64_t uid)
{
    std::shared_ptr<VQCaseProductItemForRetail> row;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQCaseProductItemForRetail>(db, sql, QString::number(uid));
        if (!rows.isEmpty())
            row = rows.first();
    });
    return row;
}

} // namespace

bool VQCaseProductItemForRetailDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `caseproductitemforretail` (`id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "`uid` TEXT NOT NULL, `case_product_uid` TEXT NOT NULL, `case_item_product_uid` TEXT NOT NULL, "
        "`caseProductUnitUid` TEXT NOT NULL, `caseItemProductUnitUid` TEXT NOT NULL, "
        "`case_item_product_quantity` TEXT NOT NULL)"));
}

std::shared_ptr<VQCaseProductItemForRetail> VQCaseProductItemForRetailDao::findByProductUid(std::int64_t itemProductUid)
{
    return first(QStringLiteral("select * from `caseproductitemforretail` where `case_item_product_uid`=? limit 1"),
                 itemProductUid);
}

std::shared_ptr<VQCaseProductItemForRetail>
VQCaseProductItemForRetailDao::findByLargeProductUid(std::int64_t caseProductUid)
{
    return first(QStringLiteral("select * from `caseproductitemforretail` where `case_product_uid`=? limit 1"),
                 caseProductUid);
}

QList<std::shared_ptr<VQCaseProductItemForRetail>> VQCaseProductItemForRetailDao::findAll()
{
    QList<std::shared_ptr<VQCaseProductItemForRetail>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows = fetchEntity<VQCaseProductItemForRetail>(db, QStringLiteral("select * from `caseproductitemforretail`"));
    });
    return rows;
}

bool VQCaseProductItemForRetailDao::deleteByProductUid(std::int64_t itemProductUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `caseproductitemforretail` where `case_item_product_uid` = ?"),
                            QString::number(itemProductUid));
}

bool VQCaseProductItemForRetailDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `caseproductitemforretail`"));
}

namespace vqcaseproductitemforretaildao_registration {
const localschema::CreationRegistration tables("VQCaseProductItemForRetailDao",
                                               &VQCaseProductItemForRetailDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQCaseProductItemForRetailDao,
                                               {"caseproductitemforretail"},
                                               &VQCaseProductItemForRetailDao::deleteAllWithDB);
} // namespace vqcaseproductitemforretaildao_registration
