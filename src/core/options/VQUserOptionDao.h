#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>

#include <memory>

class DBConnection;
class VQUserOption;

// Data access of `user_option`. The forms without a connection open their own
// database block and must not be called from inside one.
class VQUserOptionDao : public VQObject {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncUserOption");

    // Creates the table, its index and the later columns; answers whether the
    // creation statement succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool createUserIdIndex(DBConnection& db);

    // Column additions; each answers whether the column was added, and a new
    // column marks the entity for a full download.
    [[nodiscard]] static bool alterTableWithCustomerRechargeToHeadquarter(DBConnection& db);
    [[nodiscard]] static bool alterTableWithTaxFeeRate(DBConnection& db);
    [[nodiscard]] static bool alterTableWithServiceFeeRate(DBConnection& db);
    [[nodiscard]] static bool alterTableWithKitchenPrinterTemplate(DBConnection& db);
    [[nodiscard]] static bool alterTableWithKitchenPrinterTemplate80(DBConnection& db);
    [[nodiscard]] static bool alterTableWithSelectedKitchenPrinterTemplate(DBConnection& db);
    [[nodiscard]] static bool alterTableWithChitPrinterTemplate(DBConnection& db);
    [[nodiscard]] static bool alterTableWithChitPrinterTemplate80(DBConnection& db);
    [[nodiscard]] static bool alterTableWithSelectedChitPrinterTemplate(DBConnection& db);

    // Replaces the row with the store options of a pushed message, inside the
    // caller's transaction, and hands the new row to the application context.
    // The message's 22 option columns take its values (a missing key stores
    // NULL); the rates, the kitchen and table-slip templates and the user id
    // keep their stored values unless the message brings them. Answers whether
    // the insert succeeded; after a failure the context keeps its copy.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);

    // The last row of the table, or nullptr.
    static std::shared_ptr<VQUserOption> getUserOption();
    static std::shared_ptr<VQUserOption> getUserOptionWithDB(DBConnection& db);

    [[nodiscard]] static bool deleteAll();
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
