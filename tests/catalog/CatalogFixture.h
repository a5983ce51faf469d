#pragma once

#include "catalog/VQCateSettingDao.h"
#include "catalog/VQFlavorProductDao.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductAttributeMappingDao.h"
#include "catalog/VQProductAttributePackageDao.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQTypeDao.h"
#include "catalog/VQTypeOptionDao.h"
#include "core/CoreFixture.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQOptionDao.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <QVariantList>

// A fresh encrypted database holding the catalogue's tables, made by their
// own creation steps.
class CatalogTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        startDatabase();
        createTables();
    }

    static void createTables()
    {
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
            EXPECT_TRUE(VQOptionDao::createTableWithDB(db));
            EXPECT_TRUE(VQProductDao::createTableWithDB(db));
            EXPECT_TRUE(VQProductOptionDao::createTableWithDB(db));
            EXPECT_TRUE(VQTypeDao::createTableWithDB(db));
            EXPECT_TRUE(VQTypeOptionDao::createTableWithDB(db));
            EXPECT_TRUE(VQCateSettingDao::createTableWithDB(db));
            EXPECT_TRUE(VQProductAttributeDao::createTableWithDB(db));
            EXPECT_TRUE(VQProductAttributeMappingDao::createTableWithDB(db));
            EXPECT_TRUE(VQFlavorProductDao::createTableWithDB(db));
            EXPECT_TRUE(VQProductAttributePackageDao::createTableWithDB(db));
        }));
    }

    // Runs one statement with its arguments; the test fails when it does.
    static void exec(const QString& sql, const QVariantList& args = {})
    {
        bool ok = false;
        VQDatabase::inDatabase([&](DBConnection& db) { ok = db.executeUpdate(sql, args); });
        ASSERT_TRUE(ok) << qPrintable(sql);
    }

    // The first column of the first row of a query; an invalid value when no row.
    static QVariant cell(const QString& sql, const QVariantList& args = {})
    {
        QVariant value;
        VQDatabase::inDatabase([&](DBConnection& db) {
            const auto rows = fetchEntityForResultDictionary(db, sql, args);
            if (!rows.isEmpty() && !rows.first().isEmpty())
                value = rows.first().first();
        });
        return value;
    }
};
