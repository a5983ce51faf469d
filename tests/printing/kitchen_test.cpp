#include "ReceiptFixture.h"

#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQCateSettingDao.h"
#include "core/options/VQAppContext.h"
#include "printing/VQUserPrinter.h"
#include "printing/PrintMarkup.h"
#include "printing/kitchen/KitchenPrintJournal.h"
#include "printing/kitchen/VQPrintHelper.h"
#include "restaurant/VQHangOrder.h"
#include "sale/VQNProductAssist.h"
#include "sale/order/VQOrderExtDao.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <utility>

namespace kitchen_test {

using namespace std::chrono_literals;

const QString S = printmarkup::kSeparator;
const QString K = printmarkup::kCommand;

QString filled(QString templateText, const VQPrintHelper::CloudTemplateValues& values, bool isLetfSpace = false,
               std::int64_t maxWidth = 42)
{
    VQPrintHelper::replaceCloudPrinterTemplate(templateText, values, maxWidth, isLetfSpace);
    return templateText;
}

TEST(SlipKeywordTest, MemberLinesJoinAsTheLaterKeywordsSay)
{
    VQPrintHelper::CloudTemplateValues v;
    v.memberName = QStringLiteral("张三");
    v.memberTel = QStringLiteral("138");
    v.memberBalance = QStringLiteral("50");
    const struct {
        const char* templateText;
        QString expected;
    } cases[] = {
        {"#{会员姓名}\n#{会员电话}\n", QStringLiteral("张三") + S + "138" + S + "\n"},
        // The name is replaced first, so the balance keeps its line break.
        {"#{余额}\n#{会员姓名}\n", QStringLiteral("50") + S + "\n张三" + S + "\n"},
        {"#{会员姓名}\n", QStringLiteral("张三") + S + "\n"},
        {"#{会员姓名}\r\n#{会员电话}", QStringLiteral("张三") + S + "\n138" + S},
        {"电话#{客户电话}", QStringLiteral("电话138") + S},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filled(QString::fromUtf8(c.templateText), v), c.expected) << c.templateText;
}

TEST(SlipKeywordTest, OrderKeywordsSizeMarksAndTheLeftMargin)
{
    VQPrintHelper::CloudTemplateValues v;
    v.markNO = QStringLiteral("A8");
    v.totalAmount = QStringLiteral("30");
    v.title = QStringLiteral("收银1");
    v.remarks = QStringLiteral("[[x]]#{店名}");
    const QString text = filled(QStringLiteral("[[#{牌号}]]|#{总应收}|#{实收}|#{设备名}|#{备注}|#{未知}"), v);
    EXPECT_EQ(text, S + K + "FS '!' 8 ESC '!' 16" + S + "A8" + S + S + K + "FS '!' 0 ESC '!' 0" + S + "|30" + S
                        + "|30" + S + "|收银1" + S + "|x店名}" + S + "|#{未知}");

    v.remarks = QStringLiteral("一二三四五六七八九十");
    EXPECT_EQ(filled(QStringLiteral("#{备注}"), v, true, 10), QStringLiteral("\n一二三四五\n六七八九十") + S);
    EXPECT_EQ(filled(QStringLiteral("#{备注}"), v, false, 10), QStringLiteral("一二三四五六七八九十") + S);
}

TEST(SlipKeywordTest, TemplateSplitsAtTheFirstTwoItemMarkers)
{
    const struct {
        const char* templateText;
        const char* before;
        const char* item;
        const char* after;
    } cases[] = {
        {"head\n#item\n#{商品名称}\n#item\ntail#item more", "head\n", "#{商品名称}", "\ntail#item more"},
        {"head#item only", "head", "", ""},
        {"no markers", "", "", ""},
        {"#item#item", "", "", ""},
    };
    for (const auto& c : cases) {
        QString before, item, after;
        VQPrintHelper::splitCloudPrinterTemplate(QString::fromUtf8(c.templateText), before, item, after);
        EXPECT_EQ(before, QString::fromUtf8(c.before)) << c.templateText;
        EXPECT_EQ(item, QString::fromUtf8(c.item)) << c.templateText;
        EXPECT_EQ(after, QString::fromUtf8(c.after)) << c.templateText;
    }
}

TEST(SlipKeywordTest, PageNumbersAndGeneralPrintType)
{
    QList<QString> slips = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    VQPrintHelper::addPageNumber(slips);
    EXPECT_EQ(slips, (QList<QString>{QStringLiteral("a1/3") + S + "\n", QStringLiteral("b2/3") + S + "\n",
                                     QStringLiteral("c3/3") + S + "\n"}));
    EXPECT_EQ(VQPrintHelper::getGeneralPrintType(), 0);
}

std::shared_ptr<VQHangOrder> parkedOnTwoTables(const QString& showName)
{
    auto hang = std::make_shared<VQHangOrder>();
    hang->uid = QStringLiteral("4001");
    hang->markNO = QStringLiteral("77");
    hang->datetime = QDateTime(QDate(2026, 12, 17), QTime(11, 0));
    hang->area = std::make_shared<VQSArea>(VQSArea{5, QStringLiteral("大厅")});
    hang->tableList = {std::make_shared<VQSTable>(VQSTable{7, QStringLiteral("A7")}),
                       std::make_shared<VQSTable>(VQSTable{3, QStringLiteral("A3")})};
    hang->showName = showName;
    hang->tabletNO = QStringLiteral("T9");
    return hang;
}

TEST(MarkTextTest, AreaAndTablesOrThePlateNumber)
{
    EXPECT_EQ(VQPrintHelper::getMarkNOFromHangOrder(parkedOnTwoTables(QStringLiteral("02")).get(), nullptr),
              QStringLiteral("大厅 - A3(并桌)(02)"));
    EXPECT_EQ(VQPrintHelper::getMarkNOFromHangOrder(parkedOnTwoTables(QStringLiteral("01")).get(), nullptr),
              QStringLiteral("大厅 - A3(并桌)"));
    auto single = parkedOnTwoTables(QString());
    single->tableList.removeFirst();
    EXPECT_EQ(VQPrintHelper::getMarkNOFromHangOrder(single.get(), nullptr), QStringLiteral("大厅 - A3"));
    auto noArea = parkedOnTwoTables(QString());
    noArea->area->uid = 0;
    EXPECT_EQ(VQPrintHelper::getMarkNOFromHangOrder(noArea.get(), nullptr), QStringLiteral("T9"));
    VQOrder order;
    order.tabletNO = QStringLiteral("12");
    EXPECT_EQ(VQPrintHelper::getMarkNOFromHangOrder(nullptr, &order), QStringLiteral("12"));
    EXPECT_EQ(VQPrintHelper::getMarkNOFromHangOrder(nullptr, nullptr), QStringLiteral(""));
}

class KitchenTest : public ReceiptTest {
protected:
    void SetUp() override
    {
        ReceiptTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQOrderExtDao::createTableWithDB(db));
            ASSERT_TRUE(VQCateSettingDao::createTableWithDB(db));
        });
        kitchenprintjournal::clear();
    }
    void TearDown() override
    {
        kitchenprintjournal::clear();
        ReceiptTest::TearDown();
    }

    static std::shared_ptr<VQItem> kitchenLine(const QString& name, std::int64_t uid, const char* house1,
                                               const char* house2, const char* house3, double quantity = 1)
    {
        auto item = line(name, QString::number(uid), quantity, "12.5", "12.5");
        item->uid = uid;
        item->product()->cookHouse1 = QString::fromLatin1(house1);
        item->product()->cookHouse2 = QString::fromLatin1(house2);
        item->product()->cookHouse3 = QString::fromLatin1(house3);
        return item;
    }
};

