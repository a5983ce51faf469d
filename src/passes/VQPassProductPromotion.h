#pragma once

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQObject.h"

#include <cstdint>

class DBConnection;

// A promotion that sells a pass product as a product (table `pass_product_promotion`).
class VQPassProductPromotion : public VQObject {
public:
    VQPassProductPromotion() = default;
    VQPassProductPromotion(DBResultSet& rs, DBConnection&)
        : uid(uidForColumn(rs, QStringLiteral("uid")))
        , passProductUid(uidForColumn(rs, QStringLiteral("passProductUid")))
        , productUid(uidForColumn(rs, QStringLiteral("productUid")))
    { }

    std::int64_t uid = 0;
    std::int64_t passProductUid = 0;
    std::int64_t productUid = 0;
};
