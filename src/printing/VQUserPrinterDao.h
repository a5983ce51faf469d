#pragma once

#include "printing/VQUserPrinter.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;

// The cloud kitchen printers, `user_printer`. The data synchronisation fills
// uid, name and print type; the address is typed on the till.
//
// The synchronisation replaces a printer's row (a full download empties the
// table), which would lose the typed address and silently stop its kitchen
// slips. So every typed address is also kept by uid in
// `user_printer_address`, and a trigger gives a newly inserted row without an
// address the one kept for its uid. A printer no longer in the cloud loses its
// row; log-off empties both tables.
class VQUserPrinterDao {
public:
    // Creates the table (and the kept addresses with their trigger) when
    // missing; whether the statements ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);

    // Every printer once (rows equal in all four columns come back once).
    static QList<std::shared_ptr<VQUserPrinter>> findAll();
    // The printer of that uid, or nullptr.
    static std::shared_ptr<VQUserPrinter> findByUid(std::int64_t uid);
    // Sets the address of every row of the uid; true when the statement ran,
    // also when no row matched.
    [[nodiscard]] static bool updateIPString(std::int64_t uid, const QString& ipString, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQUserPrinterDao() = delete;
};
