#pragma once

#include "members/VQMemberCategory.h"

#include <QJsonObject>

#include <cstdint>
#include <memory>

class DBConnection;

// The member categories of the older data download ("sdkCustomerCategories"),
// `member_category`: uid, name and discount only.
class VQMemberCategoryDao {
public:
    // Creates the table when missing; whether the create statement ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The category of that uid, or nullptr; uid 0 runs no query.
    static std::shared_ptr<VQMemberCategory> findByUid(std::int64_t uid);
    // Inserts one category, or updates its name and discount when its uid is stored.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    [[nodiscard]] static bool deleteByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQMemberCategoryDao() = delete;
};
