#pragma once

#include <QList>
#include <QString>

#include <cstdint>

class DBConnection;

// What an unpack should have asked the cloud for: a row of
// `VQOfflineUnPackCaseProduct` (a sale's unpack made offline) or of
// `VQOfflineRequestUnpackApiFailObject` (a later retry made offline). Both are
// found and deleted by the item product's uid only.
struct VQOfflineUnpackRecord {
    QString productUid;
    double atLeastNeedCaseItemProductStock = 0;
};

class VQOfflineUnPackCaseProductDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithAtLeastNeedCaseItemProductStock(DBConnection& db);
    [[nodiscard]] static bool saveData(const VQOfflineUnpackRecord& record, DBConnection& db);
    static QList<VQOfflineUnpackRecord> findAll(DBConnection& db);
    [[nodiscard]] static bool deleteWithProductUid(const QString& productUid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};

class VQOfflineRequestUnpackApiFailObjectDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithAtLeastNeedCaseItemProductStock(DBConnection& db);
    [[nodiscard]] static bool saveData(const VQOfflineUnpackRecord& record, DBConnection& db);
    static QList<VQOfflineUnpackRecord> findAll(DBConnection& db);
    [[nodiscard]] static bool deleteWithProductUid(const QString& productUid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
