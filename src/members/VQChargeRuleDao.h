#pragma once

#include <QString>

class DBConnection;

// The recharge offers, `charge_rule`, filled by the data download.
class VQChargeRuleDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncChargeRule");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithGiftPoint(DBConnection& db);
    static bool alterTableWithGiftCouponUid(DBConnection& db);
    static bool alterTableWithRewardType(DBConnection& db);
    static bool alterTableWithRewardTimes(DBConnection& db);
    static bool alterTableWithRewardCycle(DBConnection& db);
    static bool alterTableWithShowInRShop(DBConnection& db);
    static bool alterTableWithShowInEShop(DBConnection& db);

    VQChargeRuleDao() = delete;
};
