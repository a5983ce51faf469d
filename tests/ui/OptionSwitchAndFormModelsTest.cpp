#include "core/CoreFixture.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQOptionDao.h"
#include "platform/uikit/Switch.h"
#include "support/LogGuard.h"
#include "ui/forms/UISwitchTableViewCell.h"
#include "ui/forms/VQNTitleAndDetailTitleModel.h"

#include <QTest>
#include <gtest/gtest.h>

namespace optionswitchandformmodelstest {

// A key as the owners give it: the option's Chinese title, stored as it stands.
const QString kKey = QStringLiteral("进货前先选择供货商");

class OptionSwitchTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOptionDao::createTableWithDB(db)); });
        cell.resize(600, 60);
        cell.setText(kKey);
        cell.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
    }
    static QString stored()
    {
        QString value = QStringLiteral("<none>");
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rows = db.executeQuery(QStringLiteral("select `value` from `option` where `key`=?"), kKey);
            if (rows && rows->next())
                value = rows->stringForColumnIndex(0);
        });
        return value;
    }
    void flip() { QTest::mouseClick(cell.switchView, Qt::LeftButton); }

    UISwitchTableViewCell cell;
};

TEST_F(OptionSwitchTest, StoresTheStateUnderTheKeyBeforeTellingTheOwner)
{
    EXPECT_EQ(cell.switchView->geometry().right() + 1, 600 - 20);
    QStringList seen;
    cell.setSwitchBlock([&](bool on) { seen << QStringLiteral("%1 stored %2").arg(on).arg(stored()); });
    flip();
    flip();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1 stored 1"), QStringLiteral("0 stored 0")}));
    EXPECT_FALSE(VQOptionDao::statusForKey(kKey, true));
}

TEST_F(OptionSwitchTest, StoresWithoutAnOwnerCallback)
{
    flip();
    EXPECT_EQ(stored(), QStringLiteral("1"));
}

TEST_F(OptionSwitchTest, FailedWriteTurnsTheSwitchBackAndTellsNobody)
{
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(db.executeStatements(QStringLiteral("drop table `option`"))); });
    int calls = 0;
    cell.setSwitchBlock([&](bool) { ++calls; });
    {
        testsupport::ExpectedLog failure(QStringLiteral("ledrix"), QString(), true);
        flip();
    }
    EXPECT_FALSE(cell.switchView->isOn());
    EXPECT_EQ(calls, 0);
}

TEST(FormModelsTest, NewAmountRowTakesInputButIsNotEditable)
{
    const VQNTitleAndDetailTitleModel row;
    EXPECT_TRUE(row.textFieldEnabled);
    EXPECT_FALSE(row.controlEditable());
    EXPECT_EQ(row.cellDataType(), 0);
    EXPECT_TRUE(row.detailTitle.isNull());
}

} // namespace optionswitchandformmodelstest
