#pragma once

#include "UiTestSupport.h"

#include "core/CoreFixture.h"
#include "core/database/LocalSchema.h"

#include <QDir>
#include <QString>
#include <QTest>
#include <QVariantList>
#include <QWidget>

#include <gtest/gtest.h>

namespace quantitytest {

// A shown, active window over a fresh encrypted database holding every
// registered table.
class QuantityTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        startDatabase();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { localschema::createTables(db); }));
        window.resize(1024, 768);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void exec(const QString& sql, const QVariantList& args = {})
    {
        VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(sql, args)) << sql.toStdString(); });
    }
    static void unit(qint64 uid, const QString& name, int enable = 1)
    {
        exec(QStringLiteral("insert into `product_unit` (`uid`,`name`,`enable`) values (?,?,?)"),
             {QString::number(uid), name, enable});
    }
    static void exchange(qint64 product, qint64 unit, int isBase, int isRequest, int isStockTaking = 0)
    {
        exec(QStringLiteral("insert into `product_unit_exchange` (`productUid`,`productUnitUid`,`exchangeQuantity`,"
                            "`isBase`,`isRequest`,`isStockTaking`,`enable`) values (?,?,'1',?,?,?,1)"),
             {QString::number(product), QString::number(unit), isBase, isRequest, isStockTaking});
    }
    static void reason(qint64 uid, const QString& detail, int enable = 1)
    {
        exec(QStringLiteral("insert into `discard_reason` (`uid`,`detail`,`enable`) values (?,?,?)"),
             {QString::number(uid), detail, enable});
    }

    QWidget window;
};

// A left-button tap in the middle of the widget.
inline void tap(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

inline void saveScreenshot(QWidget* widget, const QString& fileName)
{
    const QString path = uitest::artifactPath(fileName);
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
}

} // namespace quantitytest
