#pragma once

#include "account/VQCashierDao.h"
#include "account/VQNCashierExtDao.h"
#include "account/VQNTradeVersionControl.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/CoreTesting.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QString>

#include <cstdint>

// A fresh encrypted database with the option and cashier tables, in the fresh
// home folder the test main made; nothing held in memory.
class AccountTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::resetForTesting();
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQOptionDao::createTableWithDB(db));
            ASSERT_TRUE(VQCashierDao::createTableWithDB(db));
            ASSERT_TRUE(VQNCashierExtDao::createTableWithDB(db));
        });
        VQNTradeVersionControl::reloadForTesting(); // the fresh home has no edition
    }
    void TearDown() override
    {
        VQNTradeVersionControl::waitForStoredVersion(); // nothing lands in the next test's home
        core::resetForTesting();
    }

    // A cashier as the download delivers it.
    static QJsonObject cashierJson(std::int64_t uid, const QString& jobNumber, const QString& password,
                                   bool enable = true)
    {
        return QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(uid)},
                           {QStringLiteral("jobNumber"), jobNumber},
                           {QStringLiteral("name"), QString(QStringLiteral("收银员") + jobNumber)},
                           {QStringLiteral("password"), password},
                           {QStringLiteral("authFrontend"), true},
                           {QStringLiteral("authBackend"), false},
                           {QStringLiteral("enable"), enable}};
    }

    static void seed(const QJsonObject& json)
    {
        VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(VQCashierDao::saveJsonData(json, db)); });
    }
};
