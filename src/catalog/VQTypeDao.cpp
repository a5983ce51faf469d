#include "catalog/VQTypeDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQOptionDao.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace vqtypedao_detail {

struct Placement {
    std::int32_t order = 0;
    bool hidden = false;
};

QList<std::shared_ptr<VQType>> categories(bool keepHidden)
{
    QList<std::shared_ptr<VQType>> list;
    QHash<std::int64_t, Placement> placements;
    catalogdb::read([&](DBConnection& db) {
        list = fetchEntity<VQType>(db, QStringLiteral("select * from `type` where `enabled`=1"));
        auto rs = db.executeQuery(QStringLiteral(
            "select `categoryUid`,`categoryOrder`,`hideFromClient` from `type_option` order by `categoryOrder`"));
        while (rs && rs->next()) {
            // The first row of a category decides, as the table is read in order.
            const std::int64_t uid = uidForColumnIndex(*rs, 0);
            if (!placements.contains(uid))
                placements.insert(uid, {rs->intForColumnIndex(1), rs->intForColumnIndex(2) != 0});
        }
    });

    const bool firstLevelOnly = VQOptionDao::isDisplaySecondProductType();
    QList<std::shared_ptr<VQType>> result;
    for (const auto& type : list) {
        if (firstLevelOnly && type->parentUid != 0)
            continue;
        const auto placement = placements.constFind(type->uid);
        if (placement != placements.cend()) {
            if (placement->hidden && !keepHidden)
                continue;
            type->categoryOrder = placement->order;
        }
        result.append(type);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a->categoryOrder < b->categoryOrder; });
    return result;
}

} // namespace vqtypedao_detail

bool VQTypeDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `type`(    `uid` TEXT PRIMARY KEY,    `name` TEXT,    `order` INTEGER "
                       "DEFAULT 0,    `enabled` INTEGER DEFAULT 1    )"));
    catalogschema::addColumns(db, "SyncCategory",
                              {"alter table `type` add `parentUid` text",
                               "alter table `type` add `categoryType` INTEGER DEFAULT 0"});
    return created;
}

QList<std::shared_ptr<VQType>> VQTypeDao::findAll()
{
    return vqtypedao_detail::categories(false);
}

QList<std::shared_ptr<VQType>> VQTypeDao::findAllIncludeHide()
{
    return vqtypedao_detail::categories(true);
}

namespace vqtypedao_detail {
const localschema::CreationRegistration tables("VQTypeDao", &VQTypeDao::createTableWithDB);
}