TEST_F(KitchenTest, CloudKitchenPrintersOfAProductComeFromItsSetting)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `cate_setting` (`productUid`,`printerUids`) values (?,?)"),
                                     QVariantList{QStringLiteral("11"), QStringLiteral("3,9007199254740993")}));
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `cate_setting` (`productUid`,`printerUids`) values (?,?)"),
                                     QVariantList{QStringLiteral("12"), QStringLiteral("[\"4\"]")}));
    });
    VQUserPrinter printer;
    printer.uid = 9007199254740993LL;
    EXPECT_TRUE(VQPrintHelper::canPrintCloudCookHouse(11, printer));
    printer.uid = 9007199254740992LL; // one off: not the same printer
    EXPECT_FALSE(VQPrintHelper::canPrintCloudCookHouse(11, printer));
    printer.uid = 4;
    EXPECT_TRUE(VQPrintHelper::canPrintCloudCookHouse(12, printer));
    EXPECT_FALSE(VQPrintHelper::canPrintCloudCookHouse(13, printer)); // no setting
}

TEST_F(KitchenTest, ComboHeaderOnTheFirstLineOfEachComboPerSlip)
{
    auto first = line(QStringLiteral("汉堡"), QStringLiteral("1"), 1, "20", "20", 9);
    auto second = line(QStringLiteral("可乐"), QStringLiteral("2"), 1, "8", "8", 9);
    const QString firstName = VQNProductAssist::getFulLProductNameWithProduct(*first->product());
    const QString secondName = VQNProductAssist::getFulLProductNameWithProduct(*second->product());

    QMap<std::int64_t, QString> headers;
    EXPECT_EQ(VQPrintHelper::getProductNameOnKitchenPrinternWithItem(*first, true, headers),
              QStringLiteral("*双人餐 (套餐价:88)\n") + firstName);
    EXPECT_EQ(VQPrintHelper::getProductNameOnKitchenPrinternWithItem(*second, true, headers), secondName);
    QMap<std::int64_t, QString> unsplit;
    EXPECT_EQ(VQPrintHelper::getProductNameOnKitchenPrinternWithItem(*first, false, unsplit), firstName);
    EXPECT_TRUE(unsplit.isEmpty());
}

