#pragma once

#include "catalog/VQCaseProduct.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class DBConnection;

// Data access of `case_product`: the item products of each case product. The
// finders open their own database block; the rest run on the caller's
// connection.
class VQCaseProductDao {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncCaseProductItem");
    using List = QList<std::shared_ptr<VQCaseProduct>>;

    // The table, then its two unit columns; answers whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Every relation without its unit columns (both unit uids 0).
    static List findAll();
    // The item relations of a case product; nothing for uid 0, an empty list
    // for a product that is no case or when the read fails.
    static std::optional<List> findByProductUid(std::int64_t caseProductUid);
    // Saves one relation of a pushed change: inserted, or its case, item and
    // quantity updated. The unit columns come with the table download only,
    // so an update keeps them. An object without a uid is refused.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteByUid(const QString& uid, DBConnection& db);

    // A pushed change: every object saved, in one transaction that commits only
    // when all saves succeeded. A pushed deletion likewise for every uid.
    [[nodiscard]] static bool savePushedJsonArray(const QJsonArray& objects);
    [[nodiscard]] static bool deletePushedUids(const QJsonArray& uids);
};
