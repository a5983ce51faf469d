#include "catalog/VQProductDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>

#include <cstdio>

bool VQProductDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `product` (    `uid` TEXT PRIMARY KEY,    `name` TEXT,    `code` TEXT,    "
        "`cover` TEXT,    `description` TEXT,    `buying_price` TEXT,    `selling_price` TEXT,    `member_price` TEXT,"
        "    `enabled` INTEGER DEFAULT 1,    `type_uid` TEXT DEFAULT NULL,    `is_member_discount` INTEGER DEFAULT 0,"
        "    `mark_status` TEXT DEFAULT NULL,    `cook_house_ip1` TEXT,    `cook_house_ip2` TEXT,    `cook_house_ip3` TEXT,"
        "    `stock` TEXT,    `actual_stock` TEXT DEFAULT '0',    `count_status` INTEGER DEFAULT 0,    `supplier_uid` "
        "TEXT DEFAULT '0'    )"));
    catalogschema::addColumns(db, "SyncProduct",
                              {
                                  "alter table `product` add `pinyin` text",
                                  "alter table `product` add `is_point` INTEGER DEFAULT 1",
                                  "alter table `product` add `is_case_product` INTEGER DEFAULT 0",
                                  "alter table `product` add `pre_barcode` text",
                                  "alter table `product` add `isGift` INTEGER DEFAULT 0",
                                  "alter table `product` add `productionDate` text DEFAULT NULL",
                                  "alter table `product` add `shelfLife` INTEGER DEFAULT NULL",
                                  "alter table `product` add `maxStock` text DEFAULT NULL",
                                  "alter table `product` add `minStock` text DEFAULT NULL",
                                  "alter table `product` add `noStock` text DEFAULT NULL",
                                  "alter table `product` add `updatedDatetime` text DEFAULT NULL",
                                  "alter table `product` add `createdDatetime` text DEFAULT NULL",
                                  "alter table `product` add `attribute10` text DEFAULT NULL",
                                  "alter table `product` add `attribute9` text DEFAULT NULL",
                                  "alter table `product` add `attribute8` text DEFAULT NULL",
                                  "alter table `product` add `attribute7` text DEFAULT NULL",
                                  "alter table `product` add `attribute6` text DEFAULT NULL",
                                  "alter table `product` add `attribute5` text DEFAULT NULL",
                                  "alter table `product` add `sellPrice2` text DEFAULT NULL",
                              });
    return created;
}

std::shared_ptr<VQProduct> VQProductDao::findByUid(std::int64_t uid, DBConnection& db)
{
    const auto rows = fetchEntity<VQProduct>(
        db, QStringLiteral("select *  from `product` where `enabled`=1 and `uid`=? limit 1"), QString::number(uid));
    return rows.isEmpty() ? nullptr : rows.first();
}

std::shared_ptr<VQProduct> VQProductDao::findByUid(std::int64_t uid)
{
    std::shared_ptr<VQProduct> product;
    catalogdb::read([&](DBConnection& db) { product = findByUid(uid, db); });
    return product;
}

bool VQProductDao::updateCloudStock(double stock, const platform::Decimal& withProductUid, DBConnection& db)
{
    // "%lf": six decimals, locale-free.
    char text[64];
    std::snprintf(text, sizeof text, "%lf", stock);
    return db.executeUpdate(QStringLiteral("update `product` set `stock` = ? where `uid`=?"), QString::fromLatin1(text),
                            withProductUid.stringValue());
}

namespace vqproductdao_detail {
const localschema::CreationRegistration tables("VQProductDao", &VQProductDao::createTableWithDB);
}
