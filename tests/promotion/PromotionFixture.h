#pragma once

#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/options/CoreTesting.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionRule.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct sqlite3;

// The eighteen promotion tables, in the order data synchronisation creates them.
struct PromotionTable {
    const char* table;
    bool (*create)(DBConnection& db);
};
const std::vector<PromotionTable>& promotionTables();

// Counts the statements the database queue's connection starts while it
// lives, with the number of arguments each binds.
class StatementCounter {
public:
    StatementCounter();
    ~StatementCounter();
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;

    int count() const;
    std::vector<int> boundArguments() const;
    QStringList statements() const;

private:
    static int trace(unsigned type, void* context, void* statement, void* sql);
    sqlite3* handle_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<int> bound_;
    QStringList sql_;
};

// A fresh encrypted database with every promotion table, an empty schema
// register and an empty promotion cache.
class PromotionTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    static void exec(const QString& sql, const QVariantList& args = {});
    static QVariant value(const QString& sql, const QVariantList& args = {});
    // An enabled rule of the type valid from `start` to `end`.
    static void insertRule(std::int64_t uid, const QString& type, const QString& start = QStringLiteral("2026-01-01 00:00:00"),
                           const QString& end = QStringLiteral("2026-12-31 23:59:59"), int enabled = 1);
    static std::shared_ptr<VQPromotionRule> rule(std::int64_t uid, const QString& type);
};
