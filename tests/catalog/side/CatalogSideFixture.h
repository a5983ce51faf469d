#pragma once

#include "core/CoreFixture.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariantList>

// A fresh encrypted database with every registered table, and a way to put
// rows in as the data synchronisation would.
class CatalogSideTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        startDatabase();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { localschema::createTables(db); }));
    }

public:
    static void exec(const QString& sql, const QVariantList& args = {})
    {
        VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(sql, args)) << sql.toStdString(); });
    }
    static bool tryExec(const QString& sql, const QVariantList& args = {})
    {
        bool ok = false;
        VQDatabase::inDatabase([&](DBConnection& db) {
            const DBConnection::ExpectedFailures expected(db);
            ok = db.executeUpdate(sql, args);
        });
        return ok;
    }
};
