#pragma once

#include "core/CoreFixture.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "platform/dispatch/Clock.h"
#include "sync/VQSyncHandler.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

// A fresh encrypted database, started as the launch does, and a sync handler
// made on it: the whole local schema exists.
class SyncTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        startDatabase();
        handler = std::make_unique<VQSyncHandler>();
    }
    void TearDown() override
    {
        handler.reset();
        platform::Clock::setReal();
        CoreTest::TearDown();
    }

    // A new launch on the same files: nothing in memory, a new handler.
    void relaunch()
    {
        handler.reset();
        restart();
        startDatabase();
        handler = std::make_unique<VQSyncHandler>();
    }

public:
    static void exec(const QString& sql, const QVariantList& args = {})
    {
        VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(sql, args)) << sql.toStdString(); });
    }
    static QStringList strings(const QString& column, const QString& sql, const QVariantList& args = {})
    {
        QStringList result;
        VQDatabase::inDatabase(
            [&](DBConnection& db) { result = fetchStringWithColumnNameQuery(db, column, sql, args); });
        return result;
    }

protected:
    std::unique_ptr<VQSyncHandler> handler;
};