TEST_F(KitchenTest, DisplayRecordsOnePerKitchenGroup)
{
    ASSERT_TRUE(VQAppContext::setUsername(QStringLiteral("store1")).wait());
    VQAppContext::syncPassword(QStringLiteral("s3cret-pass"));
    auto cashier = std::make_shared<VQCashier>();
    cashier->name = QStringLiteral("王芳");
    VQAppContext::setCashier(cashier);

    auto order = std::make_shared<VQOrder>();
    order->uid = 9001;
    order->orderID = 55;
    order->foodType = QStringLiteral("堂食");
    order->orderRemark = QStringLiteral("快");
    auto hang = parkedOnTwoTables(QStringLiteral("02"));
    hang->items = {kitchenLine(QStringLiteral("L1"), 1, "Y", "", ""), kitchenLine(QStringLiteral("L2"), 2, "n", "y", "y", 1.005),
                   kitchenLine(QStringLiteral("L3"), 3, "", "", "")};

    const QList<QJsonObject> records = VQPrintHelper::localCookHouseClientDataWithOrder(order, hang, false, 1);
    ASSERT_EQ(records.size(), 4);
    const auto lineUids = [](const QJsonObject& record) {
        QList<qint64> uids;
        for (const QJsonValue& item : record.value(QStringLiteral("productItems")).toArray())
            uids.append(item.toObject().value(QStringLiteral("uid")).toInteger());
        return uids;
    };
    EXPECT_EQ(lineUids(records[0]), (QList<qint64>{1, 2}));
    EXPECT_EQ(lineUids(records[1]), (QList<qint64>{1}));
    EXPECT_EQ(lineUids(records[2]), (QList<qint64>{2}));
    EXPECT_EQ(lineUids(records[3]), (QList<qint64>{2}));

    const QJsonObject record = records[2];
    EXPECT_EQ(record.value(QStringLiteral("account")).toString(), QStringLiteral("store1"));
    EXPECT_EQ(record.value(QStringLiteral("cashierName")).toString(), QStringLiteral("王芳"));
    EXPECT_EQ(record.value(QStringLiteral("uid")).toInteger(), 4001);
    EXPECT_EQ(record.value(QStringLiteral("markNo")).toInteger(), 77);
    EXPECT_EQ(record.value(QStringLiteral("numberName")).toString(), QStringLiteral("大厅 A3(并桌)"));
    EXPECT_EQ(record.value(QStringLiteral("datetime")).toString(), QStringLiteral("2026-12-17 11:00:00"));
    EXPECT_EQ(record.value(QStringLiteral("orderType")).toString(), QStringLiteral(""));
    EXPECT_EQ(record.value(QStringLiteral("orderState")).toInteger(), 1);
    EXPECT_EQ(record.value(QStringLiteral("orderId")).toInteger(), 55);
    const QJsonObject item = record.value(QStringLiteral("productItems")).toArray().first().toObject();
    EXPECT_DOUBLE_EQ(item.value(QStringLiteral("qty")).toDouble(), 1.01);
    EXPECT_DOUBLE_EQ(item.value(QStringLiteral("price")).toDouble(), 12.5);
    EXPECT_EQ(item.value(QStringLiteral("orderUid")).toInteger(), 4001);

    for (const QJsonObject& each : records) {
        const QByteArray json = QJsonDocument(each).toJson(QJsonDocument::Compact);
        EXPECT_FALSE(json.contains("password"));
        EXPECT_FALSE(json.contains("s3cret-pass"));
    }

    for (const QJsonObject& empty : VQPrintHelper::localCookHouseClientDataWithOrder(nullptr, nullptr, false, 0))
        EXPECT_TRUE(empty.isEmpty());
}

