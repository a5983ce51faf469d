#pragma once

#include "promotion/VQPromotionCombos.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_combos`: class operations only.
class VQPromotionCombosDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_combos");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionCombo");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithPromotionOptionPackageUid(DBConnection& db);
    static bool alterTableWithSortValue(DBConnection& db);
    static bool alterTableWithAdditionMoney(DBConnection& db);
    // The rows of the given rules of type "PromotionCombo"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionCombos> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    static std::shared_ptr<VQPromotionCombos> findByComboGroupUidProductUid(std::int64_t comboGroupUid,
                                                                           std::int64_t productUid);
    // The rows of the enabled rules whose period encloses the time (whole seconds).
    static DBRead<RowList<VQPromotionCombos>> findByDate(const QDateTime& date);
    // The group's rows whose rule is valid at the time.
    static DBRead<RowList<VQPromotionCombos>> findByComboGroupUidByDate(std::int64_t comboGroupUid, const QDateTime& date);
    static DBRead<RowList<VQPromotionCombos>> findByComboGroupUid(std::int64_t comboGroupUid);
    // Stores one cloud combo row (the group's price rounded half up to two
    // places); package, position and surcharge keep their values.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionCombosDao() = delete;
};
