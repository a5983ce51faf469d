// The dining screen's working modes: which modes download the stock, and
// resuming a stock count or a sold-out estimate.
#include "MainCloudFixture.h"

#include "core/database/DBResultSet.h"
#include "platform/foundation/NotificationCenter.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQCount.h"
#include "stock/VQNAuditControl.h"

namespace mainmodes_test {

using maintest::MainCloudTest;
using maintest::Kind;

class MainModesTest : public MainCloudTest {
public:
    void SetUp() override
    {
        MainCloudTest::SetUp();
        main->selectProductTypeBlock = [this](std::int64_t index) { events << QStringLiteral("select %1").arg(index); };
        main->restProductTypeViewBlock = [this] { events << QStringLiteral("reset bar"); };
        main->initData();
        main->initBind();
        settle();
    }
    void TearDown() override
    {
        VQNAuditControl::removeAll();
        MainCloudTest::TearDown();
    }

    QList<std::pair<std::int64_t, QString>> countLines() const
    {
        QList<std::pair<std::int64_t, QString>> out;
        for (const auto& entry : *dvm->modeDataList) {
            if (const auto* count = std::get_if<std::shared_ptr<VQCount>>(&entry))
                out.append({(*count)->uid, (*count)->actualStock.stringValue()});
        }
        return out;
    }
    static int rows(const char* table)
    {
        int n = -1;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("select count(*) from `%1`").arg(QString::fromLatin1(table)));
            if (rs && rs->next())
                n = rs->intForColumnIndex(0);
        });
        return n;
    }
    // Pending counts of 1001 at 2.5, of a product no longer there, of 1002 at 4.
    static void pendingCounts()
    {
        VQNCountControl::addToModifyStocksWithProductUid(1001, dec("2.5"), 0);
        VQNCountControl::addToModifyStocksWithProductUid(9999, dec("1"), 0);
        VQNCountControl::addToModifyStocksWithProductUid(1002, dec("4"), 0);
    }
    static void savedEstimate()
    {
        exec(QStringLiteral("insert into `audit_stock_record`(`productUid`,`isAuditStock`,`auditStock`,`productUnitUid`) "
                             "values('1001',1,'3','0')"));
    }
    QStringList titles() const
    {
        QStringList out;
        for (const auto& r : prompts->requests(Kind::Alert))
            out << r.title + QLatin1Char('|') + r.buttons.join(QLatin1Char('/'));
        return out;
    }
};

TEST_F(MainModesTest, WhichModesDownloadTheStock)
{
    main->selectedTypeIndex.set(2);
    for (std::int64_t mode : {1, 2, 4, 5, 7, 9, 10, 8}) {
        events.clear();
        const auto before = cloud->requests(kStock).size();
        enter(mode);
        EXPECT_EQ(VQModeStatusHelper::getModeStatus(), mode);
        EXPECT_EQ(dvm->modeStatus.get(), mode);
        EXPECT_EQ(events.value(0), QStringLiteral("reset bar")) << mode;
        if (mode == 8) {
            // Fetched, stored, then a whole reload; no question.
            EXPECT_EQ(cloud->requests(kStock).size(), before + 1);
            EXPECT_EQ(VQProductDao::findByUid(1001)->stock.stringValue(), QStringLiteral("7"));
            EXPECT_TRUE(testsupport::waitUntil(
                [&] {
                    settle();
                    return events.last() == QStringLiteral("type bar");
                },
                15000));
        } else {
            // The chosen category stays chosen for the new mode.
            EXPECT_EQ(cloud->requests(kStock).size(), before) << mode;
            EXPECT_EQ(events.last(), QStringLiteral("select 2")) << mode;
        }
    }
    EXPECT_TRUE(prompts->requests(Kind::Alert).isEmpty());
}

