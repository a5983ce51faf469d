#pragma once

#include <QJsonObject>
#include <QList>

#include <memory>

#include <cstdint>

class DBConnection;
class VQRestaurantArea;

// The store's restaurant areas, `restaurant_area`, filled by the data download.
class VQRestaurantAreaDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // A pushed area ("uid", "userId", "name" and its "tables") replaces the
    // stored area of that uid and all of its tables; whether every statement ran.
    static bool saveJsonDataFromSocket(const QJsonObject& json, DBConnection& db);
    // The store's areas; none means the store parks by plate number.
    static QList<std::shared_ptr<VQRestaurantArea>> findAll();
    // The area and every table of it; whether both deletes ran.
    static bool deleteByUid(std::int64_t uid, DBConnection& db);

    VQRestaurantAreaDao() = delete;
};
