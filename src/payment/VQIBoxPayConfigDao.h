#pragma once

#include <QList>

#include <memory>

class DBConnection;
class VQIBoxPayConfig;

// The box-payment service configuration, `box_pay_config`, filled by the data download.
class VQIBoxPayConfigDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // The configured box terminals (the lists ask only whether there is one).
    static QList<std::shared_ptr<VQIBoxPayConfig>> findAll();

    VQIBoxPayConfigDao() = delete;
};