TEST_F(MainModesTest, StockCountResumesPendingChanges)
{
    enter(3); // nothing pending: no question
    EXPECT_TRUE(prompts->requests(Kind::Alert).isEmpty());
    main->switchModeWithModeStatus(1);
    settle();

    pendingCounts();
    prompts->answerAlert(1); // "继续盘点"
    enter(3);
    EXPECT_EQ(titles(), QStringList{QStringLiteral("提示|重新盘点/继续盘点")});
    EXPECT_EQ(countLines(), (QList<std::pair<std::int64_t, QString>>{{1001, "2.5"}, {1002, "4"}}));
    EXPECT_EQ(manager->modeDataList(), dvm->modeDataList);
}

TEST_F(MainModesTest, RestartingTheCountEmptiesListsAndTable)
{
    pendingCounts();
    prompts->answerAlert(1);
    enter(3);
    ASSERT_EQ(countLines().size(), 2);
    main->switchModeWithModeStatus(1);
    settle();
    events.clear();
    prompts->answerAlert(0); // "重新盘点"
    enter(3);
    EXPECT_TRUE(dvm->modeDataList->isEmpty());
    EXPECT_TRUE(manager->modeDataList()->isEmpty());
    EXPECT_EQ(rows("VQModifyStock"), 0);
    EXPECT_TRUE(VQNCountControl::modifyStocks().isEmpty());
}

TEST_F(MainModesTest, FailedDownloadStillAsks)
{
    stockAnswer(false);
    pendingCounts();
    enter(3); // nothing scripted: "重新盘点" is the cancel answer
    EXPECT_TRUE(prompts->requests(Kind::Alert).size() >= 1);
    EXPECT_EQ(prompts->requests(Kind::Alert).last().message, QStringLiteral("有未完成的盘点，是否继续盘点或重新盘点"));
    EXPECT_EQ(VQProductDao::findByUid(1001)->stock.stringValue(), QStringLiteral("1"));
}

TEST_F(MainModesTest, DiningEstimateRestoresTheSoldOutMarksIntoOneSharedList)
{
    savedEstimate();
    enter(6); // saved records alone do not ask in the dining edition
    EXPECT_TRUE(prompts->requests(Kind::Alert).isEmpty());
    main->switchModeWithModeStatus(1);
    settle();

    exec(QStringLiteral("insert into `cate_setting`(`productUid`,`sellState`) values('1001',1)"));
    exec(QStringLiteral("insert into `cate_setting`(`productUid`,`sellState`) values('1002',0)"));
    int shown = 0;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("RefreshMainProductViewShowNotification"), nullptr, [&](const platform::Notification&) { ++shown; });
    prompts->answerAlert(1); // "恢复"
    enter(6);
    platform::NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(titles(), QStringList{QStringLiteral("估清|取消/恢复")});
    ASSERT_EQ(dvm->modeDataList->size(), 1);
    const auto record = std::get<std::shared_ptr<VQAuditStockRecord>>(dvm->modeDataList->first());
    EXPECT_EQ(record->productUid, 1001);
    EXPECT_EQ(record->stock.stringValue(), QStringLiteral("7")); // the stock just downloaded
    EXPECT_EQ(manager->modeDataList(), dvm->modeDataList);
    EXPECT_EQ(shown, 1);
    const auto kept = VQNAuditControl::findAll();
    ASSERT_TRUE(kept.contains(QStringLiteral("1001")));
    EXPECT_EQ(kept.value(QStringLiteral("1001")).modifyStock.stringValue(), QStringLiteral("7"));
}

TEST_F(MainModesTest, OtherEditionsOfferRestoreOrClear)
{
    VQNTradeVersionControl::setVersion(0);
    savedEstimate();
    prompts->answerAlert(0); // "取消": kept for next time
    enter(6);
    main->switchModeWithModeStatus(1);
    settle();
    prompts->answerAlert(2); // "清空"
    enter(6);
    EXPECT_EQ(titles(), QStringList(2, QStringLiteral("估清|取消/恢复/清空")));
    EXPECT_EQ(rows("audit_stock_record"), 0);
    main->switchModeWithModeStatus(1);
    settle();
    enter(6);
    EXPECT_EQ(prompts->requests(Kind::Alert).size(), 2);
}

} // namespace mainmodes_test
