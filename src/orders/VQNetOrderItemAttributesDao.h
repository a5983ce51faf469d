#pragma once

class DBConnection;

// The attribute choices of the online order lines, `netorder_item_attibute`.
class VQNetOrderItemAttributesDao {
public:
    // Creates the table when missing, its indexes, then adds its later columns; whether the create
    // statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNetOrderItemAttributesDao() = delete;
};
