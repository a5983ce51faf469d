#pragma once

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;
class VQUserFixedPaymethod;

// The built-in pay methods as configured for the store, `userfixedpaymethod`.
// Reads run on the shared database queue; writes on the caller's connection.
class VQUserFixedPaymethodDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // Every row, as stored.
    static QList<std::shared_ptr<VQUserFixedPaymethod>> findAll();
    // The row of that uid, or nullptr.
    static std::shared_ptr<VQUserFixedPaymethod> findByUid(std::int64_t uid);
    static bool deleteAllWithDB(DBConnection& db);

    VQUserFixedPaymethodDao() = delete;
};
