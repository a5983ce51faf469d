#pragma once

#include "core/options/CoreTesting.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

// Every test starts with no connection open and nothing held in memory, in the
// fresh home folder the test main made. restart() is a restart of the
// application inside one test: same files, nothing in memory.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::resetForTesting();
    }
    void TearDown() override { core::resetForTesting(); }

    static void restart() { core::resetForTesting(); }

    // The launch steps the database needs: migration, then the table creation.
    static void startDatabase(const QString& createSql = QString())
    {
        VQDBManager::initDB();
        if (!createSql.isEmpty()) {
            ASSERT_TRUE(VQDatabase::inTransaction(
                [&](DBConnection& db, bool&) { ASSERT_TRUE(db.executeStatements(createSql)); }));
        }
    }
};