// Which jobs the print run after parking started, in the order started.
QStringList startedJobs(qsizetype expected)
{
    EXPECT_TRUE(kitchenprintjournal::waitForEntries(expected, 10s));
    // Nothing more follows.
    EXPECT_FALSE(kitchenprintjournal::waitForEntries(expected + 1, 100ms));
    QStringList jobs;
    for (const auto& entry : kitchenprintjournal::entries())
        jobs << entry.job;
    return jobs;
}

TEST_F(KitchenTest, PrintRunAfterParkingFollowsEditionOptionsAndHost)
{
    const QString labels = QStringLiteral("VQPrintingTemplateHelper");
    const QString kitchen = QStringLiteral("VQKitchenPrint");
    const QString table = QStringLiteral("VQPressDeskPrint");
    const struct {
        int edition; // 1: dining
        const char* hallFood;
        const char* hangOrder;
        const char* extension;
        bool host;
        QStringList jobs;
    } cases[] = {
        {0, nullptr, nullptr, nullptr, true, {labels, kitchen, table}},
        {0, "0", "0", nullptr, false, {labels, kitchen}},
        {0, "0", "0", "1", false, {labels, kitchen, table}},
        {1, "0", nullptr, nullptr, true, {kitchen, table}},
        {1, nullptr, "0", nullptr, true, {labels, kitchen}},
        {1, "1", "1", "1", false, {labels, kitchen, table}},
        {1, "1", "1", "0", false, {labels, kitchen}},
    };
    for (const auto& c : cases) {
        VQNTradeVersionControl::setVersion(c.edition);
        for (const auto& [key, value] : {std::pair{"OPTION_HALLFOOD_PRINT", c.hallFood},
                                         {"OPTION_HANGORDER_PRINT", c.hangOrder},
                                         {"OPTION_PRESS_PRINT_EXTENSION", c.extension}}) {
            // A null value stores NULL, which reads as an absent option.
            setOption(QString::fromLatin1(key), value ? QString::fromLatin1(value) : QString());
        }
        VQAppContext::setClientMode(c.host ? 0 : 1);
        kitchenprintjournal::clear();
        auto order = fixedOrder();
        auto hang = parkedOnTwoTables(QString());
        VQPrintHelper::processPrintWithOrder(order, hang, true, 0);
        EXPECT_EQ(startedJobs(c.jobs.size()), c.jobs) << c.edition << " " << c.host;
        for (const auto& entry : kitchenprintjournal::entries()) {
            EXPECT_EQ(entry.order, order);
            if (entry.job == kitchen) {
                EXPECT_TRUE(entry.isAddToHangOrder);
                EXPECT_FALSE(entry.isPromptServing || entry.isPatchPrint);
                EXPECT_EQ(entry.hangOrder, hang);
            }
        }
    }
    VQAppContext::setClientMode(0);
}

} // namespace kitchen_test
