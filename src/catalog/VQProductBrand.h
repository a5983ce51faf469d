#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A product brand of the local table `product_brand`.
class VQProductBrand {
public:
    VQProductBrand() = default;
    // Ids from their columns' text (NULL or empty gives 0); no date for a NULL
    // `createdDateTime`.
    VQProductBrand(DBResultSet& rs, DBConnection& db);

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t uid = 0;
    QString name;
    QDateTime createdDateTime;
};
