#pragma once

class DBConnection;

// The store's restaurant areas, `restaurant_area`, filled by the data download.
class VQRestaurantAreaDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQRestaurantAreaDao() = delete;
};
