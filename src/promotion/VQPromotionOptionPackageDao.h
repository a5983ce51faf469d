#pragma once

#include "promotion/VQPromotionOptionPackage.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;

// Data access of the local table `promotion_option_package`: class operations only.
class VQPromotionOptionPackageDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_option_package");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionOptionPackage");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static std::shared_ptr<VQPromotionOptionPackage> findByUid(std::int64_t uid);
    static DBRead<RowList<VQPromotionOptionPackage>> findAll();
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionOptionPackageDao() = delete;
};
