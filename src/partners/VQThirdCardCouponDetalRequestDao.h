#pragma once

class DBConnection;
struct VQThirdCardCouponDetalRequest;

// Card consumptions on the partner card web service, `VQThirdCardCouponDetalRequest`.
class VQThirdCardCouponDetalRequestDao {
public:
    // Nothing lays down this table's columns yet: it holds the fields the partner card platform's
    // users read, in the row-class naming of the device's own tables. Its owner completes it with
    // the record.

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // Inserts the record, or replaces the row of the same key; whether it was written.
    static bool saveData(const VQThirdCardCouponDetalRequest& record, DBConnection& db);

    VQThirdCardCouponDetalRequestDao() = delete;
};
