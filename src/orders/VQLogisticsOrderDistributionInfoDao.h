#pragma once

#include <QString>

class DBConnection;

// The delivery progress of online orders from a logistics platform,
// `logistics_order_distribution_info`.
class VQLogisticsOrderDistributionInfoDao {
public:
    // The cloud entity registered for a full download when the table is new.
    static inline const QString kSyncTableName = QStringLiteral("LogisticsOrderDistributionInfo");

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQLogisticsOrderDistributionInfoDao() = delete;
};
