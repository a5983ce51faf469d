#pragma once

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/CoreTesting.h"
#include "platform/dispatch/Clock.h"
#include "sale/order/VQOrderDao.h"
#include "sale/order/VQOrderExtDao.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// A fresh encrypted database with the option table and the sale tables, as
// the launch makes them; the clock stands still unless a test sets it.
class SaleTest : public ::testing::Test {
public:
    void SetUp() override
    {
        core::resetForTesting();
        startDatabase();
    }
    void TearDown() override
    {
        platform::Clock::setReal();
        core::resetForTesting();
    }

    // The launch's table creation (again, after a restart).
    static void startDatabase()
    {
        VQDBManager::initDB();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
            ASSERT_TRUE(VQOptionDao::createTableWithDB(db));
            ASSERT_TRUE(VQOrderDao::createTableWithDB(db));
            ASSERT_TRUE(VQOrderExtDao::createTableWithDB(db));
        }));
    }

    // A restart of the application: same file, nothing in memory, the
    // tables created again.
    static void restartWithTables()
    {
        core::resetForTesting();
        startDatabase();
    }

    // Inserts one row from column values; whether it was written.
    static bool insertRow(const QString& table, const QVariantMap& values)
    {
        QStringList columns;
        QStringList marks;
        QVariantList args;
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << QStringLiteral("`%1`").arg(it.key());
            marks << QStringLiteral("?");
            args << it.value();
        }
        bool written = false;
        VQDatabase::inDatabase([&](DBConnection& db) {
            written = db.executeUpdate(QStringLiteral("insert into `%1` (%2) values (%3)")
                                           .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                       args);
        });
        return written;
    }

    // The table's columns in their order.
    static QStringList columnsOf(const QString& table)
    {
        QStringList names;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("pragma table_info(`%1`)").arg(table));
            while (rs && rs->next())
                names << rs->stringForColumn(QStringLiteral("name"));
        });
        return names;
    }
};
