#pragma once

#include <QString>

class DBConnection;

// The label templates, `printing_template`, filled by the data download.
class VQPrintingTemplateDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncLabelPrintingTemplate");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithTemplateJson(DBConnection& db);
    static bool alterTableWithPrintSettingJson(DBConnection& db);
    static bool alterTableWithSpecTypeValue(DBConnection& db);

    VQPrintingTemplateDao() = delete;
};
