#pragma once

#include "catalog/VQProductExtBarcodes.h"

#include <QList>
#include <QString>

#include <memory>

class DBConnection;

// Data access of `productExtBarcodes`, filled by the data synchronisation:
// a scan of any further barcode finds its product.
class VQProductExtBarcodesDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQProductExtBarcodes>> findAll();
    static QList<std::shared_ptr<VQProductExtBarcodes>> findByCode(const QString& code);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
