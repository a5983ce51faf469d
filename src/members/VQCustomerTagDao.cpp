#include "members/VQCustomerTagDao.h"

#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

std::shared_ptr<VQCustomerTag> VQCustomerTagDao::findByUid(std::int64_t uid)
{
    std::shared_ptr<VQCustomerTag> tag;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQCustomerTag>(db, QStringLiteral("select * from `customer_tag` where `uid`=? limit 1"),
                                                     QString::number(uid));
        if (!rows.isEmpty())
            tag = rows.first();
    });
    return tag;
}
